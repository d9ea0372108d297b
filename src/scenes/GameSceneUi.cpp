/*
 * Builds the interface of the game scene under one canvas: a hidden panel per id, then the widgets
 * of each screen. Widgets that change during play are stored by id in the GUI manager's lists, or
 * by pointer in the game controller and small components; buttons call the controller or swap
 * panels. The order is fixed: size the lists, make the panels, fill the screens, put placeholders
 * into unfilled panels, fill the empty list slots. A screen function needs its panel made first,
 * and the last two steps need the screens finished.
 */
#include "scenes/GameSceneUi.h"

#include <functional>
#include <string>

#include "art/BallIcon.h"
#include "game/GameController.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/HudUi.h"
#include "scenes/KitPreviewUi.h"
#include "scenes/MatchControlsUi.h"
#include "scenes/PenaltyUi.h"
#include "scenes/SettingsUi.h"
#include "scenes/TitleScene.h"
#include "scenes/TournamentUi.h"
#include "ui/ButtonPanelController.h"
#include "ui/GUIManager.h"
#include "ui/GoalBanner.h"
#include "ui/ModeScreenIntro.h"
#include "ui/MoreGame.h"
#include "ui/ResultScorers.h"
#include "ui/TeamGridHighlight.h"
#include "vocabulary/SceneNames.h"
#include "vocabulary/UiStyle.h"

namespace football {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec4;
namespace ui = platform::ui;

namespace {

// Names of the panels, for the scene tree and for placeholder headings.
const char* const kPanelNames[uiid::kPanelCount] = {
    "Overlay",     "MenuBackdrop", "MainMenu",       "ModeMenu",          "TournamentInfo",
    "Panel5",      "Friendly",     "TeamChoice",     "ReplaceTournament", "TournamentMenu",
    "Panel10",     "Settings",     "MatchIntro",     "ScoreBoard",        "Result",
    "CupView",     "Champion",     "MatchControls",  "GoalBanner",        "LeagueFixtures",
    "GroupTables", "CupFixtures",  "Panel22",        "Bracket",           "TournamentFrame",
    "TeamOut",     "PreMatch",     "PenaltyButtons", "PenaltyBoard",      "Pause",
    "LeagueView",  "LeagueTable"};

// The builder lives only while the scene is built: button operations capture the components
// they call, never the builder.
class Builder {
  public:
    // Keeps references, so the scene, the GUI manager and the controller must outlive the builder.
    // The controller must also outlive the buttons: their operations hold its address, taken from
    // game_, which is the controller itself and not a member that dies with the builder.
    Builder(platform::Scene& scene, GUIManager& gui, GameController& game, bool cupMode)
        : scene_(scene), gui_(gui), game_(game), cupMode_(cupMode) {}

    // Runs once per builder. The steps depend on each other: screen functions index the lists and
    // the panels, Placeholder reads what the screens marked in filled_, and FillUnplaced looks for
    // the slots that were left null.
    GameSceneUi Build() {
        out_.canvas = ui::CreateCanvas(scene_, "GameCanvas");
        // Each list gets its full length before a screen is built, because Label, ImageAt and the
        // screen functions assign by index and do not grow it. The null entries are what
        // FillUnplaced later tests for.
        gui_.panelAnimators.assign(uiid::kPanelCount, nullptr);
        gui_.labelTexts.assign(uiid::kLabelCount, nullptr);
        gui_.images.assign(uiid::kImageCount, nullptr);
        gui_.buttons.assign(uiid::kButtonCount, nullptr);
        gui_.sliders.assign(uiid::kSliderCount, nullptr);
        gui_.objects.assign(uiid::kObjectCount, nullptr);
        holder_ = ui::CreateStretched(out_.canvas, "Unplaced");
        holder_->SetActive(false);

        // Drawing order is tree order: screens first, pop-ups above them, the overlay on top.
        // Both tournament views come before the frame shown with them, so its PLAY MATCH and
        // EXIT are drawn over a view's shade, never under it.
        for (int id = 1; id < uiid::kPanelCount; ++id) {
            // These ids are made by calls of their own, at another place in the drawing order.
            // Without the skip they would be made twice, and the first copy would stay on the
            // canvas with no entry in the panel lists pointing to it.
            if (id == uiid::kLeagueView || id == uiid::kLeagueTable || id == uiid::kSettings)
                continue;
            MakePanel(id);
            if (id == uiid::kCupView) {
                MakePanel(uiid::kLeagueView);
                MakePanel(uiid::kLeagueTable);
            }
        }
        // Settings open over the main menu and over the pause panel.
        MakePanel(uiid::kSettings);
        MakePanel(uiid::kOverlay);

        // From here on the panels exist, so the screens can look theirs up in out_.panels. Adding
        // a screen means a call in this block, before the placeholders. FriendlyScreen has to stay
        // ahead of TeamChoice, since both append to out_.teamButtons and the order of that list
        // follows from the calls.
        Backdrop();
        MainMenu();
        ModeMenu();
        TournamentMenu();
        FriendlyScreen();
        TeamChoice();
        PreMatchScreen();
        IntroBanner();
        ResultPanel();
        SettingsPopUp();
        GoalBannerPanel();
        BuildHudUi(scene_, out_.panels[uiid::kScoreBoard], gui_);
        // The score board is marked here because BuildHudUi is not given filled_;
        // BuildTournamentUi below receives the array itself.
        filled_[uiid::kScoreBoard] = true;
        BuildTournamentUi(gui_, game_, cupMode_, out_.panels, filled_);
        // One result stands for both penalty panels: if the builder returns false, the buttons and
        // the board each get a placeholder.
        filled_[uiid::kPenaltyButtons] = filled_[uiid::kPenaltyBoard] = BuildPenaltyUi(
            out_.panels[uiid::kPenaltyButtons], out_.panels[uiid::kPenaltyBoard], gui_);
        for (int id = 0; id < uiid::kPanelCount; ++id)
            if (!filled_[id]) Placeholder(id);
        FillUnplaced();
        return out_;
    }

