/*
 * Makes the materials that the figures share. Eyes, hair and boots are plain colours, each skin
 * tone gets a small grained texture, and the kits get jersey textures that are painted later. Make
 * fills the skin and hair arrays first and derives the menu figures' own materials from them
 * afterwards. Array indices are the codes the game uses, so the order of the colour tables
 * matters.
 */
#include "art/CharacterMaterials.h"

#include <string>

#include "art/Image.h"
#include "art/JerseyTexture.h"
#include "art/Noise.h"

namespace art {

using platform::Material;
using platform::Vec4;

namespace {
Vec4 V(const Colour& c) {
    return {c.r, c.g, c.b, c.a};
}

// Skin is carried by a small texture (the selection screens copy it to the preview figures).
std::shared_ptr<platform::Texture> SkinTexture(const Colour& tone, int index) {
    // The third noise argument, 90 + index, differs for each tone, so the tones do not share one
    // grain. Scaled applies one factor to r, g and b, which varies the brightness and leaves alpha
    // alone.
    Image img(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            img.Set(x, y, tone.Scaled(0.97f + 0.06f * LatticeNoise(x, y, 90 + index)));
    return img.ToTexture("skin-" + std::to_string(index));
}

// Painted when first drawn, and the pixels let go once the GPU has them.
platform::MaterialPtr KitMaterial(const std::string& name, const KitDescription& kit) {
    // The lambda captures kit by value because it runs after this function has returned, when a
    // reference to the caller's local description would dangle.
    return Material::Create(name, Vec4(1.0f),
                            Image::Deferred(
                                JerseyTexture::kSize, JerseyTexture::kSize,
                                [kit] { return JerseyTexture::Generate(kit); }, name));
}
}  // namespace

CharacterMaterials CharacterMaterials::Make() {
    // Too many entries for the count in the header will not compile, but too few will: the rest
    // become default colours, which are opaque black.
    static const std::array<Colour, kSkinTones> kSkins{
        Colour::Rgb(250, 218, 190), Colour::Rgb(238, 196, 160), Colour::Rgb(222, 172, 128),
        Colour::Rgb(198, 142, 98),  Colour::Rgb(168, 112, 74),  Colour::Rgb(132, 86, 56),
        Colour::Rgb(100, 64, 42),   Colour::Rgb(72, 46, 32)};
    static const std::array<Colour, kEyeColours> kEyes{
        Colour::Rgb(70, 42, 24),  Colour::Rgb(40, 26, 18),   Colour::Rgb(60, 110, 170),
        Colour::Rgb(70, 120, 70), Colour::Rgb(120, 110, 90), Colour::Rgb(110, 140, 160)};
    static const std::array<Colour, kHairColours> kHairs{
        Colour::Rgb(24, 20, 18), Colour::Rgb(84, 52, 30), Colour::Rgb(196, 156, 84),
        Colour::Rgb(150, 62, 28), Colour::Rgb(170, 170, 172)};
    static const std::array<Colour, kBootColours> kBoots{
        Colour::Rgb(20, 20, 24),   Colour::Rgb(240, 240, 240), Colour::Rgb(230, 40, 40),
        Colour::Rgb(30, 110, 230), Colour::Rgb(250, 200, 20),  Colour::Rgb(40, 210, 120)};

    CharacterMaterials m;
    for (int i = 0; i < kSkinTones; ++i)
        m.skins[static_cast<std::size_t>(i)] =
            Material::Create("skin-" + std::to_string(i), Vec4(1.0f),
                             SkinTexture(kSkins[static_cast<std::size_t>(i)], i));
    for (int i = 0; i < kEyeColours; ++i)
        m.eyes[static_cast<std::size_t>(i)] =
            Material::Create("eyes-" + std::to_string(i), V(kEyes[static_cast<std::size_t>(i)]));
    for (int i = 0; i < kHairColours; ++i)
        m.hairs[static_cast<std::size_t>(i)] =
            Material::Create("hair-" + std::to_string(i), V(kHairs[static_cast<std::size_t>(i)]));
    for (int i = 0; i < kBootColours; ++i)
        m.boots[static_cast<std::size_t>(i)] =
            Material::Create("boots-" + std::to_string(i), V(kBoots[static_cast<std::size_t>(i)]));

    KitDescription home;  // placeholder kits until the game dresses the sides
    KitDescription away;
    away.shirt = Colour::Rgb(245, 245, 245);
    away.secondary = Colour::Rgb(30, 60, 160);
    away.shorts = Colour::Rgb(30, 60, 160);
    away.socks = Colour::Rgb(245, 245, 245);
    away.number = Colour::Rgb(30, 60, 160);
    // Entry 0 is the kit worn, so home starts in one placeholder and away in the other, with entry
    // 1 crossed over. Each slot has a material of its own, so dressing one leaves the other three
    // as they are.
    m.homeKit = {KitMaterial("home-kit-0", home), KitMaterial("home-kit-1", away)};
    m.awayKit = {KitMaterial("away-kit-0", away), KitMaterial("away-kit-1", home)};

    // These initialisers are positional. The colours share one type, so reordering the fields of
    // KitDescription would swap them here without a compile error.
    KitDescription keeperHome{KitPattern::Chevron,       Colour::Rgb(120, 220, 40),
                              Colour::Rgb(20, 60, 20),   Colour::Rgb(20, 30, 20),
                              Colour::Rgb(120, 220, 40), Colour::Rgb(20, 30, 20)};
    KitDescription keeperAway{KitPattern::Hoops,         Colour::Rgb(255, 140, 20),
                              Colour::Rgb(40, 40, 48),   Colour::Rgb(40, 40, 48),
                              Colour::Rgb(255, 140, 20), Colour::Rgb(30, 30, 34)};
    m.homeGoalkeeperKit = KitMaterial("home-goalkeeper-kit", keeperHome);
    m.awayGoalkeeperKit = KitMaterial("away-goalkeeper-kit", keeperAway);
    KitDescription referee{KitPattern::Plain,         Colour::Rgb(26, 26, 30),
                           Colour::Rgb(250, 210, 30), Colour::Rgb(26, 26, 30),
                           Colour::Rgb(26, 26, 30),   Colour::Rgb(250, 210, 30)};
    m.refereeKit = KitMaterial("referee-kit", referee);
    m.gloves = Material::Create("gloves", V(Colour::Rgb(250, 250, 250)));
    m.features = Material::Create("features", V(Colour::Rgb(60, 36, 28)));
    // The menu figures start from tones 1 and 4 but own their materials, so recolouring them
    // leaves the skins array unchanged. This has to follow the loops above, since before them the
    // entries are null pointers.
    m.homeBody = Material::Create("home-body", Vec4(1.0f), m.skins[1]->mainTexture);
    m.awayBody = Material::Create("away-body", Vec4(1.0f), m.skins[4]->mainTexture);
    m.homeHair = Material::Create("home-hair", m.hairs[0]->color);
    m.awayHair = Material::Create("away-hair", m.hairs[1]->color);
    return m;
}

}  // namespace art
