/*
 * Shows one tournament round as rows of home side, away side and result. Show asks the game for
 * the page, remembers its round for Turn, has Fill write it into the rows, and then sets the
 * paging buttons. The rows are reused from page to page, so Fill rewrites or hides what the
 * previous page left. Nothing is shown until game is set.
 */
#include "ui/FixturesPanel.h"

#include <string>

#include "game/FixturesPage.h"
#include "game/GameController.h"
#include "game/TeamDataObject.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "vocabulary/UiStyle.h"

namespace football {

namespace {

// The match PLAY MATCH starts is lit in the green of that button.
constexpr platform::Vec4 kNextRow{0.07f, 0.42f, 0.19f, 0.95f};
constexpr platform::Vec4 kFromText{0.62f, 0.67f, 0.75f, 1.0f};

// Shows the team's name and logo when the id is a valid index. Otherwise the name place carries
// `from` in a greyer colour and the logo is hidden.
void SetSide(platform::Text* name, platform::Image* logo, const GameController& game, int team,
             const std::string& from, bool bold) {
    // An undecided side is no fault: no lookup (and no log line) for it.
    const bool known = team >= 0 && team < static_cast<int>(game.TeamDataObjects.size());
    const TeamDataObject* t =
        known ? game.TeamDataObjects[static_cast<std::size_t>(team)] : nullptr;
    if (name) {
        name->text = t ? t->TeamName : from;
        name->bold = bold;
        name->color = t ? style::kWhite : kFromText;
    }
    if (logo) {
        logo->sprite = t ? t->TeamLogo : platform::Sprite{};
        logo->object()->SetActive(t != nullptr);
    }
}

}  // namespace

void FixturesPanel::OnEnable() {
    ShowOpeningRound();
}

void FixturesPanel::ShowOpeningRound() {
    if (game) Show(FixturesOpeningRound(game->Rules()));
}

void FixturesPanel::Show(int round) {
    if (!game) return;
    const FixturesRound page = FixturesOfRound(game->Rules(), round, game->TournamentTeamID);
    // Taken from the page and not from the argument, so a request past either end leaves shown_ on
    // a real round and the next Turn steps from there.
    shown_ = page.round;
    Fill(page);
    if (previous) previous->SetInteractable(shown_ > 0);
    // Rounds count from 0: with 38 rounds, round 37 is the last and the next button goes dead.
    if (next) next->SetInteractable(shown_ + 1 < game->Rules().RoundCount());
}

void FixturesPanel::Fill(const FixturesRound& page) {
    if (title) title->text = page.title;
    // A group round's sixteen fixtures need both columns; every other round fits in one.
    const bool wide = page.lines.size() > column.size() && !twoColumns.empty();
    std::vector<Row>& used = wide ? twoColumns : column;
    // Hides the layout not in use, or its rows from an earlier page would stay up beside the new
    // ones.
    for (Row& r : wide ? column : twoColumns)
        if (r.object) r.object->SetActive(false);
    for (std::size_t i = 0; i < used.size(); ++i) {
        Row& r = used[i];
        if (!r.object) continue;
        r.object->SetActive(i < page.lines.size());
        // Rows past the last line are hidden above and need no content.
        if (i >= page.lines.size()) continue;
        const FixtureLine& line = page.lines[i];
        // Set either way, because the row may still have the highlight from another page.
        if (r.shade) r.shade->color = line.next ? kNextRow : style::kPanel;
        if (r.caption) r.caption->text = line.caption;
        SetSide(r.home, r.homeLogo, *game, line.homeID, line.homeFrom, line.mine);
        SetSide(r.away, r.awayLogo, *game, line.awayID, line.awayFrom, line.mine);
        if (r.result) {
            r.result->text = line.result;
            r.result->bold = line.mine;
        }
    }
}

// The rows hold plain pointers into the scene, so a cloned panel must have each one redirected, or
// it would write into the rows of the panel it was copied from.
void FixturesPanel::RemapReferences(const platform::CloneMap& map) {
    for (std::vector<Row>* rows : {&column, &twoColumns})
        for (Row& r : *rows) {
            map.Remap(r.object);
            map.Remap(r.shade);
            map.Remap(r.caption);
            map.Remap(r.home);
            map.Remap(r.away);
            map.Remap(r.result);
            map.Remap(r.homeLogo);
            map.Remap(r.awayLogo);
        }
    map.Remap(title);
    map.Remap(previous);
    map.Remap(next);
}

}  // namespace football