  private:
    // Makes the panel for an id and enters it under that id in both lists, the animators for
    // opening and closing and the objects for building. The name comes from kPanelNames by the
    // same id, so the order of that table must match the ids in uiid.
    SceneObject* MakePanel(int id) {
        SceneObject* p = ui::CreateStretched(out_.canvas, kPanelNames[id]);
        auto* anim = p->AddComponent<platform::PanelAnimator>();
        // The overlay differs from the other panels: it carries a full black image and its own
        // animation style, and takes 0.9 seconds each way. The others keep the animator's defaults
        // and get their looks from the screen functions.
        if (id == uiid::kOverlay) {
            anim->style = platform::PanelAnimator::Style::Dip;
            anim->showSeconds = anim->hideSeconds = 0.9f;
            p->AddComponent<platform::Image>()->color = {0.0f, 0.0f, 0.0f, 1.0f};
        }
        // Panels start hidden. None is opened during the build; that is left to the button
        // operations and to the users of panelAnimators.
        p->SetActive(false);
        gui_.panelAnimators[id] = anim;
        out_.panels[id] = p;
        return p;
    }

    // Creates a text and enters it in the label list, so the game can write to it by id. The text
    // is empty unless one is given. An id must be used once: a second call would take over the
    // slot, and the first text would no longer be updated.
    platform::Text* Label(int id, SceneObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                          float fontSize, const std::string& text = {}) {
        SceneObject* o =
            ui::CreateText(parent, "Label" + std::to_string(id), anchor, pos, size, text, fontSize);
        auto* t = o->GetComponent<platform::Text>();
        gui_.labelTexts[id] = t;
        return t;
    }

    platform::Button* MenuButton(SceneObject* parent, const char* name, Vec2 pos, const char* text,
                                 Vec4 colour, Vec2 size = {560.0f, 120.0f}) {
        // The anchor is the parent's centre, so pos is an offset from there, with y growing
        // upward.
        return ui::CreateButton(parent, name, ui::kCentre, pos, size, text, colour);
    }

    // A panel button: closes some panels, then opens others.
    ButtonPanelController* Wire(platform::Button* b, std::vector<int> close,
                                std::vector<int> open) {
        // The controller sits on the button's own object, so the pointer captured by the click
        // operation belongs to the same object as the button. The operation is appended to
        // onClick: a caller that adds its own after Wire places it behind the panel change, one
        // that adds it before places it ahead.
        auto* c = b->object()->AddComponent<ButtonPanelController>();
        c->DisablePanels = std::move(close);
        c->EnablePanels = std::move(open);
        b->onClick.push_back([c] { c->ButtonClick(); });
        return c;
    }

    SceneObject* Card(SceneObject* panel, Vec2 size) {
        // Every card has the same object name, whichever panel it is in, so a search by that name
        // has to start from the panel and not from the canvas.
        SceneObject* box = ui::CreateImage(panel, std::string(names::kMenuCard), ui::kCentre,
                                           {0.0f, -40.0f}, size, style::kPanel);
        box->GetComponent<platform::Image>()->cornerRadius = 32.0f;
        return box;
    }

    void Backdrop() {
        SceneObject* p = out_.panels[uiid::kMenuBackdrop];
        // Broadcast-style bars top and bottom; the 3D menu scene shows between them.
        SceneObject* top = ui::CreateImage(p, "TopBar", {0.5f, 1.0f}, {0.0f, -70.0f},
                                           {4000.0f, 140.0f}, {0.02f, 0.05f, 0.08f, 0.85f});
        ui::CreateImage(top, "Edge", {0.5f, 0.0f}, {0.0f, 0.0f}, {4000.0f, 6.0f}, style::kGold);
        ui::CreateImage(p, "BottomBar", {0.5f, 0.0f}, {0.0f, 40.0f}, {4000.0f, 80.0f},
                        {0.02f, 0.05f, 0.08f, 0.85f});
        platform::Text* title =
            Label(31, top, ui::kCentre, {0.0f, 4.0f}, {1400.0f, 110.0f}, 72.0f, kGameTitle);
        title->bold = true;
        title->color = style::kWhite;
        filled_[uiid::kMenuBackdrop] = true;
    }

