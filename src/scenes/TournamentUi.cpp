/*
 * Builds the tournament's screens as trees of images, texts and buttons under panels the caller
 * hands in by id. Everything is built up front with empty names and placeholder figures; pointers
 * to the widgets that change go into GameController's arrays, GUIManager's slots and the rows of a
 * FixturesPanel, through which they are filled later. The cup and the league views are both built
 * whatever the mode: cupMode only decides which fixtures page gets real rows and where the
 * champion notice leads. Views are built first, then their pages, and last the pages are moved
 * under their views.
 */
#include "scenes/TournamentUi.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/GameController.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "ui/ButtonPanelController.h"
#include "ui/FixturesPanel.h"
#include "ui/GUIManager.h"
#include "ui/ViewTabs.h"
#include "vocabulary/SceneNames.h"
#include "vocabulary/UiStyle.h"

namespace football {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec4;
namespace ui = platform::ui;

namespace {

// White at low opacity, so a row lightens whatever card lies beneath it instead of hiding it.
constexpr Vec4 kRowShade{1.0f, 1.0f, 1.0f, 0.06f};
constexpr Vec4 kDim{0.75f, 0.80f, 0.88f, 1.0f};
// Indexed by group number, 0 to 7: group 2 is titled "GROUP C".
const char* const kGroupNames = "ABCDEFGH";

// The crest of a slot whose team is not known yet: a faint ring.
std::shared_ptr<platform::Texture> KnobTexture() {
    // The pixels start as zeros, and the loop then writes all four channels of each one, so only
    // the alpha differs between the ring, the disc and the corners.
    constexpr int kSize = 64;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSize * kSize * 4), 0);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The half pixel measures from the pixel's middle, which keeps the ring symmetric: dx
            // runs from -31.5 at x = 0 to 31.5 at x = 63.
            const float dx = static_cast<float>(x) + 0.5f - kSize / 2.0f;
            const float dy = static_cast<float>(y) + 0.5f - kSize / 2.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            float alpha = 0.0f;
            // The order of the two tests matters: the disc's faint alpha is set first, then the
            // band from 26 to 30 overrides it. A pixel 10 from the centre ends with alpha 30 of
            // 255, one at 28 with 140, and one at 30 or beyond stays transparent.
            if (r < 30.0f) alpha = 0.12f;
            if (r >= 26.0f && r < 30.0f) alpha = 0.55f;
            std::uint8_t* px = &rgba[static_cast<std::size_t>((y * kSize + x) * 4)];
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<std::uint8_t>(alpha * 255.0f);
        }
    return platform::Texture::Create(kSize, kSize, std::move(rgba), "bracket-knob");
}

// Button operations capture the components they call: this builder is gone after the build.
class TournamentBuilder {
  public:
    // Keeps references only, so the caller's panel array, its filled flags and both controllers
    // have to outlive the builder. That holds for a builder used within a single call.
    TournamentBuilder(GUIManager& gui, GameController& game, bool cupMode,
                      const std::array<SceneObject*, uiid::kPanelCount>& panels,
                      bool (&filled)[uiid::kPanelCount])
        : gui_(gui), game_(game), cupMode_(cupMode), panels_(panels), filled_(filled) {}

    // Each step fills one panel or wires one that was built elsewhere. The view builders run
    // before their pages, so a tab can't rely on what its page holds at that time; see the click
    // operation in Tabs.
    void Build() {
        TournamentMenuButtons();
        TeamChoiceButtons();
        ReplaceQuestion();
        CupView();
        GroupTables();
        Bracket();
        // Without a cup the page is just a card with a heading, which still gives the cup view's
        // FIXTURES tab a panel to open and marks the panel as filled.
        if (cupMode_)
            FixturesPage(uiid::kCupFixtures);
        else
            CupPage(uiid::kCupFixtures, "Fixtures");
        CupPage(uiid::kCupScorers, "Scorers");
        LeagueView();
        LeagueTable();
        // In cup mode this panel gets no content and no mark in filled from here, yet it is still
        // moved under the league view below, so its entry in panels has to exist in both modes.
        if (!cupMode_) FixturesPage(uiid::kLeagueFixtures);
        Frame();
        TeamOut();
        Champion();
        // A view's pages live inside it, so closing the view (for the pre-match screen, the
        // end of the tournament or the way out) never leaves a page showing over the next one.
        // They go in after the view's own shade, which would dim them if drawn over them.
        for (int page : {uiid::kGroupTables, uiid::kCupFixtures, uiid::kCupScorers, uiid::kBracket})
            panels_[static_cast<std::size_t>(page)]->SetParent(panels_[uiid::kCupView]);
        panels_[uiid::kLeagueTable]->SetParent(panels_[uiid::kLeagueView]);
        panels_[uiid::kLeagueFixtures]->SetParent(panels_[uiid::kLeagueView]);
    }

  private:
    // The way to a panel whose content this builder owns: asking for it also sets its flag in the
    // caller's array. Panels that are merely wired, such as the tournament menu, are read from
    // panels_ directly and stay unmarked. The pointer isn't checked, so each id requested here
    // needs a panel.
    SceneObject* Panel(int id) {
        filled_[id] = true;
        return panels_[static_cast<std::size_t>(id)];
    }

