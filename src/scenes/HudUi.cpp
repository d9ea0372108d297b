/*
 * Builds the in-match HUD inside a given panel and draws its pitch, board and arrow pictures in
 * code. BuildHudUi first grows the GUIManager's lists; the score board, minimap and tactics card
 * are then created and their labels, images, sliders and board stored in the slots named by uiid.
 * The minimap looks up footballers and ball by name while it is built, so they must already be in
 * the scene. Afterwards two components work in LateUpdate: one flips textures along with the
 * board, the other colours and sizes the dots from the worn kits and the selected player.
 */
#include "scenes/HudUi.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "art/Canvas.h"
#include "art/Image.h"
#include "match/MatchController.h"
#include "platform/core/CachedComponent.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "players/PlayerController.h"
#include "scenes/KitPreviewUi.h"
#include "ui/ArrowSizeController.h"
#include "ui/FieldPointController.h"
#include "ui/GUIManager.h"
#include "ui/MatchView.h"
#include "ui/MiniFieldObject.h"
#include "vocabulary/MinimapLayout.h"
#include "vocabulary/PitchLayout.h"
#include "vocabulary/SceneNames.h"
#include "vocabulary/UiIds.h"
#include "vocabulary/UiStyle.h"

namespace football {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec4;
namespace ui = platform::ui;

namespace {

// Minimap: drawn in its own units (those of MinimapLayout.h), scaled up to canvas units.
constexpr float kMinimapScale = 1.2f;
// Added on each side of the pitch in minimap units, so it shows as 7 * 1.2 = 8.4 canvas units.
constexpr float kMinimapMargin = 7.0f;
// Dot sizes are diameters of the fill; the rim adds kDotRim on both sides, so a footballer's dot
// measures 6.5 + 2 * 1.3 = 9.1 minimap units across.
constexpr float kFootballerDot = 6.5f;
constexpr float kBallDot = 4.6f;
constexpr float kDotRim = 1.3f;
// The side colours serve while no jersey is known. kAwayDot and kDarkDot also replace an away
// colour that is too close to the home one.
const Vec4 kHomeDot{0.96f, 0.33f, 0.22f, 1.0f};
const Vec4 kAwayDot{0.30f, 0.70f, 1.0f, 1.0f};
const Vec4 kDarkDot{0.12f, 0.12f, 0.16f, 1.0f};
const Vec4 kDotRimColour{0.02f, 0.04f, 0.06f, 0.9f};
const Vec4 kHudCard{0.03f, 0.06f, 0.09f, 0.72f};

const Vec2 kScoreBoardSize{880.0f, 84.0f};
// The tactics card is drawn smaller than it is laid out: it is glanced at, not read in play.
constexpr float kTacticsScale = 0.75f;

// Tactics board, canvas units; the side attacks towards +x (mirrored for the away side).
const Vec2 kBoardSize{330.0f, 160.0f};
constexpr float kMarkerSize = 18.0f;
// Offset from the centre of the board, which reaches 165 units to either side and 80 up and down.
struct MarkerPlace {
    float x, y;
};
// A 4-3-3 without the goalkeeper, who stays on his line.
constexpr std::array<MarkerPlace, 10> kMarkers = {{{-95.0f, -58.0f},
                                                   {-100.0f, -20.0f},
                                                   {-100.0f, 20.0f},
                                                   {-95.0f, 58.0f},
                                                   {-15.0f, -44.0f},
                                                   {-20.0f, 0.0f},
                                                   {-15.0f, 44.0f},
                                                   {70.0f, -50.0f},
                                                   {80.0f, 0.0f},
                                                   {70.0f, 50.0f}}};
// With a marker 18 wide his dot ends at -157, inside the board's edge at -165.
constexpr float kGoalkeeperX = -148.0f;

// The UI draws pictures unflipped whatever the scale's sign; pictures with a direction under a
// mirrored node flip their own texture coordinates to follow it.
class MirroredSprites : public platform::ComponentOf<MirroredSprites> {
  public:
    // Pictures to keep in step with the scale of the object this component sits on; null entries
    // are skipped.
    std::vector<platform::Image*> images;
    void LateUpdate() override {
        const bool mirrored = object()->localScale().x < 0.0f;
        for (platform::Image* image : images) {
            if (!image) continue;
            platform::Vec4& uv = image->sprite.uv;
            // Swaps only when the current direction disagrees with the scale, so running every
            // frame is harmless. Mirroring turns u 0..1 into 1..0; in the next frame 1 > 0 already
            // matches mirrored and nothing changes until the scale flips back.
            if ((uv.x > uv.z) != mirrored) std::swap(uv.x, uv.z);
        }
    }
    // Points a clone at its own pictures instead of those of the object it was copied from.
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(images); }
};

// The dots wear the shirt colour of the kit each side has on, picked up whenever it changes;
// the footballer the user steers is drawn larger, ringed in gold.
class MinimapDotsLook : public platform::ComponentOf<MinimapDotsLook> {
  public:
    // Applied to the whole dot, rim included: 9.1 minimap units become 13.65.
    static constexpr float kSelectedScale = 1.5f;