    void MainMenu() {
        SceneObject* p = out_.panels[uiid::kMainMenu];
        // The backdrop's bar carries the game's name; the card only the choices.
        SceneObject* card = Card(p, {760.0f, 840.0f});
        auto* more = p->AddComponent<MoreGame>();
        std::vector<platform::Button*> column;
        // The position is left empty here and for the other buttons of the column. It can be
        // worked out only when the number of buttons is known, in the loop at the end.
        platform::Button* play = MenuButton(card, "PlayButton", {}, "PLAY", style::kButtonGreen);
        // Panel 2 is the main menu itself, as in kPanelNames: PLAY closes it and opens the mode
        // menu.
        Wire(play, {2}, {uiid::kModeMenu});
        column.push_back(play);
        platform::Button* settings =
            MenuButton(card, "SettingsButton", {}, "SETTINGS", style::kButtonBlue);
        // The list of panels to close is empty: the settings are drawn above the menu, which stays
        // open and is there again when they close.
        Wire(settings, {}, {uiid::kSettings});
        column.push_back(settings);
        // A link without an address has no button.
        if (MoreGame::HasRate()) {
            platform::Button* rate =
                MenuButton(card, "RateButton", {}, "RATE US", style::kButtonBlue);
            rate->onClick.push_back([more] { more->Rate(); });
            column.push_back(rate);
        }
        if (MoreGame::HasMore()) {
            platform::Button* moreGames =
                MenuButton(card, "MoreButton", {}, "MORE GAMES", style::kButtonBlue);
            moreGames->onClick.push_back([more] { more->More(); });
            column.push_back(moreGames);
        }
        platform::Button* title =
            MenuButton(card, "TitleButton", {}, "BACK TO TITLE", style::kButtonGrey);
        title->onClick.push_back([more] { more->BacktoMain(); });
        column.push_back(title);
        // One column, centred on the card, whatever the number of buttons.
        constexpr float kPitch = 140.0f;
        // The card's first height of 840 is replaced by one that fits the column. Three buttons
        // give 3 * 140 + 100 = 520 with centres at 140, 0 and -140; five give 800 with centres
        // from 280 to -280. As a button is 120 high, 60 units stay free above and below in both
        // cases.
        card->GetComponent<platform::RectTransform>()->sizeDelta = {
            760.0f, kPitch * static_cast<float>(column.size()) + 100.0f};
        const float top = kPitch * static_cast<float>(column.size() - 1) * 0.5f;
        for (std::size_t i = 0; i < column.size(); ++i)
            column[i]->object()->GetComponent<platform::RectTransform>()->SetAnchoredPosition(
                {0.0f, top - kPitch * static_cast<float>(i)});
        filled_[uiid::kMainMenu] = true;
    }

    void ModeMenu() {
        SceneObject* p = out_.panels[uiid::kModeMenu];
        // The intro component works on pointers to the pieces of this screen. Each one is assigned
        // as its piece is made, so a piece that is replaced or renamed here has to be handed over
        // again.
        auto* intro = p->AddComponent<ModeScreenIntro>();
        // The game's name is on the backdrop's bar above: the art here is a ball and the
        // question.
        SceneObject* art =
            ui::CreateImage(p, "Art", ui::kCentre, {0.0f, 230.0f}, {150.0f, 150.0f}, style::kWhite);
        art->GetComponent<platform::Image>()->sprite.texture = art::BallIcon::Texture(256);
        intro->soccer = art;
        platform::Text* k = ui::CreateText(p, "Question", ui::kCentre, {0.0f, 110.0f},
                                           {1200.0f, 80.0f}, "Choose how to play", 48.0f)
                                ->GetComponent<platform::Text>();
        k->color = style::kGold;
        k->bold = true;
        intro->kick = k->object();
        // Friendly, cup and league side by side; the kind of tournament this scene does not run
        // reloads the scene with the other database.
        constexpr Vec2 kModeButton{520.0f, 220.0f};
        // The names are passed through data(), which drops their length, so the constants must end
        // in a null character. The three mode buttons are 520 wide and 570 apart, which leaves 50
        // units between neighbours.
        platform::Button* quick =
            MenuButton(p, names::kFriendlyModeButton.data(), {-570.0f, -60.0f}, "FRIENDLY",
                       style::kButtonGreen, kModeButton);
        Wire(quick, {uiid::kModeMenu}, {uiid::kFriendly});
        // Added after Wire, so this entry stands behind the panel change in the button's list. The
        // capture copies the controller's address; capturing this instead would leave a dangling
        // pointer once the builder is gone.
        quick->onClick.push_back([game = &game_] { game->QuickMatchOpen(); });
        intro->quickmatch = quick->object();
        platform::Button* cup = MenuButton(p, names::kCupModeButton.data(), {0.0f, -60.0f}, "CUP",
                                           style::kButtonBlue, kModeButton);
        // CUP and LEAGUE get no Wire: which panels change, or whether the scene is loaded again,
        // is decided in OpenTournament, where true asks for the cup and false for the league. The
        // controller also gets both buttons.
        cup->onClick.push_back([game = &game_] { game->OpenTournament(true); });
        intro->cupmatch = cup->object();
        game_.CupModeButton = cup;
        platform::Button* league = MenuButton(p, names::kLeagueModeButton.data(), {570.0f, -60.0f},
                                              "LEAGUE", style::kButtonBlue, kModeButton);
        league->onClick.push_back([game = &game_] { game->OpenTournament(false); });
        intro->leaguematch = league->object();
        game_.LeagueModeButton = league;
        platform::Button* back = MenuButton(p, "BackButton", {0.0f, -330.0f}, "BACK",
                                            style::kButtonGrey, {320.0f, 100.0f});
        Wire(back, {uiid::kModeMenu}, {uiid::kMainMenu});
        intro->backbtn = back->object();
        filled_[uiid::kModeMenu] = true;
    }