    // Returns the text component, not its object, so that callers can style it or store it in a
    // controller's list in the same statement.
    platform::Text* Text(SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                         Vec2 size, const std::string& text, float fontSize) {
        return ui::CreateText(parent, name, anchor, pos, size, text, fontSize)
            ->GetComponent<platform::Text>();
    }

    platform::Text* Heading(SceneObject* parent, Vec2 pos, const std::string& text, float size) {
        platform::Text* t = Text(parent, "Heading", ui::kCentre, pos, {1400.0f, 90.0f}, text, size);
        t->bold = true;
        t->color = style::kGold;
        return t;
    }

    // The image is created white and without a picture; callers store the pointer so that a team's
    // crest can be put in later.
    platform::Image* Logo(SceneObject* parent, const std::string& name, Vec2 pos, float size) {
        return ui::CreateImage(parent, name, ui::kCentre, pos, {size, size}, style::kWhite)
            ->GetComponent<platform::Image>();
    }

    // Returns the object rather than the image, because the card serves as parent: what is put on
    // it with the centre anchor is placed relative to the card, not to the panel.
    SceneObject* Card(SceneObject* panel, Vec2 pos, Vec2 size) {
        SceneObject* box = ui::CreateImage(panel, "Card", ui::kCentre, pos, size, style::kPanel);
        box->GetComponent<platform::Image>()->cornerRadius = 24.0f;
        return box;
    }

    platform::Button* Button(SceneObject* parent, const std::string& name, Vec2 pos,
                             const std::string& text, Vec4 colour, Vec2 size = {360.0f, 96.0f}) {
        return ui::CreateButton(parent, name, ui::kCentre, pos, size, text, colour);
    }

    // A panel button: closes some panels, then opens others.
    void Wire(platform::Button* b, std::vector<int> close, std::vector<int> open) {
        // The controller sits on the button's own object and carries the two id lists, so one
        // press needs no other state. It must be a new component per button, as each button has
        // its own lists.
        auto* c = b->object()->AddComponent<ButtonPanelController>();
        c->DisablePanels = std::move(close);
        c->EnablePanels = std::move(open);
        // Appended to the list rather than replacing it, so a caller can add further operations to
        // the same button, as Tabs does.
        b->onClick.push_back([c] { c->ButtonClick(); });
    }

    // The buttons of the tournament menu (panel 9): start a new tournament or continue one.
    void TournamentMenuButtons() {
        // A local pointer is what the lambdas copy. Naming game_ inside them would capture the
        // builder instead, which no longer exists when a button is pressed.
        GameController* game = &game_;
        // This button belongs to a panel built elsewhere and is found through its slot in
        // GUIManager. An empty slot leaves it unwired without any message, so the menu has to be
        // built before this runs.
        if (platform::Button* cont = gui_.buttons[uiid::kButtonContinueTournament])
            cont->onClick.push_back([game] { game->ContinueTournament(); });
        // The new tournament button has no slot and is searched for by name, panel to card to
        // button. Each missing link turns the next pointer null and the wiring is skipped;
        // renaming an object without its constant in SceneNames.h would therefore leave a button
        // that does nothing.
        SceneObject* menu = panels_[uiid::kTournamentMenu];
        SceneObject* card = menu ? menu->FindChild(std::string(names::kMenuCard)) : nullptr;
        if (SceneObject* fresh =
                card ? card->FindChild(std::string(names::kNewTournamentButton)) : nullptr)
            if (auto* b = fresh->GetComponent<platform::Button>())
                b->onClick.push_back([game] { game->NewTournamentPopUp(); });
    }

    // The team choice is built with the other team grids; it gets its way on and back here.
    void TeamChoiceButtons() {
        SceneObject* p = panels_[uiid::kTournamentTeamChoice];
        // A missing panel is accepted here, unlike those requested through Panel: it simply gets
        // no buttons.
        if (!p) return;
        GameController* game = &game_;
        // Goes on through the same call as the menu's continue button, so both ways into a
        // tournament share one path in GameController.
        Button(p, "PlayButton", {-470.0f, -440.0f}, "PLAY", style::kButtonGreen, {420.0f, 100.0f})
            ->onClick.push_back([game] { game->ContinueTournament(); });
        Wire(Button(p, "BackButton", {-840.0f, -440.0f}, "BACK", style::kButtonGrey,
                    {200.0f, 86.0f}),
             {uiid::kTournamentTeamChoice}, {uiid::kTournamentMenu});
    }

    void ReplaceQuestion() {
        SceneObject* p = Panel(uiid::kReplaceTournament);
        SceneObject* card = Card(p, {0.0f, 0.0f}, {1000.0f, 460.0f});
        Heading(card, {0.0f, 130.0f}, "New tournament", 56.0f);
        Text(card, "Question", ui::kCentre, {0.0f, 20.0f}, {900.0f, 110.0f},
             "The tournament in progress will be lost. Start a new one?", 34.0f)
            ->color = kDim;
        GameController* game = &game_;
        // Only this answer reaches the game; the other one swaps panels and leaves the tournament
        // in progress untouched.
        Button(card, "YesButton", {-200.0f, -130.0f}, "START NEW", style::kButtonRed)
            ->onClick.push_back([game] { game->StartNewTournament(); });
        Wire(Button(card, "NoButton", {200.0f, -130.0f}, "KEEP IT", style::kButtonGrey),
             {uiid::kReplaceTournament}, {uiid::kTournamentMenu});
    }