    // Filled by Minimap with eleven dots a side. The ball's dot is in neither list, so it keeps
    // its gold and its size.
    std::vector<MiniFieldObject*> homeDots, awayDots;

    // Colours are worked out again only when a jersey pointer changes, because that samples
    // hundreds of pixels; a texture redrawn in place would go unnoticed. Painting runs every
    // frame, since the selected player can change at any time.
    void LateUpdate() override {
        const auto home = WornJersey(true), away = WornJersey(false);
        if (home != home_ || away != away_ || !painted_) {
            home_ = home;
            away_ = away;
            painted_ = true;
            // The home fill has to be set first: the away colour is chosen by its distance from
            // it. For the same reason a change of either kit recomputes both.
            homeFill_ = home ? DominantShirtColour(*home) : kHomeDot;
            awayFill_ = away ? AwayColour(ShirtColours(*away), homeFill_) : kAwayDot;
        }
        const MatchController* mc = MatchController::instance;
        // Stays null without a match or a selected player, and then no dot is enlarged.
        const SceneObject* selected =
            mc && mc->SelectedPlayer ? mc->SelectedPlayer->object() : nullptr;
        Paint(homeDots, homeParts_, homeFill_, selected);
        Paint(awayDots, awayParts_, awayFill_, selected);
    }
    // Only the dot lists need remapping; the cached parts are looked up from the dots.
    void RemapReferences(const platform::CloneMap& map) override {
        map.Remap(homeDots);
        map.Remap(awayDots);
    }

    // Of the away shirt's main colours, the one that stands out most from the home dots.
    static Vec4 AwayColour(const std::vector<Vec4>& colours, const Vec4& home) {
        // Colours arrive with the most common first, and a later one must be farther by more than
        // 0.05 in squared RGB distance to win, so near ties go to the shirt's main colour. Against
        // white home dots, an away shirt of white and pure blue scores 0 and then 2, which picks
        // blue.
        Vec4 best = kAwayDot;
        float farthest = -1.0f;
        for (const Vec4& c : colours) {
            const Vec4 d = c - home;
            const float far = d.r * d.r + d.g * d.g + d.b * d.b;
            if (far > farthest + 0.05f) {
                farthest = far;
                best = c;
            }
        }
        // Under 0.06, a distance of about 0.24, the dots would look alike, so a fixed colour takes
        // over: dark against a bright home side, light blue against a dark one. An all-white away
        // shirt against white home dots scores 0 and becomes dark. An empty list leaves farthest
        // at -1 and ends here too.
        return farthest < 0.06f ? (Luma(home) > 0.5f ? kDarkDot : kAwayDot) : best;
    }

  private:
    // A dot's ring (its own picture) and fill (its first child's), looked up again only when
    // the dot's parts change: 23 dots are repainted every frame.
    struct DotParts {
        // Entry i belongs to dot i of the matching list.
        platform::CachedComponent<platform::Image> ring, inner;
    };