    void TournamentMenu() {
        SceneObject* p = out_.panels[uiid::kTournamentMenu];
        SceneObject* card = Card(p, {760.0f, 640.0f});
        // The heading follows the mode the scene was built for, which BuildGameScene derives from
        // the number of teams in the database. It is fixed for the life of the scene.
        platform::Text* t = ui::CreateText(card, "Heading", {0.5f, 1.0f}, {0.0f, -80.0f},
                                           {700.0f, 100.0f}, cupMode_ ? "Cup" : "League", 56.0f)
                                ->GetComponent<platform::Text>();
        t->color = style::kGold;
        t->bold = true;
        platform::Button* cont =
            MenuButton(card, "ContinueButton", {0.0f, 90.0f}, "CONTINUE", style::kButtonGreen);
        // CONTINUE is entered in the button list, so code outside this builder can reach it by id.
        // No click operation is added to it here.
        gui_.buttons[uiid::kButtonContinueTournament] = cont;
        MenuButton(card, names::kNewTournamentButton.data(), {0.0f, -50.0f}, "NEW TOURNAMENT",
                   style::kButtonBlue);
        Wire(MenuButton(card, "BackButton", {0.0f, -200.0f}, "BACK", style::kButtonGrey),
             {uiid::kTournamentMenu}, {uiid::kModeMenu});
        filled_[uiid::kTournamentMenu] = true;
    }

    // Image counterpart of Label: one id, one call. No texture is set here; the default white is a
    // neutral tint, so a picture assigned later shows in its own colours.
    platform::Image* ImageAt(int id, SceneObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                             Vec4 colour = style::kWhite) {
        SceneObject* o =
            ui::CreateImage(parent, "Image" + std::to_string(id), anchor, pos, size, colour);
        auto* image = o->GetComponent<platform::Image>();
        gui_.images[id] = image;
        return image;
    }

    // A grid of 32 crest buttons (8 x 4); entry g * 32 + i of the logo list shows team i.
    void TeamGrid(SceneObject* parent, Vec2 centre, int grid,
                  const std::function<void(int)>& select) {
        constexpr int kColumns = 8;
        constexpr float kCell = 100.0f;
        auto* highlight = parent->AddComponent<TeamGridHighlight>();
        // The grid number picks two things that must agree: the choice whose ring is lit, and the
        // block of 32 entries in ButtonLogoTeams. Grid 0 is the friendly home side, 1 the away
        // side, 2 the tournament team.
        highlight->choice = grid == 0   ? TeamGridHighlight::Choice::FriendlyHome
                            : grid == 1 ? TeamGridHighlight::Choice::FriendlyAway
                                        : TeamGridHighlight::Choice::Tournament;
        for (int i = 0; i < 32; ++i) {
            // The given centre is the middle of the top row, not of the grid; the rows go down
            // from it. Team 13 is in column 13 % 8 = 5 and row 13 / 8 = 1, so it stands at
            // centre.x + 150 and centre.y - 100. The 3.5 is half the distance from the first
            // column to the last, counted in cells.
            const float x = centre.x + (static_cast<float>(i % kColumns) - 3.5f) * kCell;
            const float y = centre.y - static_cast<float>(i / kColumns) * kCell;
            platform::Button* b =
                ui::CreateButton(parent, "Team" + std::to_string(i), ui::kCentre, {x, y},
                                 {90.0f, 90.0f}, "", {1.0f, 1.0f, 1.0f, 0.10f});
            // Under the logo, so the chosen team's crest sits on a gold tile.
            SceneObject* ring = ui::CreateImage(b->object(), "Chosen", ui::kCentre, {0.0f, 0.0f},
                                                {90.0f, 90.0f}, style::kGold);
            ring->GetComponent<platform::Image>()->cornerRadius = 14.0f;
            // The ring and the logo both cover the button. Neither may be a raycast target, or it
            // could take the press meant for the button below.
            ring->GetComponent<platform::Image>()->raycastTarget = false;
            ring->SetActive(false);
            // The rings are appended in team order, so the index in this list is the team's index.
            highlight->rings.push_back(ring);
            SceneObject* logo = ui::CreateImage(b->object(), "Logo", ui::kCentre, {0.0f, 0.0f},
                                                {76.0f, 76.0f}, style::kWhite);
            logo->GetComponent<platform::Image>()->raycastTarget = false;
            // Each operation keeps its own copy of select, because the parameter is a reference
            // that may end with this call, and its own copy of i, because the loop goes on
            // counting.
            b->onClick.push_back([select, i] { select(i); });
            // Team 5 of grid 1 goes to entry 1 * 32 + 5 = 37. The list must have its length before
            // the interface is built, as BuildGameScene sees to with 3 * 32 entries; a logo beyond
            // the end is left out of the list, though its button still works.
            if (grid * 32 + i < static_cast<int>(game_.ButtonLogoTeams.size()))
                game_.ButtonLogoTeams[static_cast<std::size_t>(grid * 32 + i)] =
                    logo->GetComponent<platform::Image>();
            // Appended in the order the grids are built: friendly home, friendly away, tournament.
            // Entry 64 is thus team 0 of the tournament grid, the same numbering as in
            // ButtonLogoTeams.
            out_.teamButtons.push_back(b->object());
        }
    }