    // The header of a tournament view: the user's crest and name, and the page tabs.
    void ViewHeader(SceneObject* p, int labelID, int imageID, const char* title) {
        // A shade over the pitch behind the tables; presses go through to the frame's buttons.
        auto* shade = ui::CreateStretched(p, "Shade")->AddComponent<platform::Image>();
        shade->color = {0.0f, 0.0f, 0.0f, 0.35f};
        shade->raycastTarget = false;
        // The bar is far wider than the screen's layout so that it reaches both edges on wide
        // displays. FixturesPage and the group tables are placed below its lower edge, so a change
        // to its offset or height means moving those too. Tabs finds it by the name "Header".
        SceneObject* bar = ui::CreateImage(p, "Header", {0.5f, 1.0f}, {0.0f, -70.0f},
                                           {4000.0f, 140.0f}, style::kPanel);
        ui::CreateImage(bar, "Edge", {0.5f, 0.0f}, {0.0f, 0.0f}, {4000.0f, 6.0f}, style::kGold);
        // The cup and the league header each register their widgets under their own ids, passed in
        // by the caller. With a shared id the view built second would replace the first one's
        // entry.
        gui_.images[static_cast<std::size_t>(imageID)] =
            Logo(bar, "TeamLogo", {-840.0f, 0.0f}, 104.0f);
        platform::Text* name =
            Text(bar, "TeamName", ui::kCentre, {-480.0f, 0.0f}, {560.0f, 90.0f}, "", 48.0f);
        name->bold = true;
        name->alignment = platform::TextAlign::Left;
        gui_.labelTexts[static_cast<std::size_t>(labelID)] = name;
        platform::Text* t =
            Text(bar, "Title", ui::kCentre, {-20.0f, 0.0f}, {320.0f, 90.0f}, title, 52.0f);
        t->bold = true;
        t->color = style::kGold;
    }

    void CupView() {
        SceneObject* p = Panel(uiid::kCupView);
        ViewHeader(p, uiid::kLabelCupTeamName, uiid::kImageCupTeamLogo, "CUP");
        // The scorers page has no tab but is in the list of pages, so pressing a tab still closes
        // it. BRACKET, for instance, closes groups, fixtures and scorers, then opens the bracket.
        Tabs(p,
             {{"GROUPS", uiid::kGroupTables},
              {"FIXTURES", uiid::kCupFixtures},
              {"BRACKET", uiid::kBracket}},
             {uiid::kGroupTables, uiid::kCupFixtures, uiid::kCupScorers, uiid::kBracket});
    }

    // The name is the label on the button and also, after "Tab", the name of its object; page is
    // the id of the panel it opens.
    struct Tab {
        const char* name;
        int page;
    };
    // The view's page tabs at the header's right end; each closes the view's other pages.
    void Tabs(SceneObject* view, std::vector<Tab> tabs, std::vector<int> pages) {
        // Needs ViewHeader to have run on the same view, since the result is used without a check.
        SceneObject* header = view->FindChild("Header");
        auto* marks = header->AddComponent<ViewTabs>();
        marks->gui = &gui_;
        // The tabs are right-aligned: the last one's centre is at 940 - 120 = 820 and each earlier
        // one lies 256 further left. Three tabs stand at 308, 564 and 820, two at 564 and 820. The
        // list must not be empty, because size() - 1 is unsigned.
        constexpr float kWidth = 240.0f, kGap = 16.0f, kRight = 940.0f;
        float x = kRight - kWidth / 2 - (kWidth + kGap) * static_cast<float>(tabs.size() - 1);
        for (const Tab& tab : tabs) {
            // Every page but the tab's own is closed, whichever is open at the time, so the tabs
            // need no record of the current page.
            std::vector<int> close;
            for (int page : pages)
                if (page != tab.page) close.push_back(page);
            platform::Button* b =
                ui::CreateButton(header, std::string("Tab") + tab.name, ui::kCentre, {x, 0.0f},
                                 {kWidth, 84.0f}, tab.name, style::kButtonBlue);
            Wire(b, close, {tab.page});
            // A button without a "Label" child is still listed, with a null text, so code that
            // goes through the marks has to allow for that.
            SceneObject* label = b->object()->FindChild("Label");
            marks->tabs.push_back({b->object()->GetComponent<platform::Image>(),
                                   label ? label->GetComponent<platform::Text>() : nullptr,
                                   tab.page});
            // A page still closing when its tab is pressed again is not enabled afresh: the
            // fixtures go back to the round in progress all the same.
            SceneObject* page = panels_[static_cast<std::size_t>(tab.page)];
            // The component is looked up at the press, not here, because the view is built before
            // FixturesPage adds the FixturesPanel. On pages that have none, such as the bracket,
            // the operation does nothing. It is queued behind the panel switch from Wire.
            b->onClick.push_back([page] {
                if (auto* fixtures = page->GetComponent<FixturesPanel>())
                    fixtures->ShowOpeningRound();
            });
            x += kWidth + kGap;
        }
    }

    // The columns of a table, left to right, with the x of each in its row.
    static constexpr const char* kColumns[8] = {"P", "W", "D", "L", "GF", "GA", "GD", "PTS"};

