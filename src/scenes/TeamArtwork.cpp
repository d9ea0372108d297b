/*
 * Turns a team's database record into descriptions for the procedural art, and those into textures
 * whose pixels are generated on demand. Logos are kept in a map that outlives the scenes and is
 * keyed by the crest's content, while jersey textures are made anew on each call to Make. The
 * generators run after Make has returned, so they hold their own copies of the descriptions.
 */
#include "scenes/TeamArtwork.h"

#include "art/CrestImage.h"
#include "art/JerseyTexture.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace football {

namespace {
art::Colour ToArt(const ColourRgb& c) {
    return art::Colour::Rgb(c.r, c.g, c.b);
}
constexpr int kChestCrestSize = 26;
}  // namespace

art::CrestDescription TeamArtwork::Crest(const TeamRecord& team) {
    art::CrestDescription d;
    // An unknown shape word falls back to a shield, as an unknown kit pattern does to plain; the
    // symbol has no fallback here.
    d.shape = art::ParseCrestShape(team.crest.shape).value_or(art::CrestShape::Shield);
    d.symbol = art::ParseCrestSymbol(team.crest.symbol);
    d.initials = team.crest.initials;
    d.primary = ToArt(team.crest.primary);
    d.secondary = ToArt(team.crest.secondary);
    d.accent = ToArt(team.crest.accent);
    return d;
}

art::KitDescription TeamArtwork::Kit(const KitDescription& kit) {
    art::KitDescription d;
    d.pattern = art::ParseKitPattern(kit.pattern).value_or(art::KitPattern::Plain);
    d.shirt = ToArt(kit.shirt);
    d.secondary = ToArt(kit.shirtTrim);
    d.shorts = ToArt(kit.shorts);
    d.socks = ToArt(kit.socks);
    d.number = ToArt(kit.number);
    return d;
}

namespace {

// Covers every field that Crest() reads, so equal keys mean equal pictures. A field added to the
// crest must be added here too, or teams that differ only in it would share a logo. The colours go
// in as raw bytes, so the key is not printable text.
std::string CrestKey(const football::CrestDescription& c) {
    std::string key = c.shape + '|' + c.symbol + '|' + c.initials + '|';
    for (const ColourRgb& colour : {c.primary, c.secondary, c.accent}) {
        key += static_cast<char>(colour.r);
        key += static_cast<char>(colour.g);
        key += static_cast<char>(colour.b);
    }
    return key;
}

// Takes the image by value so that its pixel buffer can be moved out instead of copied.
std::vector<std::uint8_t> Pixels(art::Image image) {
    return std::move(image.pixels());
}

}  // namespace

TeamArtwork TeamArtwork::Make(const TeamRecord& team) {
    // Pictures are made when first drawn or read: a match needs two teams' kits, not all of
    // them, and a headless run draws no crest at all. Logos are kept for the whole run, as
    // every team screen shows them all; kits go with their scene.
    static std::map<std::string, std::shared_ptr<platform::Texture>> logos;
    const art::CrestDescription crest = Crest(team);
    TeamArtwork out;
    // A new key inserts an empty pointer, and the reference lets the assignment below fill that
    // map entry. Teams with identical crests share one texture, named after the first of them.
    auto& logo = logos[CrestKey(team.crest)];
    if (!logo)
        logo = platform::Texture::Deferred(
            kLogoSize, kLogoSize,
            [crest] { return Pixels(art::CrestImage::Generate(crest, kLogoSize)); },
            team.TeamName + " logo");
    out.logo = logo;
    // The outer lambda may refer to `crest` because it is called only inside Make; the inner one
    // runs later and copies both crest and kit.
    auto jersey = [&crest](const KitDescription& kit, std::string name) {
        return platform::Texture::Deferred(
            art::JerseyTexture::kSize, art::JerseyTexture::kSize,
            [crest, kit = Kit(kit)] {
                // The chest crest is drawn at its own small size, not scaled down from the logo.
                const art::Image chest = art::CrestImage::Generate(crest, kChestCrestSize);
                return Pixels(art::JerseyTexture::Generate(kit, &chest));
            },
            std::move(name));
    };
    out.homeJersey = jersey(team.homeKit, team.TeamName + " home");
    out.awayJersey = jersey(team.awayKit, team.TeamName + " away");
    return out;
}

}  // namespace football
