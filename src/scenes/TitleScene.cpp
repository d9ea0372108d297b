/*
 * Builds the title screen's canvas and connects its buttons to the components that act on them.
 * One logic object carries the page actions, the intro and the links to other pages; the intro is
 * given the title parts and buttons, and the page its two hidden panels. Creation order matters,
 * because later children of the canvas lie over earlier ones: backdrop, title and buttons come
 * first, then the damaged files notice, then the settings and quit dialogs. Buttons act through
 * callbacks holding plain pointers to components of this scene.
 */
#include "scenes/TitleScene.h"

#include "scenes/DamagedFilesNotice.h"

#include "art/BallIcon.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/GameSceneArt.h"
#include "scenes/SettingsUi.h"
#include "ui/GameSettings.h"
#include "ui/MoreGame.h"
#include "ui/TitleScreenIntro.h"
#include "ui/startpage.h"
#include "vocabulary/UiStyle.h"

namespace football {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec4;
namespace ui = platform::ui;

namespace {

// Returns the parent of both text layers, so moving, scaling or hiding that one object affects the
// letters and their shadow together.
SceneObject* Title(SceneObject* parent, const char* name, Vec2 pos, const char* text, float size,
                   Vec4 color) {
    // A drop shadow under the letters makes the title read on any background.
    SceneObject* o = ui::CreateRect(parent, name, ui::kCentre, pos, {1400.0f, size * 1.3f});
    // Made before the face so that it lies beneath it, shifted 6 units right and 6 down.
    SceneObject* shadow =
        ui::CreateText(o, "Shadow", ui::kCentre, {6.0f, -6.0f}, {1400.0f, size * 1.3f}, text, size);
    shadow->GetComponent<platform::Text>()->color = style::kShadow;
    shadow->GetComponent<platform::Text>()->bold = true;
    SceneObject* face =
        ui::CreateText(o, "Face", ui::kCentre, {0.0f, 0.0f}, {1400.0f, size * 1.3f}, text, size);
    face->GetComponent<platform::Text>()->color = color;
    face->GetComponent<platform::Text>()->bold = true;
    return o;
}

// A dialog box centred on the screen, hidden until its button opens it.
SceneObject* Dialog(SceneObject* canvas, const char* name, Vec2 size, const char* heading) {
    // The full-screen panel dims the title and is the object to show or hide; the box inside it
    // holds the content. The box is what gets returned, so a caller reaches the panel through
    // parent().
    SceneObject* panel = ui::CreateStretched(canvas, name);
    panel->AddComponent<platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.55f};  // dims the title
    panel->AddComponent<platform::PanelAnimator>();
    SceneObject* box =
        ui::CreateImage(panel, "Box", ui::kCentre, {0.0f, 0.0f}, size, style::kPanel);
    box->GetComponent<platform::Image>()->cornerRadius = 28.0f;
    SceneObject* h = ui::CreateText(box, "Heading", ui::kTopLeft, {0.0f, 0.0f}, {size.x, 110.0f},
                                    heading, 56.0f);
    // With anchor and pivot both in the top left corner, a zero offset lays the heading along the
    // box's top edge across its full width.
    h->GetComponent<platform::RectTransform>()->pivot = {0.0f, 1.0f};
    h->GetComponent<platform::Text>()->bold = true;
    h->GetComponent<platform::Text>()->color = style::kGold;
    panel->SetActive(false);
    return box;
}

}  // namespace