    // Eight tables of four, two side by side: row 4g + p is place p of group g.
    void GroupTables() {
        SceneObject* p = Panel(uiid::kGroupTables);
        // The lists are sized before anything is stored by index. The loops below write rows 0 to
        // 31, so kCupTeams may not be smaller than 32.
        const std::size_t rows = static_cast<std::size_t>(GameController::kCupTeams);
        game_.LeaderboardTeamNames.assign(rows, nullptr);
        game_.LeaderboardTeamPts.assign(rows, nullptr);
        game_.LeaderboardTeamGb.assign(rows, nullptr);
        game_.LeaderboardTeamLogo.assign(rows, nullptr);
        // One flat list, row by row: column c of a row is at row * kStatColumns + c. Readers of
        // the list have to use the same formula.
        game_.LeaderboardTeamStats.assign(rows * GameController::kStatColumns, nullptr);
        constexpr float kColumnX[8] = {-10.0f, 50.0f,  110.0f, 170.0f,
                                       235.0f, 300.0f, 365.0f, 430.0f};
        for (int g = 0; g < 8; ++g) {
            // Even groups go left and odd ones right, with a new line after each pair. Group F (g
            // = 5) lands at x 475 and y 240 - 2 * 182 = -124. Cards are 176 high, which leaves a
            // gap of 6 between lines.
            const float x = g % 2 == 0 ? -475.0f : 475.0f;
            // Between the view's header and the frame's bar, four cards high.
            const float y = 240.0f - 182.0f * static_cast<float>(g / 2);
            SceneObject* card = Card(p, {x, y}, {930.0f, 176.0f});
            platform::Text* title =
                Text(card, "Title", {0.5f, 1.0f}, {-300.0f, -4.0f}, {300.0f, 32.0f},
                     std::string("GROUP ") + kGroupNames[g], 26.0f);
            title->bold = true;
            title->color = style::kGold;
            for (int c = 0; c < 8; ++c)
                Text(card, std::string(kColumns[c]) + "Heading", {0.5f, 1.0f}, {kColumnX[c], -4.0f},
                     {64.0f, 32.0f}, kColumns[c], 20.0f)
                    ->color = kDim;
            for (int place = 0; place < 4; ++place) {
                // Second place in group C (g = 2, place = 1) is row 9. The same index serves all
                // the Leaderboard lists.
                const std::size_t row = static_cast<std::size_t>(4 * g + place);
                // The rows are 34 apart and 32 high, so the fourth needs 38 + 102 + 32 = 172 of
                // the card's 176. The green tint marks the two places that go through; it belongs
                // to the row and not to a team, so teams have to be written in ranking order.
                SceneObject* r = ui::CreateImage(
                    card, "Row" + std::to_string(place), {0.5f, 1.0f},
                    {0.0f, -38.0f - 34.0f * static_cast<float>(place)}, {910.0f, 32.0f},
                    place < 2 ? Vec4{0.1f, 0.55f, 0.25f, 0.18f} : kRowShade);
                game_.LeaderboardTeamLogo[row] = Logo(r, "Logo", {-430.0f, 0.0f}, 30.0f);
                platform::Text* name =
                    Text(r, "Name", ui::kCentre, {-230.0f, 0.0f}, {360.0f, 34.0f}, "", 23.0f);
                name->alignment = platform::TextAlign::Left;
                name->wrap = false;
                game_.LeaderboardTeamNames[row] = name;
                // Takes the headings from the left, one per stat column. GD and PTS are placed
                // separately at indices 6 and 7, so kStatColumns must not exceed 6 or two texts
                // would lie on top of each other.
                for (int c = 0; c < GameController::kStatColumns; ++c)
                    game_.LeaderboardTeamStats[row * GameController::kStatColumns +
                                               static_cast<std::size_t>(c)] =
                        Text(r, kColumns[c], ui::kCentre, {kColumnX[c], 0.0f}, {64.0f, 34.0f}, "0",
                             23.0f);
                // In the groups this list holds the goal difference. The league's list of the
                // similar name holds wins instead, so the two can't be filled by the same code.
                game_.LeaderboardTeamGb[row] =
                    Text(r, "Gd", ui::kCentre, {kColumnX[6], 0.0f}, {64.0f, 34.0f}, "0", 23.0f);
                game_.LeaderboardTeamPts[row] =
                    Text(r, "Pts", ui::kCentre, {kColumnX[7], 0.0f}, {64.0f, 34.0f}, "0", 23.0f);
                game_.LeaderboardTeamPts[row]->bold = true;
            }
        }
        // Fixed wording that describes the ranking done elsewhere; if the ranking rule changes,
        // this sentence has to change with it. It fits the strip between the last cards, which end
        // at -394, and the frame's bar at -420.
        Text(p, "TieBreak", ui::kCentre, {0.0f, -407.0f}, {1800.0f, 26.0f},
             "Ranked by points, then goal difference; teams level on both keep their draw order. "
             "The top two of each group go through.",
             20.0f)
            ->color = kDim;
    }

