#pragma once
// The animation controllers of the four kinds of character, loaded once from
// assets/animation/: outfield footballer, goalkeeper, referee and menu figure.

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimatorController.h"

namespace football {

struct CharacterControllers {
    using Controller = std::shared_ptr<const platform::AnimatorController>;
    Controller outfield, goalkeeper, referee, menuFigure;

    // File names under the animation directory.
    static constexpr const char* kOutfieldFile = "outfield.json";
    static constexpr const char* kGoalkeeperFile = "goalkeeper.json";
    static constexpr const char* kRefereeFile = "referee.json";
    static constexpr const char* kMenuFigureFile = "menu-figure.json";

    // Loads all four from dir (the animation directory) and checks them against the game: every
    // clip a state plays must be one the art makes, and every trigger the game fires on a kind
    // of character must be offered by its controller, or the characters would play on with other
    // behaviour. On failure error names the file and the problem and the controllers that did
    // load are kept.
    static CharacterControllers Load(const std::string& dir, std::string& error);
    // The animation directory of the installed assets.
    static std::string DefaultDirectory();

    // The controllers of the run, loaded from DefaultDirectory on first use. The game refuses to
    // start when InstalledError() is not empty (a missing or broken asset).
    static const CharacterControllers& Installed();
    static const std::string& InstalledError();

    // The controller for a character template index: 0 and 1 menu figures, 2 and 3 outfield
    // footballers, 4 and 5 goalkeepers, 6 the referee; null outside 0-6.
    Controller ForTemplate(int templateIndex) const;

    // The triggers the game fires on each kind of character.
    static std::vector<std::string> FootballerTriggers();
    static std::vector<std::string> GoalkeeperTriggers();
    static std::vector<std::string> RefereeTriggers();
    static std::vector<std::string> MenuFigureTriggers();
};

}  // namespace football
