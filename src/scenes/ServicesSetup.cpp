/*
 * Creates the advertising, review and database check components in the game scene and links them
 * to the game and match controllers. The ads controller comes first, because the review component,
 * the game and the match all receive a pointer to it. One shared test, MatchScreenUp, is handed to
 * both the ads and the review prompt, so the two are held back under the same conditions. The
 * debug panel is filled last, with buttons that call straight into the DebugController made just
 * before.
 */
#include "scenes/ServicesSetup.h"

#include "game/GameController.h"
#include "match/MatchController.h"
#include "platform/core/Scene.h"
#include "platform/services/ServiceOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UIFactory.h"
#include "services/AdsController.h"
#include "services/AdsLoad.h"
#include "services/Adview.h"
#include "services/AndroidReview.h"
#include "ui/ButtonPanelController.h"
#include "ui/DebugController.h"
#include "ui/GUIManager.h"
#include "vocabulary/UiStyle.h"

namespace football {

using platform::SceneObject;
namespace ui = platform::ui;

namespace {

AdsController* AddAds(platform::Scene& scene) {
    auto* ads = scene.CreateObject("AdsController")->AddComponent<AdsController>();
    // The unit ids are the build's settings (cmake/BuildSettings.cmake), never literals here.
    ads->banner_adid_android = FOOTBALL_AD_UNIT_BANNER;
    ads->inter_adid_android = FOOTBALL_AD_UNIT_INTERSTITIAL;
    ads->reward_adid_android = FOOTBALL_AD_UNIT_REWARDED;
    ads->timerset = kInterstitialPace;
    scene.CreateObject("AdsLoad")->AddComponent<AdsLoad>()->adsController = ads;
    return ads;
}

// Both components sit on one object and are linked here; Adview also gets the ads controller, so
// AddAds must have run first.
Adview* AddReview(platform::Scene& scene, AdsController* ads) {
    SceneObject* object = scene.CreateObject("Review");
    auto* adview = object->AddComponent<Adview>();
    adview->review = object->AddComponent<AndroidReview>();
    adview->adsController = ads;
    return adview;
}

// Panel 10: the two team id fields and the tool's buttons, in place of the panel's placeholder.
void BuildDebugPanel(SceneObject* panel, DebugController& debug) {
    if (!panel) return;
    // Hide the placeholder's children before the card is added: the loop covers whatever the panel
    // holds, so run later it would hide the card too.
    for (const auto& child : panel->children()) child->SetActive(false);
    SceneObject* card = ui::CreateImage(panel, "DebugCard", ui::kCentre, {0.0f, -40.0f},
                                        {900.0f, 620.0f}, style::kPanel);
    card->GetComponent<platform::Image>()->cornerRadius = 32.0f;
    ui::CreateText(card, "Heading", ui::kCentre, {0.0f, 230.0f}, {860.0f, 90.0f}, "DATABASE CHECK",
                   56.0f);
    // The same code makes both fields, home at x = -200 and away at x = 200; the last line of the
    // loop stores each in its own member of the tool.
    for (bool home : {true, false}) {
        platform::InputField* field = ui::CreateInputField(
            card, home ? "HomeTeamIDField" : "AwayTeamIDField", ui::kCentre,
            {home ? -200.0f : 200.0f, 110.0f}, {340.0f, 90.0f}, home ? "HOME TEAM" : "AWAY TEAM");
        field->contentType = platform::InputField::ContentType::IntegerNumber;
        // Four characters at most, so 9999 is the largest id that can be typed.
        field->characterLimit = 4;
        (home ? debug.homeTeamIDField : debug.awayTeamIDField) = field;
    }
    // The handlers keep a reference to the tool, so the DebugController must live as long as these
    // buttons; both belong to the same scene.
    ui::CreateButton(card, "CheckDataBaseButton", ui::kCentre, {-200.0f, -30.0f}, {340.0f, 100.0f},
                     "CHECK", style::kButtonBlue)
        ->onClick.push_back([&debug] { debug.CheckDataBase(); });
    ui::CreateButton(card, "TestTitleSceneButton", ui::kCentre, {200.0f, -30.0f}, {340.0f, 100.0f},
                     "CEREMONY", style::kButtonGreen)
        ->onClick.push_back([&debug] { debug.TestTitleScene(); });
    platform::Button* back = ui::CreateButton(card, "BackButton", ui::kCentre, {0.0f, -190.0f},
                                              {320.0f, 100.0f}, "BACK", style::kButtonGrey);
    // The panel switch sits on the button's own object, so the pointer kept by the click handler
    // lasts as long as the button.
    auto* wiring = back->object()->AddComponent<ButtonPanelController>();
    wiring->DisablePanels = {uiid::kDebug};
    wiring->EnablePanels = {uiid::kMainMenu};
    back->onClick.push_back([wiring] { wiring->ButtonClick(); });
}

// A result card, the match intro, play or a shoot-out is on screen, or another store overlay
// is up: nothing full-screen of a store service may open now (an ad or the rating dialog
// waits, so they never stack).
bool MatchScreenUp() {
    if (platform::ServiceOverlay::AnyModal()) return true;
    // Without a GUIManager the panel test is skipped and the match flags alone decide.
    if (const GUIManager* gui = GUIManager::instance)
        for (int id : {uiid::kResult, uiid::kMatchIntro, uiid::kScoreBoard, uiid::kMatchControls,
                       uiid::kPenaltyButtons, uiid::kPenaltyBoard})
            if (gui->IsPanelActive(id)) return true;
    // The flags hold the services during play or a shoot-out even if none of the panels above is
    // active. With no match controller the answer is false.
    const MatchController* mc = MatchController::instance;
    return mc && (mc->PlayingMatch || mc->IsPenaltyShooting);
}

}  // namespace

void AddServicesAndDebugTool(platform::Scene& scene, GameController& game, MatchController* match,
                             const std::array<SceneObject*, uiid::kPanelCount>& panels) {
    AdsController* ads = AddAds(scene);
    // The function itself is stored, not its result, so the state of the screen is read when the
    // controller asks.
    ads->holdFullScreenAds = MatchScreenUp;
    game.adsController = ads;
    game.review = AddReview(scene, ads);
    if (game.review->review) game.review->review->holdPrompt = MatchScreenUp;
    // A scene may be built without a match controller; the game still gets its ads and review.
    if (match) match->adsController = ads;
    auto* debug = scene.CreateObject(kDebugControllerObject)->AddComponent<DebugController>();
    BuildDebugPanel(panels[uiid::kDebug], *debug);
}

}  // namespace football