    // Sixteen slots by round, left to right: the round of 16 (slots 0-7), quarter-finals (8-11),
    // semi-finals (12, 13), then the final (15) above the match for third place (14).
    void Bracket() {
        SceneObject* p = Panel(uiid::kBracket);
        constexpr int kSlots = 16;
        game_.TournamentHomeTeams.assign(kSlots, nullptr);
        game_.TournamentAwayTeams.assign(kSlots, nullptr);
        game_.TournamentScores.assign(kSlots, nullptr);
        // Drawn only when no texture is set yet, so one that the game already has is kept.
        if (!game_.knobSprite.texture) game_.knobSprite.texture = KnobTexture();
        game_.TournamentHomeNames.assign(kSlots, nullptr);
        game_.TournamentAwayNames.assign(kSlots, nullptr);
        auto place = [](int s) -> Vec2 {
            // Each round's slot sits level with the middle of the two that feed it.
            if (s < 8) return {-725.0f, 230.0f - 84.0f * static_cast<float>(s)};
            // Slots 0 and 1 lie at 230 and 146, so slot 8 gets their middle, 188. Slots 8 and 9 at
            // 188 and 20 give slot 12 its 104. The spacing doubles from round to round: 84, 168,
            // 336.
            if (s < 12) return {-295.0f, 188.0f - 168.0f * static_cast<float>(s - 8)};
            if (s < 14) return {135.0f, 104.0f - 336.0f * static_cast<float>(s - 12)};
            // The last column holds two matches, so neither follows the rule of the middle:
            // between the semi-finals at 104 and -232 that would be -64, and the final goes above
            // it and the third place match below.
            if (s == 15) return {565.0f, 20.0f};
            return {565.0f, -290.0f};
        };
        // The first three captions share one line above the columns. The last two stand 70 above
        // their own slots, 20 and -290, and must move along with them.
        const struct {
            const char* text;
            float x, y;
        } captions[] = {{"ROUND OF 16", -725.0f, 300.0f},
                        {"QUARTER-FINALS", -295.0f, 300.0f},
                        {"SEMI-FINALS", 135.0f, 300.0f},
                        {"FINAL", 565.0f, 90.0f},
                        {"THIRD PLACE", 565.0f, -220.0f}};
        for (const auto& c : captions) {
            platform::Text* t =
                Text(p, c.text, ui::kCentre, {c.x, c.y}, {380.0f, 50.0f}, c.text, 28.0f);
            t->bold = true;
            t->color = style::kGold;
        }
        for (int s = 0; s < kSlots; ++s) {
            const bool final = s == 15;
            // Home above away, each crest with its name; the score (and a shoot-out under
            // it) on the right.
            SceneObject* slot = ui::CreateImage(p, "Slot" + std::to_string(s), ui::kCentre,
                                                place(s), {410.0f, 76.0f}, style::kPanel);
            auto* box = slot->GetComponent<platform::Image>();
            box->cornerRadius = 16.0f;
            if (final) box->color = {0.30f, 0.24f, 0.05f, 0.95f};
            const std::size_t i = static_cast<std::size_t>(s);
            // The conditional picks the list itself, not a copy, so the pointer is stored in the
            // game's own home or away list. The parts don't overlap across the slot: crest from
            // -196 to -164, name from -160 to 80, score from 84 to 200.
            for (bool home : {true, false}) {
                const float y = home ? 18.0f : -18.0f;
                (home ? game_.TournamentHomeTeams : game_.TournamentAwayTeams)[i] =
                    Logo(slot, home ? "Home" : "Away", {-180.0f, y}, 32.0f);
                platform::Text* name = Text(slot, home ? "HomeName" : "AwayName", ui::kCentre,
                                            {-40.0f, y}, {240.0f, 34.0f}, "", 20.0f);
                name->alignment = platform::TextAlign::Left;
                name->wrap = false;
                (home ? game_.TournamentHomeNames : game_.TournamentAwayNames)[i] = name;
            }
            // The dots are what a slot shows until a score is written into it.
            platform::Text* score =
                Text(slot, "Score", ui::kCentre, {142.0f, 0.0f}, {116.0f, 72.0f}, ". - .", 22.0f);
            score->bold = true;
            game_.TournamentScores[i] = score;
        }
    }