    // One side of the friendly screen: heading, crest, name, kit button, squad, team grid.
    void FriendlySide(SceneObject* p, bool home) {
        // Every position on a side is taken from this centre line. The away side is the home side
        // shifted by 960 units, not mirrored: both crests stand to the left of their names, at x
        // -770 and 190.
        const float cx = home ? -480.0f : 480.0f;
        platform::Text* heading =
            ui::CreateText(p, home ? "HomeHeading" : "AwayHeading", ui::kCentre, {cx, 470.0f},
                           {800.0f, 70.0f}, home ? "HOME (YOU)" : "AWAY", 44.0f)
                ->GetComponent<platform::Text>();
        heading->bold = true;
        heading->color = style::kGold;
        ImageAt(home ? uiid::kImageFriendlyHomeLogo : uiid::kImageFriendlyAwayLogo, p, ui::kCentre,
                {cx - 290.0f, 330.0f}, {170.0f, 170.0f});
        platform::Text* name =
            Label(home ? uiid::kLabelFriendlyHomeName : uiid::kLabelFriendlyAwayName, p,
                  ui::kCentre, {cx + 90.0f, 370.0f}, {560.0f, 80.0f}, 46.0f);
        name->bold = true;
        platform::Button* kit = ui::CreateButton(p, home ? "HomeKitButton" : "AwayKitButton",
                                                 ui::kCentre, {cx + 90.0f, 280.0f}, {330.0f, 76.0f},
                                                 "CHANGE KIT", style::kButtonBlue);
        // The side is copied into the operation, so one function serves both buttons. This call
        // belongs to the friendly match; the line-up screen has a separate one for tournament
        // matches.
        kit->onClick.push_back([game = &game_, home] { game->ChangeUniformColor(home); });
        platform::Text* squad =
            Label(home ? uiid::kLabelFriendlyHomeSquad : uiid::kLabelFriendlyAwaySquad, p,
                  ui::kCentre, {cx, 95.0f}, {800.0f, 250.0f}, 19.0f);
        // Aligned to the top left corner, so the list begins at the same place however many lines
        // the squad fills.
        squad->alignment = platform::TextAlign::TopLeft;
        squad->color = {0.85f, 0.9f, 0.95f, 1.0f};
        // The grid knows nothing of sides: it reports a team index, and this function passes it to
        // the home or the away choice. The number before it, 0 or 1, must match the side, or the
        // gold ring would follow the other side's team.
        TeamGrid(p, {cx, -90.0f}, home ? 0 : 1, [game = &game_, home](int team) {
            if (home)
                game->SelectQuickMatchHomeTeam(team);
            else
                game->SelectQuickMatchAwayTeam(team);
        });
    }

    void FriendlyScreen() {
        SceneObject* p = out_.panels[uiid::kFriendly];
        // Opaque: the menu backdrop's title bar must not show through the headings.
        ui::CreateStretched(p, "Shade")->AddComponent<platform::Image>()->color = style::kScreen;
        // The sides are built after the shade, since later children are drawn above earlier ones;
        // the other way round the opaque shade would cover them.
        FriendlySide(p, true);
        FriendlySide(p, false);
        BuildFriendlyKitPreviews(p);
        platform::Button* play =
            ui::CreateButton(p, "PlayFriendlyButton", ui::kCentre, {0.0f, -480.0f}, {420.0f, 96.0f},
                             "KICK OFF", style::kButtonGreen);
        // KICK OFF only calls the controller and names no panels, so closing this screen is left
        // to StartQuickMatch. BACK needs nothing from the game and is a plain panel swap.
        play->onClick.push_back([game = &game_] { game->StartQuickMatch(); });
        Wire(ui::CreateButton(p, "BackButton", ui::kCentre, {-760.0f, -480.0f}, {260.0f, 86.0f},
                              "BACK", style::kButtonGrey),
             {uiid::kFriendly}, {uiid::kModeMenu});
        filled_[uiid::kFriendly] = true;
    }

    void TeamChoice() {
        SceneObject* p = out_.panels[uiid::kTournamentTeamChoice];
        ui::CreateStretched(p, "Shade")->AddComponent<platform::Image>()->color = style::kScreen;
        platform::Text* h = ui::CreateText(p, "Heading", ui::kCentre, {0.0f, 470.0f},
                                           {1200.0f, 80.0f}, "Choose your team", 52.0f)
                                ->GetComponent<platform::Text>();
        h->bold = true;
        h->color = style::kGold;
        ImageAt(uiid::kImageTournamentTeamLogo, p, ui::kCentre, {-520.0f, 300.0f},
                {200.0f, 200.0f});
        Label(uiid::kLabelTournamentTeamName, p, ui::kCentre, {-520.0f, 150.0f}, {600.0f, 80.0f},
              46.0f)
            ->bold = true;
        platform::Text* squad = Label(uiid::kLabelTournamentSquad, p, ui::kCentre,
                                      {-520.0f, -150.0f}, {600.0f, 420.0f}, 24.0f);
        squad->alignment = platform::TextAlign::TopLeft;
        CreateKitPreview(p, true, {-260.0f, -120.0f});
        // Eight columns of 100 around x 380 put the button centres between 30 and 730, which keeps
        // the left part of the screen for the crest, the name, the squad and the kit. Grid number
        // 2 selects the tournament's block of logos.
        TeamGrid(p, {380.0f, 250.0f}, 2,
                 [game = &game_](int team) { game->SelectTournamentTeam(team); });
        filled_[uiid::kTournamentTeamChoice] = true;
    }

