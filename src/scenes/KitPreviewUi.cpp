/*
 * Reads the main colours off a jersey texture and shows the worn kit as a small figure cut from
 * that same texture. WornJersey finds a side's current texture, ShirtColours and
 * DominantShirtColour reduce it to colours, and CreateKitPreview lays out the pieces that
 * KitPreview::LateUpdate fills whenever the worn texture changes.
 */
#include "scenes/KitPreviewUi.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "art/JerseyTexture.h"
#include "game/GameController.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "vocabulary/UiStyle.h"

namespace football {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec4;
namespace ui = platform::ui;

namespace {

// Texture regions (u0, v0, u1, v1 with v from the top row) of the jersey layout.
constexpr float kSize = static_cast<float>(art::JerseyTexture::kSize);
// The layout constants are integers; dividing by the float kSize keeps these fractions from being
// cut to 0.
constexpr float kShirtBottom = art::JerseyTexture::kShirtRows / kSize;
constexpr float kSleeveTop = art::JerseyTexture::kSleeveTop / kSize;
constexpr float kSleeveBottom =
    (art::JerseyTexture::kSleeveTop + art::JerseyTexture::kSleeveRows) / kSize;
constexpr float kShortsTop = art::JerseyTexture::kShortsTop / kSize;
constexpr float kShortsBottom =
    (art::JerseyTexture::kShortsTop + art::JerseyTexture::kShortsRows) / kSize;
const Vec4 kShirtFront{0.25f, 0.0f, 0.75f, kShirtBottom};
// Both sleeves show this one region, as both socks share kSock.
const Vec4 kSleeve{0.0f, kSleeveTop, 0.25f, kSleeveBottom};
const Vec4 kShorts{0.05f, kShortsTop, 0.45f, kShortsBottom};
const Vec4 kSock{0.6f, kShortsTop, 0.9f, kShortsBottom};

}  // namespace

// Returns at most eight colours, the most common first, and none if no colour covers an eighth of
// the shirt.
std::vector<Vec4> ShirtColours(const platform::Texture& jersey) {
    // Votes of a coarse grid over the whole shirt, colours rounded to 4 bits a channel; the
    // map keeps ties in one order, so the same kit always gives the same answer.
    constexpr int kColumns = 32, kRows = 20;
    std::map<int, std::pair<int, Vec4>> votes;
    const int w = jersey.width();
    // Scales the shirt's rows to the texture's real height, so a jersey at half the layout's size
    // is sampled over half as many rows.
    const int rows = std::min(jersey.height(), art::JerseyTexture::kShirtRows * jersey.height() /
                                                   art::JerseyTexture::kSize);
    for (int gy = 0; gy < kRows; ++gy)
        for (int gx = 0; gx < kColumns; ++gx) {
            // Samples the middle of each grid cell: at a width of 256, columns 0 and 31 read
            // pixels 4 and 252.
            const Vec4 c =
                jersey.Pixel((gx * w + w / 2) / kColumns, (gy * rows + rows / 2) / kRows);
            // Packs the channels as 0xRGB: (1, 0.5, 0) rounds to 15, 8 and 0, giving 0xF80.
            const int key = (static_cast<int>(c.r * 15.0f + 0.5f) << 8) |
                            (static_cast<int>(c.g * 15.0f + 0.5f) << 4) |
                            static_cast<int>(c.b * 15.0f + 0.5f);
            auto& [count, sum] = votes[key];
            ++count;
            // Summing the unrounded colours lets the result be their average, not one of 16 steps
            // a channel.
            sum += c;
        }
    std::vector<std::pair<int, Vec4>> ranked;
    for (const auto& [key, vote] : votes)
        if (vote.first * 8 >= kColumns * kRows)  // at least an eighth of the shirt
            ranked.emplace_back(vote.first, vote.second / static_cast<float>(vote.first));
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Vec4> colours;
    // Alpha is forced to 1, so a translucent texture still gives solid colours.
    for (auto& [count, c] : ranked) colours.push_back({c.r, c.g, c.b, 1.0f});
    return colours;
}

// White stands in when no colour is common enough.
Vec4 DominantShirtColour(const platform::Texture& jersey) {
    const std::vector<Vec4> colours = ShirtColours(jersey);
    return colours.empty() ? Vec4(1.0f) : colours.front();
}

// Null without a game controller, or when the side's first material is absent or has no texture.
std::shared_ptr<platform::Texture> WornJersey(bool home) {
    const GameController* game = GameController::instance;
    if (!game) return nullptr;
    const auto& kit = home ? game->HomeTeamMaterials : game->AwayTeamMaterials;
    return !kit.empty() && kit[0] ? kit[0]->mainTexture : nullptr;
}

void KitPreview::LateUpdate() {
    std::shared_ptr<platform::Texture> worn = WornJersey(home);
    // The caption is refreshed before the early return below, so it follows the kit id even if the
    // texture stays the same.
    if (caption && GameController::instance) {
        const int kit = home ? GameController::instance->KitHomeTeamID
                             : GameController::instance->KitAwayTeamID;
        caption->text = kit == 0 ? "HOME KIT" : "AWAY KIT";
    }
    if (worn == shown_) return;
    shown_ = worn;
    for (Piece& p : pieces) {
        if (!p.image) continue;
        // A null jersey is passed on too, which takes the old kit off the figure.
        p.image->sprite.texture = worn;
        p.image->sprite.uv = p.uv;
    }
}

// Makes a cloned preview update its own pieces and caption.
void KitPreview::RemapReferences(const platform::CloneMap& map) {
    for (Piece& p : pieces) map.Remap(p.image);
    map.Remap(caption);
}

// The pieces have no texture at first; the first LateUpdate that finds a worn jersey dresses them.
KitPreview* CreateKitPreview(SceneObject* parent, bool home, Vec2 position) {
    SceneObject* root = ui::CreateRect(parent, home ? "HomeKitPreview" : "AwayKitPreview",
                                       ui::kCentre, position, {190.0f, 250.0f});
    SceneObject* back = ui::CreateImage(root, "Back", ui::kCentre, {0.0f, 0.0f}, {190.0f, 250.0f},
                                        {1.0f, 1.0f, 1.0f, 0.06f});
    back->GetComponent<platform::Image>()->cornerRadius = 18.0f;
    auto* preview = root->AddComponent<KitPreview>();
    preview->home = home;
    // Remembers each image with its region, since the region is applied only together with the
    // texture.
    auto piece = [&](const char* name, Vec2 at, Vec2 size, Vec4 uv, float radius) {
        SceneObject* o = ui::CreateImage(root, name, ui::kCentre, at, size, style::kWhite);
        auto* image = o->GetComponent<platform::Image>();
        image->cornerRadius = radius;
        image->raycastTarget = false;
        preview->pieces.push_back({image, uv});
    };
    // Sleeves first: the shirt overlaps their inner edges.
    piece("LeftSleeve", {-58.0f, 66.0f}, {40.0f, 56.0f}, kSleeve, 10.0f);
    piece("RightSleeve", {58.0f, 66.0f}, {40.0f, 56.0f}, kSleeve, 10.0f);
    // The shirt reaches x 50 and a sleeve starts at 38, an overlap of 12 units.
    piece("Shirt", {0.0f, 40.0f}, {100.0f, 116.0f}, kShirtFront, 14.0f);
    piece("Shorts", {0.0f, -45.0f}, {100.0f, 44.0f}, kShorts, 8.0f);
    piece("LeftSock", {-27.0f, -91.0f}, {28.0f, 40.0f}, kSock, 6.0f);
    piece("RightSock", {27.0f, -91.0f}, {28.0f, 40.0f}, kSock, 6.0f);
    auto* caption = ui::CreateText(root, "Caption", {0.5f, 0.0f}, {0.0f, -26.0f}, {190.0f, 26.0f},
                                   "HOME KIT", 20.0f)
                        ->GetComponent<platform::Text>();
    caption->bold = true;
    caption->color = style::kGold;
    preview->caption = caption;
    return preview;
}

void BuildFriendlyKitPreviews(SceneObject* friendlyPanel) {
    if (!friendlyPanel) return;
    // Beside each squad list, under its kit button (the friendly screen's sides sit at x -480
    // and +480).
    CreateKitPreview(friendlyPanel, true, {-220.0f, 110.0f});
    // Both previews sit 260 units right of their side: -480 + 260 = -220 and 480 + 260 = 740.
    CreateKitPreview(friendlyPanel, false, {740.0f, 110.0f});
}

}  // namespace football