void BuildTitleScene(platform::Scene& scene) {
    SceneObject* canvas = ui::CreateCanvas(scene, "TitleCanvas");

    // Backdrop: mown grass stripes.
    SceneObject* back = ui::CreateStretched(canvas, "Backdrop");
    back->AddComponent<platform::Image>()->color = style::kPitchDark;
    // Stepping by two gives centres at x = 120, 600, 1080 and 1560. The stripes are 240 wide and
    // 480 apart, so equal bands of the darker backdrop show between them.
    for (int i = 0; i < 8; i += 2) {
        ui::CreateImage(back, "Stripe", {0.0f, 0.5f},
                        {120.0f + 240.0f * static_cast<float>(i), 0.0f}, {240.0f, 2400.0f},
                        style::kPitchStripe);
    }
    // A corner radius of half the side, 310 of 620, turns the square into a disc; its low alpha
    // lets the stripes show through.
    ui::CreateImage(back, "CentreCircle", ui::kCentre, {0.0f, -60.0f}, {620.0f, 620.0f},
                    {1.0f, 1.0f, 1.0f, 0.10f})
        ->GetComponent<platform::Image>()
        ->cornerRadius = 310.0f;

    BuildMenuMusic(scene);

    // The components are created before any button, since the click handlers below capture their
    // pointers.
    SceneObject* logic = scene.CreateObject(kTitleLogicObject);
    auto* page = logic->AddComponent<startpage>();
    auto* intro = logic->AddComponent<TitleScreenIntro>();
    auto* more = logic->AddComponent<MoreGame>();

    // The intro is handed the objects of the title, ball and buttons as they are made; a new one
    // it should handle has to be assigned to it in the same way.
    intro->soccer = Title(canvas, "TitleTop", {0.0f, 330.0f}, "BOOTROOM", 150.0f, style::kWhite);
    intro->kick = Title(canvas, "TitleBottom", {0.0f, 190.0f}, "FOOTBALL", 120.0f, style::kGold);
    // The ball beside the title.
    intro->soccerboy = ui::CreateImage(canvas, "TitleBall", ui::kCentre, {620.0f, 300.0f},
                                       {170.0f, 170.0f}, style::kWhite);
    intro->soccerboy->GetComponent<platform::Image>()->sprite.texture = art::BallIcon::Texture(256);

    platform::Button* play = ui::CreateButton(canvas, "PlayButton", ui::kCentre, {0.0f, -90.0f},
                                              {520.0f, 150.0f}, "PLAY", style::kButtonGreen);
    play->onClick.push_back([page] { page->Play(); });
    intro->play = play->object();

    platform::Button* settings =
        ui::CreateButton(canvas, "SettingsButton", ui::kBottomLeft, {60.0f, 60.0f},
                         {330.0f, 100.0f}, "SETTINGS", style::kButtonBlue);
    // The pivot matches the anchor's corner, so the offset of 60 is the margin between the
    // button's edges and the screen's. MORE GAMES and QUIT do the same in their own corners.
    settings->object()->GetComponent<platform::RectTransform>()->pivot = {0.0f, 0.0f};
    settings->onClick.push_back([page] { page->Settingspage(); });
    intro->settingbtn = settings->object();

    // Only a page with an address gets a button.
    if (MoreGame::HasMore()) {
        platform::Button* moreButton =
            ui::CreateButton(canvas, "MoreButton", ui::kBottomRight, {-60.0f, 60.0f},
                             {330.0f, 100.0f}, "MORE GAMES", style::kButtonBlue);
        moreButton->object()->GetComponent<platform::RectTransform>()->pivot = {1.0f, 0.0f};
        moreButton->onClick.push_back([more] { more->More(); });
        intro->morebtn = moreButton->object();
    }

    platform::Button* privacy =
        ui::CreateButton(canvas, "PrivacyButton", ui::kCentre, {0.0f, -300.0f}, {300.0f, 80.0f},
                         "PRIVACY", style::kButtonGrey);
    // Privacy is opened by the MoreGame component, which therefore exists even when the MORE GAMES
    // button does not.
    privacy->onClick.push_back([more] { more->Privacy(); });
    intro->privacybtn = privacy->object();

    platform::Button* quit = ui::CreateButton(canvas, "QuitButton", ui::kTopRight, {-50.0f, -50.0f},
                                              {200.0f, 90.0f}, "QUIT", style::kButtonRed);
    quit->object()->GetComponent<platform::RectTransform>()->pivot = {1.0f, 1.0f};
    quit->onClick.push_back([page] { page->Quit(); });

    // Files found damaged at start, told once; under the dialogs, over nothing that is pressed.
    BuildDamagedFilesNotice(canvas);

    // Settings: volumes, fullscreen, frame rate, difficulty.
    SceneObject* settingsPanel = ui::CreateStretched(canvas, "SettingsPanel");
    settingsPanel->AddComponent<platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.55f};
    settingsPanel->AddComponent<platform::PanelAnimator>();
    const SettingsUi settingsUi = BuildSettingsUi(settingsPanel);
    // The shared card leaves BACK unwired; on this screen it returns through the page.
    settingsUi.back->onClick.push_back([page] { page->settingspageback(); });
    // Hidden only once the card is complete; the page keeps the pointer so that it can show the
    // panel later.
    settingsPanel->SetActive(false);
    page->settingspanel = settingsPanel;

    // Quit confirmation.
    SceneObject* quitBox = Dialog(canvas, "QuitPanel", {800.0f, 420.0f}, "Quit the game?");
    // The page gets the full-screen panel, not the box, so that the dimming goes away together
    // with the dialog.
    page->quitpagepanel = quitBox->parent();
    // YES and NO stand 340 apart and are 280 wide, which leaves 60 between them. YES goes on to
    // Quitbutton(), while the QUIT button on the title calls Quit().
    platform::Button* yes = ui::CreateButton(quitBox, "Yes", {0.5f, 0.0f}, {-170.0f, 90.0f},
                                             {280.0f, 100.0f}, "YES", style::kButtonRed);
    yes->onClick.push_back([page] { page->Quitbutton(); });
    platform::Button* no = ui::CreateButton(quitBox, "No", {0.5f, 0.0f}, {170.0f, 90.0f},
                                            {280.0f, 100.0f}, "NO", style::kButtonGreen);
    no->onClick.push_back([page] { page->backtomain(); });
}

}  // namespace football
