#include "scenes/PenaltyUi.h"

#include <string>

#include "match/MatchController.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/MatchControlsUi.h"
#include "ui/GUIManager.h"
#include "vocabulary/UiIds.h"
#include "vocabulary/UiStyle.h"

namespace football {

using platform::SceneObject;
using platform::Vec2;
namespace ui = platform::ui;

namespace {

const std::array<const char*, 3> kButtonTexts = {"LEFT", "CENTRE", "RIGHT"};
// The penalty view has the goal in the middle, the ball on the spot below it and the taker
// beside the ball on the left: LEFT and RIGHT sit at the picture's edges (under the thumbs on
// a phone) and CENTRE below the ball, so the three stay in sight.
const Vec2 kButtonSize{270.0f, 130.0f};
const std::array<Vec2, 3> kButtonAnchors = {Vec2{0.0f, 0.0f}, Vec2{0.5f, 0.0f}, Vec2{1.0f, 0.0f}};
const std::array<Vec2, 3> kButtonPlaces = {Vec2{60.0f, 230.0f}, Vec2{0.0f, 30.0f},
                                           Vec2{-60.0f, 230.0f}};
// Below the board, over the stands, on its own dark strip; the longer caption (the keeper's
// dive) fits it with room to spare.
constexpr float kCaptionTop = -345.0f;
const Vec2 kCaptionSize{760.0f, 64.0f};
const Vec2 kBoardSize{760.0f, 190.0f};
const Vec2 kLogoSize{70.0f, 70.0f};
const Vec2 kMarkerSize{54.0f, 54.0f};
constexpr float kMarkerSpacing = 84.0f;
constexpr float kRowOffset = 42.0f;

// The buttons' caption says what the choice is for, each time the panel opens: the spot the
// user's taker aims at, or the side his goalkeeper dives to.
class PenaltyCaption : public platform::ComponentOf<PenaltyCaption> {
  public:
    platform::Text* caption = nullptr;

    void OnEnable() override {
        const MatchController* mc = MatchController::instance;
        if (!caption || !mc) return;
        const bool userKicks = mc->IsPlayerHome == (mc->PenaltyRound % 2 == 0);
        caption->text = userKicks ? kPenaltyCaptionShoot : kPenaltyCaptionDive;
    }
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(caption); }
};

platform::Image* RegisterImage(GUIManager& gui, int id, SceneObject* o) {
    auto* image = o->GetComponent<platform::Image>();
    if (id >= static_cast<int>(gui.images.size())) gui.images.resize(id + 1, nullptr);
    gui.images[id] = image;
    return image;
}

void Buttons(SceneObject* panel) {
    SceneObject* strip = ui::CreateImage(panel, "CaptionStrip", {0.5f, 1.0f}, {0.0f, kCaptionTop},
                                         kCaptionSize, style::kPanel);
    strip->GetComponent<platform::Image>()->cornerRadius = kCaptionSize.y / 2.0f;
    strip->GetComponent<platform::Image>()->raycastTarget = false;
    SceneObject* caption = ui::CreateText(strip, "Caption", ui::kCentre, {0.0f, 0.0f}, kCaptionSize,
                                          kPenaltyCaptionShoot, 32.0f);
    caption->GetComponent<platform::Text>()->bold = true;
    panel->AddComponent<PenaltyCaption>()->caption = caption->GetComponent<platform::Text>();
    for (int position = 0; position < static_cast<int>(kButtonTexts.size()); ++position) {
        const auto i = static_cast<std::size_t>(position);
        platform::Button* b = ui::CreateButton(
            panel, kPenaltyButtonNames[position], kButtonAnchors[i], kButtonPlaces[i], kButtonSize,
            kButtonTexts[position], position == 1 ? style::kButtonBlue : style::kButtonGreen);
        if (auto* image = b->object()->GetComponent<platform::Image>()) image->cornerRadius = 28.0f;
        b->onClick.push_back([position] {
            if (MatchController* mc = MatchController::instance) mc->ButtonPenaltyClick(position);
        });
    }
}

void Board(SceneObject* panel, GUIManager& gui) {
    SceneObject* board =
        ui::CreateImage(panel, "Board", {0.5f, 1.0f}, {0.0f, -140.0f}, kBoardSize, style::kPanel);
    board->GetComponent<platform::Image>()->cornerRadius = 20.0f;
    // The match controls are closed for the whole shoot-out.
    MatchControlsUi::AddPauseButton(panel);
    for (bool home : {true, false}) {
        const float y = home ? kRowOffset : -kRowOffset;
        RegisterImage(gui,
                      home ? uiid::kImagePenaltyBoardHomeLogo : uiid::kImagePenaltyBoardAwayLogo,
                      ui::CreateImage(board, home ? "HomeLogo" : "AwayLogo", {0.0f, 0.5f},
                                      {70.0f, y}, kLogoSize, style::kWhite));
        // Kick n sits in its side's row, at the place of its round.
        for (int round = 0; round < MatchController::kPenaltyFirstKicksPerSide; ++round) {
            const int kick = 2 * round + (home ? 0 : 1);
            const int id = uiid::kImagePenaltyMarkerFirst + kick;
            SceneObject* marker =
                ui::CreateImage(board, "Marker" + std::to_string(kick), {0.0f, 0.5f},
                                {200.0f + round * kMarkerSpacing, y}, kMarkerSize,
                                MatchController::kPenaltyMarkerNotTaken);
            RegisterImage(gui, id, marker)->cornerRadius = kMarkerSize.x / 2.0f;
        }
    }
}

}  // namespace

bool BuildPenaltyUi(SceneObject* buttonsPanel, SceneObject* boardPanel, GUIManager& gui) {
    if (buttonsPanel) Buttons(buttonsPanel);
    if (boardPanel) Board(boardPanel, gui);
    return true;
}

}  // namespace football