    // Both line-ups of a tournament match, with a kit button per side.
    void PreMatchScreen() {
        SceneObject* p = out_.panels[uiid::kPreMatch];
        ui::CreateStretched(p, "Shade")->AddComponent<platform::Image>()->color = style::kScreen;
        platform::Text* h = ui::CreateText(p, "Heading", ui::kCentre, {0.0f, 470.0f},
                                           {1200.0f, 80.0f}, "Line-ups", 52.0f)
                                ->GetComponent<platform::Text>();
        h->bold = true;
        h->color = style::kGold;
        game_.PreMatchHeading = h;
        // One pass per side, home first, with the same offsets from cx in both. Anything added
        // here appears on both sides and needs an id or a pointer of its own for each.
        for (bool home : {true, false}) {
            const float cx = home ? -480.0f : 480.0f;
            // Starts empty and is handed to the controller by pointer instead of through a label
            // id. The assignment below picks the target by side: the first pass sets
            // PreMatchHomeMark, the second PreMatchAwayMark.
            platform::Text* mark = ui::CreateText(p, home ? "HomeMark" : "AwayMark", ui::kCentre,
                                                  {cx + 90.0f, 420.0f}, {560.0f, 40.0f}, "", 28.0f)
                                       ->GetComponent<platform::Text>();
            mark->bold = true;
            mark->color = style::kGold;
            (home ? game_.PreMatchHomeMark : game_.PreMatchAwayMark) = mark;
            ImageAt(home ? uiid::kImagePreMatchHomeLogo : uiid::kImagePreMatchAwayLogo, p,
                    ui::kCentre, {cx - 290.0f, 330.0f}, {170.0f, 170.0f});
            Label(home ? uiid::kLabelPreMatchHomeName : uiid::kLabelPreMatchAwayName, p,
                  ui::kCentre, {cx + 90.0f, 370.0f}, {560.0f, 80.0f}, 46.0f)
                ->bold = true;
            platform::Button* kit = ui::CreateButton(
                p, home ? "HomeKitButton" : "AwayKitButton", ui::kCentre, {cx + 90.0f, 280.0f},
                {330.0f, 76.0f}, "CHANGE KIT", style::kButtonBlue);
            kit->onClick.push_back(
                [game = &game_, home] { game->ChangeTournamentUniformColor(home); });
            platform::Text* lineUp =
                Label(home ? uiid::kLabelPreMatchHomeLineUp : uiid::kLabelPreMatchAwayLineUp, p,
                      ui::kCentre, {cx - 80.0f, -60.0f}, {640.0f, 560.0f}, 30.0f);
            CreateKitPreview(p, home, {cx + 300.0f, 40.0f});
            lineUp->alignment = platform::TextAlign::TopLeft;
            lineUp->color = {0.85f, 0.9f, 0.95f, 1.0f};
        }
        platform::Button* play = ui::CreateButton(p, "PlayButton", ui::kCentre, {0.0f, -480.0f},
                                                  {420.0f, 96.0f}, "KICK OFF", style::kButtonGreen);
        // KICK OFF and BACK both go through the controller and not through Wire, so this screen
        // names no panel to open or close; where each of them leads is up to the controller.
        play->onClick.push_back([game = &game_] { game->PreMatchAdvance(); });
        platform::Button* back = ui::CreateButton(p, "BackButton", ui::kCentre, {-760.0f, -480.0f},
                                                  {260.0f, 86.0f}, "BACK", style::kButtonGrey);
        back->onClick.push_back([game = &game_] { game->PreMatchBack(); });
        filled_[uiid::kPreMatch] = true;
    }

    void IntroBanner() {
        SceneObject* p = out_.panels[uiid::kMatchIntro];
        // The parts below are children of the bar and placed relative to it, so the banner can be
        // moved by changing this one position. The "v" is the only text fixed here; the title and
        // both names start empty and are written by label id.
        SceneObject* bar = ui::CreateImage(p, "Banner", ui::kCentre, {0.0f, -330.0f},
                                           {1500.0f, 230.0f}, style::kPanel);
        bar->GetComponent<platform::Image>()->cornerRadius = 24.0f;
        platform::Text* kind = Label(uiid::kLabelIntroTitle, bar, {0.5f, 1.0f}, {0.0f, -40.0f},
                                     {1400.0f, 60.0f}, 38.0f);
        kind->color = style::kGold;
        ImageAt(uiid::kImageIntroHomeLogo, bar, ui::kCentre, {-640.0f, -20.0f}, {130.0f, 130.0f});
        ImageAt(uiid::kImageIntroAwayLogo, bar, ui::kCentre, {640.0f, -20.0f}, {130.0f, 130.0f});
        Label(uiid::kLabelIntroHomeName, bar, ui::kCentre, {-300.0f, -20.0f}, {560.0f, 80.0f},
              50.0f)
            ->bold = true;
        Label(uiid::kLabelIntroAwayName, bar, ui::kCentre, {300.0f, -20.0f}, {560.0f, 80.0f}, 50.0f)
            ->bold = true;
        ui::CreateText(bar, "Versus", ui::kCentre, {0.0f, -20.0f}, {80.0f, 80.0f}, "v", 44.0f);
        filled_[uiid::kMatchIntro] = true;
    }