    // One round's fixtures: the round's name between its previous and next buttons, then a row
    // per fixture (home side, result, away side). A cup's group round lays its sixteen out in
    // two columns of four groups; every other round takes one column of up to ten rows.
    void FixturesPage(int id) {
        SceneObject* p = Panel(id);
        // The page component holds the state of the view, such as its rows, title and turn
        // buttons, and the game it reads from. Everything made below is handed to it, and it has
        // to be complete before the page is first shown.
        auto* page = p->AddComponent<FixturesPanel>();
        page->game = &game_;
        // Under the view's header (its lower edge at y 330), above the frame's bar (at -420).
        SceneObject* bar = ui::CreateImage(p, "RoundBar", ui::kCentre, {0.0f, 280.0f},
                                           {1500.0f, 80.0f}, style::kPanel);
        bar->GetComponent<platform::Image>()->cornerRadius = 20.0f;
        page->title =
            Text(bar, "RoundTitle", ui::kCentre, {0.0f, 0.0f}, {760.0f, 70.0f}, "", 40.0f);
        page->title->bold = true;
        page->title->color = style::kGold;
        // The buttons capture this pointer to the component, which lives on the panel, and both
        // call the same Turn with a step of -1 or 1.
        FixturesPanel* turn = page;
        page->previous = Button(bar, "PreviousRoundButton", {-590.0f, 0.0f}, "< PREVIOUS",
                                style::kButtonBlue, {300.0f, 68.0f});
        page->previous->onClick.push_back([turn] { turn->Turn(-1); });
        page->next = Button(bar, "NextRoundButton", {590.0f, 0.0f}, "NEXT >", style::kButtonBlue,
                            {300.0f, 68.0f});
        page->next->onClick.push_back([turn] { turn->Turn(1); });

        // Centre of the first row. The round bar ends at 240 and a 54-high row here starts at 222.
        // Ten rows 60 apart put the last centre at -345 and its lower edge at -372, clear of the
        // frame's bar.
        constexpr float kTop = 195.0f;
        for (int i = 0; i < TournamentRules::kLeagueFixturesPerRound; ++i)
            page->column.push_back(FixtureRow(p, "Row" + std::to_string(i),
                                              {0.0f, kTop - 60.0f * static_cast<float>(i)},
                                              {1400.0f, 54.0f}, 30.0f, 150.0f, 230.0f));
        // A league page ends here with twoColumns empty. On a cup page both sets of rows cover the
        // same area, so only one set may be visible at a time.
        if (!cupMode_) return;
        // Groups A to D on the left, E to H on the right, a gap after each group's pair. No
        // shoot-outs in the groups, so the result column is narrow and the names get the room.
        for (int i = 0; i < 16; ++i) {
            // Fixtures come in pairs by group, so i / 2 is the group and inColumn / 2 the number
            // of gaps above. For i = 11, the second fixture of group F: inColumn is 3, x is 470
            // and y is 195 - 198 - 16 = -19.
            const int inColumn = i % 8;
            const float x = i < 8 ? -470.0f : 470.0f;
            const float y = kTop - 66.0f * static_cast<float>(inColumn) -
                            16.0f * static_cast<float>(inColumn / 2);
            page->twoColumns.push_back(FixtureRow(p, "GroupRow" + std::to_string(i), {x, y},
                                                  {920.0f, 56.0f}, 28.0f, 120.0f, 110.0f));
        }
    }

    // A fixture's row: a caption at the left end ("GROUP A", "FINAL"), then the home side's
    // name and crest, the result, the away side's crest and name.
    FixturesPanel::Row FixtureRow(SceneObject* p, const std::string& name, Vec2 pos, Vec2 size,
                                  float fontSize, float captionWidth, float resultWidth) {
        // Works outwards from the result: the caption takes a fixed strip on the left, and the
        // crests and then the names are mirrored around the middle of what remains. The returned
        // row only carries pointers to the objects created under p.
        FixturesPanel::Row row;
        const float width = size.x, height = size.y;
        row.object = ui::CreateImage(p, name, ui::kCentre, pos, size, style::kPanel);
        row.shade = row.object->GetComponent<platform::Image>();
        row.shade->cornerRadius = 14.0f;
        const float left = -width / 2.0f;
        // In a league row (1400 wide, caption 150) the usable span runs from -540 to 686, so its
        // centre is 73 and not the row's own 0.
        const float start = left + captionWidth + 10.0f, end = width / 2.0f - 14.0f;
        const float centre = (start + end) / 2.0f;
        const float crest = fontSize * 1.35f;
        // Half of the span beside the result, less the crest and two gaps of 8. In the league row:
        // (1226 - 230) / 2 - 40.5 - 16 = 441.5. The result and caption widths passed in thus
        // decide how much room the names get.
        const float nameWidth = (end - start - resultWidth) / 2.0f - crest - 16.0f;
        row.caption =
            Text(row.object, "Caption", ui::kCentre, {left + 10.0f + captionWidth / 2.0f, 0.0f},
                 {captionWidth, height}, "", fontSize * 0.7f);
        row.caption->bold = true;
        row.caption->color = style::kGold;
        row.caption->alignment = platform::TextAlign::Left;
        row.caption->wrap = false;
        row.result = Text(row.object, "Result", ui::kCentre, {centre, 0.0f}, {resultWidth, height},
                          "v", fontSize);
        row.result->wrap = false;
        // Distance from the centre to a crest's middle: half the result, a gap of 8, half the
        // crest. The league row gives 115 + 8 + 20.25 = 143.25. The same 8 is counted in
        // nameWidth, so the two have to be changed together.
        const float crestX = resultWidth / 2.0f + 8.0f + crest / 2.0f;
        row.homeLogo = Logo(row.object, "HomeLogo", {centre - crestX, 0.0f}, crest);
        row.awayLogo = Logo(row.object, "AwayLogo", {centre + crestX, 0.0f}, crest);
        // Continues outwards by the second gap to the name's middle, 392.25 in the league row. The
        // home name then begins at 73 - 392.25 - 220.75 = -540, exactly at start, and the away
        // name ends at end.
        const float nameX = crestX + crest / 2.0f + 8.0f + nameWidth / 2.0f;
        row.home = Text(row.object, "HomeName", ui::kCentre, {centre - nameX, 0.0f},
                        {nameWidth, height}, "", fontSize);
        // The home name is right-aligned and the away name left-aligned, so short names sit next
        // to their crests instead of drifting to the row's ends.
        row.home->alignment = platform::TextAlign::Right;
        row.away = Text(row.object, "AwayName", ui::kCentre, {centre + nameX, 0.0f},
                        {nameWidth, height}, "", fontSize);
        row.away->alignment = platform::TextAlign::Left;
        for (platform::Text* t : {row.home, row.away}) t->wrap = false;
        return row;
    }

