#pragma once
// The tournament view's fixtures page: one round's fixtures and results at a time, paged with
// its previous and next buttons, opening on the round in progress. The builder makes the rows;
// this fills them from FixturesOfRound each time the page opens or turns.

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace platform

namespace football {

class GameController;
struct FixturesRound;

class FixturesPanel : public platform::ComponentOf<FixturesPanel> {
  public:
    struct Row {
        platform::SceneObject* object = nullptr;
        platform::Image* shade = nullptr;
        platform::Text* caption = nullptr;
        platform::Text* home = nullptr;
        platform::Text* away = nullptr;
        platform::Text* result = nullptr;
        platform::Image* homeLogo = nullptr;
        platform::Image* awayLogo = nullptr;
    };
    // One column of up to ten rows, and (in the cup) two columns for a group round's sixteen.
    std::vector<Row> column;
    std::vector<Row> twoColumns;
    platform::Text* title = nullptr;
    platform::Button* previous = nullptr;
    platform::Button* next = nullptr;
    GameController* game = nullptr;

    void OnEnable() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // The round in progress, or the last once the tournament is over.
    void ShowOpeningRound();
    // Shows round `round` (clamped to the tournament's rounds).
    void Show(int round);
    void Turn(int step) { Show(shown_ + step); }
    int shown() const { return shown_; }

  private:
    void Fill(const FixturesRound& page);
    int shown_ = 0;
};

}  // namespace football