    void ResultPanel() {
        SceneObject* p = out_.panels[uiid::kResult];
        SceneObject* card = Card(p, {1100.0f, 700.0f});
        platform::Text* title = Label(uiid::kLabelResultTitle, card, {0.5f, 1.0f}, {0.0f, -50.0f},
                                      {1000.0f, 90.0f}, 64.0f);
        title->bold = true;
        title->color = style::kGold;
        ImageAt(uiid::kImageResultHomeLogo, card, ui::kCentre, {-380.0f, 30.0f}, {170.0f, 170.0f});
        ImageAt(uiid::kImageResultAwayLogo, card, ui::kCentre, {380.0f, 30.0f}, {170.0f, 170.0f});
        // The score is two labels with a dash between them, so each side's number can be changed
        // by itself. Both begin at "0", which is what shows until the game writes a result.
        platform::Text* h = Label(uiid::kLabelResultHome, card, ui::kCentre, {-120.0f, 30.0f},
                                  {160.0f, 150.0f}, 120.0f, "0");
        h->bold = true;
        platform::Text* a = Label(uiid::kLabelResultAway, card, ui::kCentre, {120.0f, 30.0f},
                                  {160.0f, 150.0f}, 120.0f, "0");
        a->bold = true;
        ui::CreateText(card, "Dash", ui::kCentre, {0.0f, 30.0f}, {80.0f, 150.0f}, "-", 100.0f);
        // Object 3: the shoot-out score, shown only after penalties.
        SceneObject* pens =
            ui::CreateRect(card, "PenaltyScores", ui::kCentre, {0.0f, -68.0f}, {600.0f, 56.0f});
        ui::CreateText(pens, "Caption", ui::kCentre, {0.0f, 0.0f}, {260.0f, 60.0f}, "penalties",
                       30.0f);
        Label(uiid::kLabelResultHomePenalties, pens, ui::kCentre, {-200.0f, 0.0f}, {100.0f, 60.0f},
              44.0f, "0");
        Label(uiid::kLabelResultAwayPenalties, pens, ui::kCentre, {200.0f, 0.0f}, {100.0f, 60.0f},
              44.0f, "0");
        // The caption and both numbers hang below this one object, so switching it on or off
        // changes all three together.
        gui_.objects[uiid::kObjectPenaltyScores] = pens;
        // Each side's scorers under its crest, and at full time who won.
        auto* scorers = card->AddComponent<ResultScorers>();
        // Makes the text for each side and stores it in the component's field for that side. The
        // crests are at -380 and 380 and these texts at -390 and 390, so each list stands below
        // its own crest.
        for (bool home : {true, false}) {
            platform::Text* t =
                ui::CreateText(card, home ? "HomeScorers" : "AwayScorers", ui::kCentre,
                               {home ? -390.0f : 390.0f, -110.0f}, {290.0f, 110.0f}, "", 24.0f)
                    ->GetComponent<platform::Text>();
            t->alignment = platform::TextAlign::Top;
            (home ? scorers->home : scorers->away) = t;
        }
        scorers->verdict = ui::CreateText(card, "Verdict", {0.5f, 1.0f}, {0.0f, -160.0f},
                                          {1000.0f, 44.0f}, "", 34.0f)
                               ->GetComponent<platform::Text>();
        scorers->verdict->bold = true;
        // The match's figures under the score: home value, caption, away value.
        auto figures = [&](const char* name, float x, float width, bool bold) {
            // The three columns share height, font size, vertical position and top alignment, so
            // line n of each stands on one row: value, caption, value. Changing one of these for a
            // single column would pull the rows apart.
            platform::Text* t =
                ui::CreateText(card, name, ui::kCentre, {x, -150.0f}, {width, 110.0f}, "", 28.0f)
                    ->GetComponent<platform::Text>();
            t->alignment = platform::TextAlign::Top;
            t->bold = bold;
            return t;
        };
        scorers->homeFigures = figures("HomeFigures", -150.0f, 110.0f, true);
        scorers->figureCaptions = figures("FigureCaptions", 0.0f, 200.0f, false);
        scorers->figureCaptions->color = {0.75f, 0.78f, 0.82f, 1.0f};
        scorers->awayFigures = figures("AwayFigures", 150.0f, 110.0f, true);
        // Object 4: starts the second half; one press only (the controller guards it too).
        platform::Button* second =
            ui::CreateButton(card, "SecondHalfButton", {0.5f, 0.0f}, {0.0f, 45.0f},
                             {480.0f, 100.0f}, "SECOND HALF", style::kButtonGreen);
        second->onClick.push_back([game = &game_] { game->StartSecondHalf(); });
        // Hidden from the start and reached through its object id, so the result card shows no
        // button until the game switches it on.
        second->object()->SetActive(false);
        gui_.objects[uiid::kObjectSecondHalfButton] = second->object();
        filled_[uiid::kResult] = true;
    }