    // Pages the view's own buttons may open: a heading over the view's background.
    void CupPage(int id, const char* title) {
        SceneObject* p = Panel(id);
        Heading(Card(p, {0.0f, -20.0f}, {1200.0f, 300.0f}), {0.0f, 0.0f}, title, 52.0f);
    }

    void LeagueView() {
        SceneObject* p = Panel(uiid::kLeagueView);
        ViewHeader(p, uiid::kLabelLeagueTeamName, uiid::kImageLeagueTeamLogo, "LEAGUE");
        // Here the tabs cover every page of the view, so the two lists name the same ids.
        Tabs(p, {{"TABLE", uiid::kLeagueTable}, {"FIXTURES", uiid::kLeagueFixtures}},
             {uiid::kLeagueTable, uiid::kLeagueFixtures});
    }

    // Twenty rows: place, crest, name, P W D L GF GA GD PTS.
    void LeagueTable() {
        SceneObject* p = Panel(uiid::kLeagueTable);
        // Unlike the group tables, the loop runs over this count itself, so the lists and the rows
        // agree. The card's height is set for twenty: the last row starts 56 + 19 * 32 = 664 down
        // and ends at 694 of 750, leaving room for the tie-break line.
        const std::size_t rows = static_cast<std::size_t>(GameController::kLeagueTeams);
        game_.RRLeaderboardTeamNames.assign(rows, nullptr);
        game_.RRLeaderboardTeamPts.assign(rows, nullptr);
        game_.RRLeaderboardTeamGb.assign(rows, nullptr);
        game_.RRLeaderboardTeamLogo.assign(rows, nullptr);
        game_.RRLeaderboardTeamStats.assign(rows * GameController::kStatColumns, nullptr);
        constexpr float kColumnX[8] = {40.0f,  110.0f, 180.0f, 250.0f,
                                       320.0f, 390.0f, 460.0f, 530.0f};
        // Which stat list entry each column shows: W is RRLeaderboardTeamGb, PTS its own list.
        constexpr int kStat[8] = {0, -1, 1, 2, 3, 4, 5, -1};
        SceneObject* card = Card(p, {0.0f, -45.0f}, {1160.0f, 750.0f});
        for (int c = 0; c < 8; ++c)
            Text(card, std::string(kColumns[c]) + "Heading", {0.5f, 1.0f}, {kColumnX[c], -25.0f},
                 {70.0f, 36.0f}, kColumns[c], 22.0f)
                ->color = kDim;
        for (std::size_t i = 0; i < rows; ++i) {
            const float y = -56.0f - 32.0f * static_cast<float>(i);
            // The leader's row is gold and odd rows are shaded. The even ones get a fully
            // transparent image, which is still needed as the parent of the row's texts.
            SceneObject* r = ui::CreateImage(
                card, "Row" + std::to_string(i), {0.5f, 1.0f}, {0.0f, y}, {1120.0f, 30.0f},
                i == 0 ? Vec4{1.0f, 0.8f, 0.2f, 0.16f} : (i % 2 ? kRowShade : Vec4{0, 0, 0, 0}));
            // The number belongs to the row and is never rewritten by this builder, so the teams
            // are to be filled in from first place down.
            Text(r, "Place", ui::kCentre, {-530.0f, 0.0f}, {50.0f, 31.0f}, std::to_string(i + 1),
                 22.0f)
                ->color = kDim;
            game_.RRLeaderboardTeamLogo[i] = Logo(r, "Logo", {-475.0f, 0.0f}, 28.0f);
            platform::Text* name =
                Text(r, "Name", ui::kCentre, {-235.0f, 0.0f}, {420.0f, 31.0f}, "", 22.0f);
            name->alignment = platform::TextAlign::Left;
            name->wrap = false;
            game_.RRLeaderboardTeamNames[i] = name;
            for (int c = 0; c < 8; ++c) {
                platform::Text* t = Text(r, kColumns[c], ui::kCentre, {kColumnX[c], 0.0f},
                                         {70.0f, 31.0f}, "0", 22.0f);
                // A column with a stat index goes into the flat list: GA (c = 5) of row 3 is
                // stored at 3 * kStatColumns + 4. That takes kStatColumns of at least 6, as GD
                // uses index 5. The two columns marked -1 go to lists of their own, W to
                // RRLeaderboardTeamGb and PTS to RRLeaderboardTeamPts.
                if (kStat[c] >= 0)
                    game_.RRLeaderboardTeamStats[i * GameController::kStatColumns +
                                                 static_cast<std::size_t>(kStat[c])] = t;
                else if (c == 1)
                    game_.RRLeaderboardTeamGb[i] = t;
                else
                    (game_.RRLeaderboardTeamPts[i] = t)->bold = true;
            }
        }
        // The league's rule differs from the one under the group tables, goal difference playing
        // no part, so the two sentences must not be merged.
        Text(card, "TieBreak", {0.5f, 0.0f}, {0.0f, 6.0f}, {1120.0f, 30.0f},
             "Ranked by points, then fewer wins (more draws rank higher), then team number.", 21.0f)
            ->color = kDim;
    }