    // Perceived brightness; the weights add up to 1, so black gives 0 and white gives 1.
    static float Luma(const Vec4& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
    // The rim contrasts with the fill, so a dark shirt's dot still shows on the grass.
    static void Paint(const std::vector<MiniFieldObject*>& dots, std::vector<DotParts>& parts,
                      const Vec4& fill, const SceneObject* selected) {
        // A navy fill of (0, 0, 0.5) has a luma of 0.057 and gets the pale rim; kAwayDot, at about
        // 0.61, gets the dark one.
        const Vec4 rim = Luma(fill) < 0.3f ? Vec4(0.92f, 0.94f, 0.96f, 0.95f) : kDotRimColour;
        // Creates the cache entries on the first call and keeps them on later ones while the
        // list's length stays the same.
        parts.resize(dots.size());
        for (std::size_t i = 0; i < dots.size(); ++i) {
            // Entries must not be null. MinimapDot returns a dot even when its footballer was not
            // found, so the lists it fills meet this.
            MiniFieldObject* dot = dots[i];
            SceneObject* o = dot->object();
            // The test of selected matters: a dot without a target holds null, and would otherwise
            // count as steered whenever nobody is selected.
            const bool steered = selected && dot->TargetObjectTransform == selected;
            if (auto* ring = parts[i].ring.Get(o)) ring->color = steered ? style::kGold : rim;
            if (o->childCount() > 0)
                if (auto* inner = parts[i].inner.Get(o->child(0))) inner->color = fill;
            // Written for unselected dots as well, so the previously steered one shrinks back. The
            // fill is a child of the rim and scales with it.
            const float k = steered ? kSelectedScale : 1.0f;
            o->SetLocalScale({k, k, 1.0f});
        }
    }

    // Caches parallel to homeDots and awayDots.
    std::vector<DotParts> homeParts_, awayParts_;
    // The jerseys the current fills came from. Holding them keeps their addresses from being
    // reused, so a new texture cannot be mistaken for the old one.
    std::shared_ptr<platform::Texture> home_, away_;
    bool painted_ = false;
    Vec4 homeFill_{kHomeDot}, awayFill_{kAwayDot};
};

art::Colour Rgba(float r, float g, float b, float a = 1.0f) {
    return {r, g, b, a};
}

// The minimap's pitch: stripes and the lines, touch line to touch line, goal line to goal line.
platform::Sprite MinimapPitchSprite() {
    constexpr int kPxPerUnit = 4;  // scene units to pixels
    // The cast drops any fraction of a unit before scaling, so the picture's sides are whole
    // multiples of 4 pixels.
    const int w = static_cast<int>(2.0f * pitch::kGoalLineX) * kPxPerUnit;
    const int h = static_cast<int>(2.0f * pitch::kTouchLineZ) * kPxPerUnit;
    art::Image image(w, h, Rgba(0.10f, 0.42f, 0.20f, 0.92f));
    art::Canvas c(image);
    const float u = static_cast<float>(kPxPerUnit);
    // Paints six of twelve equal bands in the lighter green; the base colour shows through as the
    // other six.
    for (int i = 0; i < 12; i += 2)
        c.FillRect(static_cast<float>(i) * w / 12.0f, 0.0f, static_cast<float>(i + 1) * w / 12.0f,
                   static_cast<float>(h), Rgba(0.13f, 0.48f, 0.24f, 0.92f));
    const art::Colour line = Rgba(1.0f, 1.0f, 1.0f, 0.8f);
    const float lw = 1.0f * u;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Strokes are centred on their path, so moving the outer frame in by half a width keeps the
    // full line inside the picture.
    const float inset = lw * 0.5f;
    auto frame = [&](float x0, float y0, float x1, float y1) {
        c.StrokeLine({x0, y0}, {x1, y0}, lw, line);
        c.StrokeLine({x1, y0}, {x1, y1}, lw, line);
        c.StrokeLine({x1, y1}, {x0, y1}, lw, line);
        c.StrokeLine({x0, y1}, {x0, y0}, lw, line);
    };
    frame(inset, inset, fw - inset, fh - inset);
    c.StrokeLine({fw * 0.5f, 0.0f}, {fw * 0.5f, fh}, lw, line);
    c.FillRing(fw * 0.5f, fh * 0.5f, 10.0f * u - lw * 0.5f, 10.0f * u + lw * 0.5f, line);
    // Measured from the picture's edge: 18.8 units are 75.2 pixels deep, and 23 units to either
    // side of the middle make the box 184 pixels tall.
    const float boxDepth = 18.8f * u, boxHalf = 23.0f * u;
    frame(inset, fh * 0.5f - boxHalf, boxDepth, fh * 0.5f + boxHalf);
    frame(fw - boxDepth, fh * 0.5f - boxHalf, fw - inset, fh * 0.5f + boxHalf);
    // The goals, just outside the lines.
    c.FillRect(0.0f, fh * 0.5f - 4.2f * u, lw * 1.6f, fh * 0.5f + 4.2f * u, line);
    c.FillRect(fw - lw * 1.6f, fh * 0.5f - 4.2f * u, fw, fh * 0.5f + 4.2f * u, line);
    return {image.ToTexture("Minimap Pitch")};
}

// The tactics board: a small pitch seen from above, halfway line and the goal to attack.
platform::Sprite BoardSprite() {
    // Two pixels for each canvas unit give 660 by 320. The numbers below are pixels, so a 3-pixel
    // line shows 1.5 units wide.
    const int w = static_cast<int>(kBoardSize.x) * 2, h = static_cast<int>(kBoardSize.y) * 2;
    art::Image image(w, h, Rgba(0.07f, 0.30f, 0.15f, 0.85f));
    art::Canvas c(image);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const art::Colour line = Rgba(1.0f, 1.0f, 1.0f, 0.45f);
    c.StrokeLine({fw * 0.5f, 6.0f}, {fw * 0.5f, fh - 6.0f}, 3.0f, line);
    c.FillRing(fw * 0.5f, fh * 0.5f, 44.0f, 47.0f, line);
    c.StrokeLine({6.0f, 6.0f}, {fw - 6.0f, 6.0f}, 3.0f, line);
    c.StrokeLine({6.0f, fh - 6.0f}, {fw - 6.0f, fh - 6.0f}, 3.0f, line);
    c.StrokeLine({6.0f, 6.0f}, {6.0f, fh - 6.0f}, 3.0f, line);
    c.StrokeLine({fw - 6.0f, 6.0f}, {fw - 6.0f, fh - 6.0f}, 3.0f, line);
    // Only the right end gets a box, from x 590 to 654, because the side attacks towards +x. This
    // makes the picture directional, so it needs MirroredSprites when the board is mirrored.
    c.FillRect(fw - 70.0f, fh * 0.5f - 90.0f, fw - 67.0f, fh * 0.5f + 90.0f, line);
    c.FillRect(fw - 70.0f, fh * 0.5f - 90.0f, fw - 6.0f, fh * 0.5f - 87.0f, line);
    c.FillRect(fw - 70.0f, fh * 0.5f + 87.0f, fw - 6.0f, fh * 0.5f + 90.0f, line);
    return {image.ToTexture("Tactics Board")};
}

// An arrow pointing to +x; stretched in width by its controller, so the head is kept short.
platform::Sprite ArrowSprite() {
    // The head takes the last 58 of 256 pixels, about 21.5 units at the arrow's starting width of
    // 95, and it widens in proportion when the arrow is stretched.
    constexpr int w = 256, h = 96;
    art::Image image(w, h);
    art::Canvas c(image);
    const art::Colour fill = Rgba(1.0f, 0.80f, 0.20f, 1.0f);
    c.FillPolygon({{0.0f, 30.0f},
                   {196.0f, 30.0f},
                   {196.0f, 4.0f},
                   {254.0f, 48.0f},
                   {196.0f, 92.0f},
                   {196.0f, 66.0f},
                   {0.0f, 66.0f}},
                  fill);
    return {image.ToTexture("Attack Arrow")};
}

// A square image whose corner radius is half its side shows as a disc. The position is relative to
// the parent's centre, and the disc is no raycast target, so it does not catch pointer input.
platform::Image* Circle(SceneObject* parent, const std::string& name, Vec2 position, float size,
                        Vec4 colour) {
    SceneObject* o = ui::CreateImage(parent, name, ui::kCentre, position, {size, size}, colour);
    auto* image = o->GetComponent<platform::Image>();
    image->cornerRadius = size * 0.5f;
    image->raycastTarget = false;
    return image;
}

// A dot with a dark rim; the rim is the object the MiniFieldObject moves.
MiniFieldObject* MinimapDot(SceneObject* dots, const std::string& name, SceneObject* target,
                            float size, Vec4 colour) {
    // Starting at the target's place puts the dot right before its first update. Without a target
    // the dot is still made, at the place that mirrors the origin.
    const platform::Vec3 at = target ? target->localPosition() : platform::Vec3(0.0f);
    platform::Image* rim = Circle(dots, name, {0.0f, 0.0f}, size + 2.0f * kDotRim, kDotRimColour);
    rim->object()->SetLocalPosition(MiniFieldObject::DotPosition(at));
    auto* dot = rim->object()->AddComponent<MiniFieldObject>();
    dot->TargetObjectTransform = target;
    // The fill must stay the rim's first child: MinimapDotsLook recolours child 0.
    Circle(rim->object(), "Fill", {0.0f, 0.0f}, size, colour);
    return dot;
}

// Everything under the frame is laid out in minimap units; the scale on the frame alone turns them
// into canvas units.
void Minimap(platform::Scene& scene, SceneObject* panel) {
    const Vec2 pitchSize = minimap::kPitchMax - minimap::kPitchMin;
    // The pitch's middle in minimap coordinates. The dots' parent is shifted by its negative, so a
    // dot at this coordinate lands in the centre of the frame.
    const Vec2 pitchCentre = (minimap::kPitchMax + minimap::kPitchMin) * 0.5f;
    const Vec2 frameSize = pitchSize + Vec2(2.0f * kMinimapMargin);
    // Top right, beside the pause button: the bottom centre of the picture is where play
    // towards the near touch line shows.
    SceneObject* frame =
        ui::CreateImage(panel, "Minimap", ui::kTopRight, {-232.0f, -22.0f}, frameSize, kHudCard);
    frame->AddComponent<HudKeepOut>();
    frame->GetComponent<platform::Image>()->cornerRadius = 5.0f;
    frame->GetComponent<platform::Image>()->raycastTarget = false;
    frame->SetLocalScale({kMinimapScale, kMinimapScale, 1.0f});

    SceneObject* field =
        ui::CreateImage(frame, "Pitch", ui::kCentre, {0.0f, 0.0f}, pitchSize, style::kWhite);
    field->GetComponent<platform::Image>()->sprite = MinimapPitchSprite();
    field->GetComponent<platform::Image>()->raycastTarget = false;

    // The dots' parent sits at the minimap's own origin, so a dot's local position is the
    // minimap coordinate of what it mirrors.
    SceneObject* dots = ui::CreateRect(frame, "Dots", ui::kCentre, -pitchCentre, {0.0f, 0.0f});
    auto* look = frame->AddComponent<MinimapDotsLook>();
    for (bool home : {true, false})
        for (int i = 0; i < 11; ++i) {
            // The name is the only link between dot and footballer, looked up once here; a later
            // rename has no effect on it.
            const std::string name = names::Footballer(home, i);
            MiniFieldObject* dot = MinimapDot(dots, "Dot " + name, scene.Find(name), kFootballerDot,
                                              home ? kHomeDot : kAwayDot);
            (home ? look->homeDots : look->awayDots).push_back(dot);
        }
    // The ball in gold: white is a common shirt colour.
    MinimapDot(dots, "Dot Ball", scene.Find(std::string(names::kBall)), kBallDot, style::kGold);
}

// Builds the card from the top down, with the sliders before the arrow and markers because those
// two keep pointers to them.
void TacticsCard(SceneObject* panel, GUIManager& gui) {
    SceneObject* card = ui::CreateImage(panel, "Tactics", ui::kTopLeft, {26.0f, -26.0f},
                                        {370.0f, 330.0f}, kHudCard);
    card->GetComponent<platform::Image>()->cornerRadius = 18.0f;
    // The layout of 370 by 330 shows as 277.5 by 247.5 canvas units; sizes below are before this
    // scaling.
    card->SetLocalScale({kTacticsScale, kTacticsScale, 1.0f});
    card->AddComponent<HudKeepOut>();
    platform::Text* title = ui::CreateText(card, "Heading", {0.5f, 1.0f}, {0.0f, -8.0f},
                                           {330.0f, 34.0f}, "TACTICS", 24.0f)
                                ->GetComponent<platform::Text>();
    title->bold = true;
    title->color = style::kGold;

    // The board is object 1: the match intro mirrors it when the user plays the away side, so
    // the arrow always points at the goal he attacks.
    SceneObject* board =
        ui::CreateImage(card, "Board", {0.5f, 1.0f}, {0.0f, -44.0f}, kBoardSize, style::kWhite);
    board->GetComponent<platform::Image>()->sprite = BoardSprite();
    board->GetComponent<platform::Image>()->cornerRadius = 8.0f;
    board->GetComponent<platform::Image>()->raycastTarget = false;
    gui.objects[uiid::kObjectSideMirror] = board;

    // The order is fixed by use: the markers read sliders 0 and 1, the arrow reads slider 2.
    std::array<platform::Slider*, 3> sliders{};
    const char* const captions[3] = {"SPREAD", "PUSH UP", "ATTACK"};
    for (int i = 0; i < 3; ++i) {
        // Row centres lie 96, 60 and 24 units above the card's bottom. The 30-high caption and the
        // 16-high bar are each lowered by half their height, which lines them up.
        const float centre = 96.0f - 36.0f * static_cast<float>(i);
        platform::Text* caption =
            ui::CreateText(card, std::string("Caption ") + captions[i], ui::kBottomLeft,
                           {20.0f, centre - 15.0f}, {110.0f, 30.0f}, captions[i], 18.0f)
                ->GetComponent<platform::Text>();
        caption->bold = true;
        caption->color = {0.85f, 0.9f, 0.95f, 1.0f};
        caption->alignment = platform::TextAlign::Left;
        platform::Slider* s =
            ui::CreateSlider(card, "HudSlider" + std::to_string(i), ui::kBottomLeft,
                             {140.0f, centre - 8.0f}, {200.0f, 16.0f});
        // Starts in the middle without raising a change event while the HUD is still being built.
        s->SetValueWithoutNotify(0.5f);
        // The filled part is found by its name; if there is none, the slider keeps its default
        // look.
        if (SceneObject* fill = s->object()->FindChild("Fill"))
            fill->GetComponent<platform::Image>()->color = style::kGold;
        sliders[static_cast<std::size_t>(i)] = s;
        // Written without a range check, so BuildHudUi must have grown the list beforehand.
        gui.sliders[uiid::kSliderHudFirst + i] = s;
    }

    // Drawn first, so the markers stay on top of it.
    SceneObject* arrow = ui::CreateImage(board, "Attack Arrow", ui::kCentre, {-10.0f, 0.0f},
                                         {95.0f, 46.0f}, {1.0f, 1.0f, 1.0f, 0.55f});
    // With the pivot in the middle of the left edge, a change of width moves the head and leaves
    // the tail in place.
    arrow->GetComponent<platform::RectTransform>()->pivot = {0.0f, 0.5f};
    arrow->GetComponent<platform::Image>()->sprite = ArrowSprite();
    arrow->GetComponent<platform::Image>()->raycastTarget = false;
    arrow->AddComponent<ArrowSizeController>()->slider = sliders[2];
    // It sits on the board because it reads its own object's scale, and the board is what gets
    // mirrored. The discs look the same both ways and need no entry.
    board->AddComponent<MirroredSprites>()->images = {board->GetComponent<platform::Image>(),
                                                      arrow->GetComponent<platform::Image>()};

    // He gets no FieldPointController, so the sliders do not move him.
    Circle(board, "Goalkeeper", {kGoalkeeperX, 0.0f}, kMarkerSize, {1.0f, 0.85f, 0.25f, 1.0f});
    for (std::size_t i = 0; i < kMarkers.size(); ++i) {
        // The rim is 22 units across under an 18-unit fill, leaving 2 units visible all round. The
        // controller goes on the rim, so the fill moves along as its child.
        platform::Image* rim =
            Circle(board, "Marker " + std::to_string(i + 1), {kMarkers[i].x, kMarkers[i].y},
                   kMarkerSize + 4.0f, kDotRimColour);
        Circle(rim->object(), "Fill", {0.0f, 0.0f}, kMarkerSize, style::kWhite);
        auto* marker = rim->object()->AddComponent<FieldPointController>();
        marker->slider = sliders[0];
        marker->sliderForward = sliders[1];
    }
}

// Labels and images of the score board live at the ids the game writes to.
platform::Text* HudLabel(GUIManager& gui, int id, SceneObject* parent, Vec2 anchor, Vec2 pos,
                         Vec2 size, float fontSize, const std::string& text = {}) {
    platform::Text* t =
        ui::CreateText(parent, "Label" + std::to_string(id), anchor, pos, size, text, fontSize)
            ->GetComponent<platform::Text>();
    // A label with an id outside the list is still created and returned, just not registered, so
    // the game could not write to it.
    if (id >= 0 && id < static_cast<int>(gui.labelTexts.size()))
        gui.labelTexts[static_cast<std::size_t>(id)] = t;
    return t;
}

// Creates a white-tinted image without a sprite of its own; the crest is put in through the
// registered slot. As with HudLabel, an id outside the list is not registered.
platform::Image* HudImage(GUIManager& gui, int id, SceneObject* parent, Vec2 anchor, Vec2 pos,
                          Vec2 size) {
    auto* image =
        ui::CreateImage(parent, "Image" + std::to_string(id), anchor, pos, size, style::kWhite)
            ->GetComponent<platform::Image>();
    image->raycastTarget = false;
    if (id >= 0 && id < static_cast<int>(gui.images.size()))
        gui.images[static_cast<std::size_t>(id)] = image;
    return image;
}

// Top centre: crest, name, score, name, crest; the half and the clock hang below it.
void ScoreBoard(SceneObject* panel, GUIManager& gui) {
    SceneObject* board = ui::CreateImage(panel, "Board", {0.5f, 1.0f}, {0.0f, -22.0f},
                                         kScoreBoardSize, style::kPanel);
    board->GetComponent<platform::Image>()->cornerRadius = 18.0f;
    board->AddComponent<HudKeepOut>();
    // The strip is 36 units shorter than the board, twice the corner radius of 18, so it ends
    // where the rounding begins.
    ui::CreateImage(board, "Edge", {0.5f, 0.0f}, {0.0f, 0.0f}, {kScoreBoardSize.x - 36.0f, 4.0f},
                    style::kGold);
    HudImage(gui, uiid::kImageScoreBoardHomeLogo, board, {0.0f, 0.5f}, {14.0f, 0.0f},
             {64.0f, 64.0f});
    HudImage(gui, uiid::kImageScoreBoardAwayLogo, board, {1.0f, 0.5f}, {-14.0f, 0.0f},
             {64.0f, 64.0f});
    // A name starts 92 units from the board's edge and ends at 362; the score box begins at 440 -
    // 75 = 365. Anything wider would run under the score.
    constexpr float kNameWidth = 270.0f;
    platform::Text* home = HudLabel(gui, uiid::kLabelResultHomeName, board, {0.0f, 0.5f},
                                    {92.0f, 0.0f}, {kNameWidth, 60.0f}, 24.0f);
    platform::Text* away = HudLabel(gui, uiid::kLabelResultAwayName, board, {1.0f, 0.5f},
                                    {-92.0f, 0.0f}, {kNameWidth, 60.0f}, 24.0f);
    for (platform::Text* name : {home, away}) {
        name->bold = true;
        // Keeps a long name on one line instead of breaking it within the board's height.
        name->wrap = false;
    }
    // Both names are aligned towards the score box, so they sit beside the score whatever their
    // length.
    home->alignment = platform::TextAlign::Right;
    away->alignment = platform::TextAlign::Left;

    SceneObject* score = ui::CreateImage(board, "ScoreBox", ui::kCentre, {0.0f, 0.0f},
                                         {150.0f, 62.0f}, {1.0f, 1.0f, 1.0f, 0.95f});
    score->GetComponent<platform::Image>()->cornerRadius = 10.0f;
    const Vec4 ink{0.05f, 0.06f, 0.09f, 1.0f};
    for (int id : {uiid::kLabelScoreBoardHome, uiid::kLabelScoreBoardAway}) {
        // The digits stand 40 units to either side of the dash, and show 0 until the game writes a
        // score.
        const float x = id == uiid::kLabelScoreBoardHome ? -40.0f : 40.0f;
        platform::Text* t =
            HudLabel(gui, id, score, ui::kCentre, {x, 2.0f}, {64.0f, 60.0f}, 42.0f, "0");
        t->bold = true;
        t->color = ink;
    }
    ui::CreateText(score, "Dash", ui::kCentre, {0.0f, 4.0f}, {24.0f, 60.0f}, "-", 36.0f)
        ->GetComponent<platform::Text>()
        ->color = ink;

    SceneObject* clock = ui::CreateImage(board, "ClockBox", {0.5f, 0.0f}, {0.0f, -40.0f},
                                         {250.0f, 46.0f}, style::kGold);
    clock->GetComponent<platform::Image>()->cornerRadius = 10.0f;
    // The clock hangs out of the board's rectangle, so it carries a HudKeepOut of its own.
    clock->AddComponent<HudKeepOut>();
    platform::Text* caption = ui::CreateText(clock, "HalfCaption", {0.0f, 0.5f}, {12.0f, 0.0f},
                                             {70.0f, 40.0f}, "HALF", 20.0f)
                                  ->GetComponent<platform::Text>();
    caption->color = ink;
    platform::Text* half = HudLabel(gui, uiid::kLabelHalf, clock, {0.0f, 0.5f}, {80.0f, 0.0f},
                                    {30.0f, 40.0f}, 26.0f, "1");
    half->bold = true;
    half->color = ink;
    // The half and the clock begin with placeholder texts, which the game replaces through their
    // label slots.
    platform::Text* time = HudLabel(gui, uiid::kLabelClock, clock, {1.0f, 0.5f}, {-14.0f, 0.0f},
                                    {120.0f, 40.0f}, 30.0f, "00:00");
    time->bold = true;
    time->color = ink;
    time->alignment = platform::TextAlign::Right;
}

}  // namespace

// Does nothing without a panel, leaving the GUIManager's lists untouched. Call it once per panel:
// a second call would add another set of widgets and point the slots at those.
void BuildHudUi(platform::Scene& scene, SceneObject* hudPanel, GUIManager& gui) {
    if (!hudPanel) return;
    // The lists only ever grow, so slots filled by other screens survive and new ones are null.
    // This must come before the three builders, which write to the lists by id.
    if (gui.sliders.size() < uiid::kSliderCount) gui.sliders.resize(uiid::kSliderCount, nullptr);
    if (gui.objects.size() < uiid::kObjectCount) gui.objects.resize(uiid::kObjectCount, nullptr);
    if (gui.labelTexts.size() < uiid::kLabelCount)
        gui.labelTexts.resize(uiid::kLabelCount, nullptr);
    if (gui.images.size() < uiid::kImageCount) gui.images.resize(uiid::kImageCount, nullptr);
    // A fade suits a HUD spread over the whole screen.
    if (auto* anim = hudPanel->GetComponent<platform::PanelAnimator>())
        anim->style = platform::PanelAnimator::Style::Fade;
    ScoreBoard(hudPanel, gui);
    Minimap(scene, hudPanel);
    TacticsCard(hudPanel, gui);
}

}  // namespace football