    void SettingsPopUp() {
        SceneObject* p = out_.panels[uiid::kSettings];
        p->AddComponent<platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.55f};  // dims the screen
        const SettingsUi settings = BuildSettingsUi(p);
        // Nothing is opened on the way back: closing the settings uncovers the main menu or the
        // pause panel, whichever was below.
        Wire(settings.back, {uiid::kSettings}, {});
        filled_[uiid::kSettings] = true;
    }

    // Panel 18: a band across the top, where the score board steps aside for it, so the
    // scorer in the middle of the picture stays in view.
    void GoalBannerPanel() {
        SceneObject* p = out_.panels[uiid::kGoalBanner];
        SceneObject* band = ui::CreateImage(p, "Band", {0.5f, 1.0f}, {0.0f, -22.0f},
                                            {980.0f, 200.0f}, style::kPanel);
        band->GetComponent<platform::Image>()->cornerRadius = 24.0f;
        // The band is there to be read, not pressed, so it must not catch presses meant for what
        // lies below it.
        band->GetComponent<platform::Image>()->raycastTarget = false;
        ui::CreateImage(band, "Edge", {0.5f, 0.0f}, {0.0f, 0.0f}, {940.0f, 5.0f}, style::kGold);
        auto text = [&](const char* name, float y, float height, float size) {
            auto* t =
                ui::CreateText(band, name, {0.5f, 1.0f}, {0.0f, y}, {940.0f, height}, "", size)
                    ->GetComponent<platform::Text>();
            // Each text is kept to one line. The three are stacked closely, so a long name that
            // wrapped would run into the text below it.
            t->wrap = false;
            return t;
        };
        auto* banner = p->AddComponent<GoalBanner>();
        banner->heading = text("Heading", -10.0f, 80.0f, 68.0f);
        banner->heading->bold = true;
        banner->heading->color = style::kGold;
        banner->scorer = text("Scorer", -92.0f, 50.0f, 38.0f);
        banner->scorer->bold = true;
        banner->score = text("Score", -142.0f, 46.0f, 30.0f);
        // The controls close for the celebration; pausing stays where it was.
        MatchControlsUi::AddPauseButton(p);
        filled_[uiid::kGoalBanner] = true;
    }

    // A screen that later work fills: a heading and a way back so nobody gets stuck.
    void Placeholder(int id) {
        // No screen function marks the overlay as filled, so the loop in Build does reach it. It
        // has to stay a bare black sheet, or a card with a BACK button would show in each
        // transition.
        if (id == uiid::kOverlay) return;
        SceneObject* p = out_.panels[id];
        SceneObject* card = Card(p, {900.0f, 400.0f});
        ui::CreateText(card, "Heading", ui::kCentre, {0.0f, 80.0f}, {860.0f, 100.0f},
                       kPanelNames[id], 56.0f);
        // The panel closes itself by its own id and leads to the main menu, whatever screen it was
        // opened from.
        Wire(MenuButton(card, "BackButton", {0.0f, -90.0f}, "BACK", style::kButtonGrey,
                        {320.0f, 100.0f}),
             {id}, {uiid::kMainMenu});
    }

    // Every id the game may index exists, even before its screen is built.
    void FillUnplaced() {
        for (int id = 0; id < uiid::kLabelCount; ++id)
            if (!gui_.labelTexts[id]) Label(id, holder_, ui::kCentre, {0, 0}, {400, 60}, 32.0f);
        for (int id = 0; id < uiid::kImageCount; ++id)
            if (!gui_.images[id])
                gui_.images[id] = ui::CreateImage(holder_, "Image" + std::to_string(id),
                                                  ui::kCentre, {0, 0}, {100, 100}, style::kWhite)
                                      ->GetComponent<platform::Image>();
        for (int id = 0; id < uiid::kButtonCount; ++id)
            if (!gui_.buttons[id])
                gui_.buttons[id] = ui::CreateButton(holder_, "Button" + std::to_string(id),
                                                    ui::kCentre, {0, 0}, {200, 80}, "");
        for (int id = 0; id < uiid::kSliderCount; ++id)
            if (!gui_.sliders[id])
                gui_.sliders[id] = ui::CreateSlider(holder_, "Slider" + std::to_string(id),
                                                    ui::kCentre, {0, 0}, {300, 30});
        for (int id = 0; id < uiid::kObjectCount; ++id)
            if (!gui_.objects[id])
                gui_.objects[id] = ui::CreateRect(holder_, "Object" + std::to_string(id),
                                                  ui::kCentre, {0, 0}, {100, 100});
    }

    platform::Scene& scene_;
    GUIManager& gui_;
    GameController& game_;
    bool cupMode_;
    // Filled step by step: the canvas first, then panels by id from MakePanel, then team buttons
    // from TeamGrid. Build returns a copy of it.
    GameSceneUi out_;
    SceneObject* holder_ = nullptr;
    // True for a panel whose screen is built. A screen function sets its entry at the end; if that
    // is forgotten, the placeholder card is added as the panel's last child and drawn over the
    // finished screen.
    bool filled_[uiid::kPanelCount] = {};
};

}  // namespace

// The builder is a temporary that ends with the return statement. The result and the lists hold
// pointers to objects of the scene, so they stay valid as long as the scene keeps those objects.
GameSceneUi BuildGameSceneUi(platform::Scene& scene, GUIManager& gui, GameController& game,
                             bool cupMode) {
    return Builder(scene, gui, game, cupMode).Build();
}

}  // namespace football