    // Shown with either view: the next match and the way out.
    void Frame() {
        // A panel of its own rather than part of a view, so one pair of buttons serves cup and
        // league alike. It has to be opened and closed separately from them.
        SceneObject* p = Panel(uiid::kTournamentFrame);
        // Pages keep clear of this bar's upper edge at -420; a taller bar would cover the last
        // rows of the tables.
        SceneObject* bar = ui::CreateImage(p, "Bar", {0.5f, 0.0f}, {0.0f, 0.0f}, {4000.0f, 120.0f},
                                           {0.02f, 0.05f, 0.08f, 0.85f});
        GameController* game = &game_;
        ui::CreateButton(bar, "PlayButton", ui::kCentre, {0.0f, 0.0f}, {440.0f, 96.0f},
                         "PLAY MATCH", style::kButtonGreen)
            ->onClick.push_back([game] { game->StartTournamentMatch(); });
        ui::CreateButton(bar, "ExitButton", ui::kCentre, {-760.0f, 0.0f}, {260.0f, 86.0f}, "EXIT",
                         style::kButtonGrey)
            ->onClick.push_back([game] { game->ExitTournament(); });
    }

    void TeamOut() {
        SceneObject* p = Panel(uiid::kTeamOut);
        SceneObject* card = Card(p, {0.0f, 0.0f}, {1000.0f, 440.0f});
        Heading(card, {0.0f, 120.0f}, "Knocked out", 60.0f);
        Text(card, "Notice", ui::kCentre, {0.0f, 10.0f}, {900.0f, 110.0f},
             "Your team is out of the cup. The remaining matches have been played.", 34.0f)
            ->color = kDim;
        // The bracket is a child of the cup view, so the view has to be opened with it. The view's
        // other pages are closed too, since one left open from before would otherwise show
        // together with the bracket.
        Wire(Button(card, "BracketButton", {0.0f, -130.0f}, "SEE THE BRACKET", style::kButtonBlue,
                    {460.0f, 96.0f}),
             {uiid::kTeamOut, uiid::kGroupTables, uiid::kCupFixtures, uiid::kCupScorers},
             {uiid::kCupView, uiid::kBracket});
    }

    void Champion() {
        SceneObject* p = Panel(uiid::kChampion);
        SceneObject* card = Card(p, {0.0f, 0.0f}, {900.0f, 640.0f});
        Heading(card, {0.0f, 230.0f}, "Champion", 64.0f);
        // The crest is reached through GUIManager's image slot but the name through
        // GameController, so announcing a champion means filling both.
        gui_.images[uiid::kImageChampionLogo] = Logo(card, "ChampionLogo", {0.0f, 50.0f}, 220.0f);
        platform::Text* name =
            Text(card, "ChampionName", ui::kCentre, {0.0f, -100.0f}, {840.0f, 70.0f}, "", 48.0f);
        name->bold = true;
        game_.ChampionName = name;
        // The notice is shared by both tournaments; the mode picks the view and the page on which
        // the finished tournament is shown: the bracket for a cup, the table for a league.
        const int view = cupMode_ ? uiid::kCupView : uiid::kLeagueView;
        const int page = cupMode_ ? uiid::kBracket : uiid::kLeagueTable;
        // One page at a time: whichever page was open when the view closed goes.
        std::vector<int> close = {uiid::kChampion};
        if (cupMode_)
            for (int other : {uiid::kGroupTables, uiid::kCupFixtures, uiid::kCupScorers})
                close.push_back(other);
        else
            close.push_back(uiid::kLeagueFixtures);
        Wire(Button(card, "TablesButton", {-200.0f, -220.0f}, "TABLES", style::kButtonBlue),
             std::move(close), {view, page});
        GameController* game = &game_;
        GUIManager* gui = &gui_;
        Button(card, "MenuButton", {200.0f, -220.0f}, "MAIN MENU", style::kButtonGrey)
            ->onClick.push_back([game, gui] {
                // The notice closes itself before the exit. The frame's EXIT button calls the same
                // ExitTournament without closing any panel of its own.
                gui->DisablePanel(uiid::kChampion);
                game->ExitTournament();
            });
    }

    // References to the caller's objects; nothing here is owned. filled_ refers to the caller's
    // own array, so a flag set in Panel is seen there at once.
    GUIManager& gui_;
    GameController& game_;
    bool cupMode_;
    const std::array<SceneObject*, uiid::kPanelCount>& panels_;
    bool (&filled_)[uiid::kPanelCount];
};

}  // namespace

// The builder is a temporary that is gone when this returns; what remains are the scene objects
// and the pointers stored in gui and game. Call it once the tournament menu and the team choice
// have been built, because their buttons are looked up here and skipped if absent.
void BuildTournamentUi(GUIManager& gui, GameController& game, bool cupMode,
                       const std::array<SceneObject*, uiid::kPanelCount>& panels,
                       bool (&filled)[uiid::kPanelCount]) {
    TournamentBuilder(gui, game, cupMode, panels, filled).Build();
}

}  // namespace football
