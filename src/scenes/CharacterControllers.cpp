/*
 * Loads four animator controllers from files, checks each against the clips the game has and the
 * triggers it fires, and hands them out by character template number. A controller reaches its
 * slot only if its file loads and passes the check; the first fault met is kept as text. The
 * installed set is loaded once, on first use, and both its controllers and its error come from
 * that one load. The trigger lists serve as the requirements for the check, so a trigger newly
 * fired by the game belongs in the matching list too.
 */
#include "scenes/CharacterControllers.h"

#include "art/AnimationClips.h"
#include "platform/core/Paths.h"
#include "vocabulary/AnimationNames.h"

namespace football {
namespace {

// Keeps the controllers and the error text of the same load together, so the two accessors cannot
// disagree.
struct InstalledLoad {
    CharacterControllers controllers;
    std::string error;
};

const InstalledLoad& LoadInstalled() {
    // A function-local static runs the load on the first call only; files changed later are not
    // picked up while the program runs.
    static const InstalledLoad load = [] {
        InstalledLoad l;
        l.controllers =
            CharacterControllers::Load(CharacterControllers::DefaultDirectory(), l.error);
        return l;
    }();
    return load;
}

// The first fault of a loaded controller against the game's clips and triggers; empty if none.
std::string CheckAgainstGame(const platform::AnimatorController& c, const std::string& file,
                             const std::vector<std::string>& triggers) {
    // Clips are checked before triggers, so a file with both kinds of fault reports the clip.
    for (const platform::AnimatorState& s : c.states)
        if (!art::AnimationClips::Find(s.clip))
            return file + ": state \"" + s.name + "\": clip \"" + s.clip +
                   "\" is not one the game has";
    // Checks one way only: extra triggers in the controller pass, a missing one is a fault.
    for (const std::string& t : triggers)
        if (!c.HasTrigger(t))
            return file + ": no transition takes the trigger \"" + t + "\", which the game fires";
    return {};
}

}  // namespace

CharacterControllers CharacterControllers::Load(const std::string& dir, std::string& error) {
    CharacterControllers c;
    // Cleared first, so an empty error after the call means that all four files passed.
    error.clear();
    auto load = [&](const char* file, Controller& into, const std::vector<std::string>& triggers) {
        const std::string path = dir + "/" + file;
        auto result = platform::AnimatorController::LoadFile(path);
        std::string fault =
            result.controller ? CheckAgainstGame(*result.controller, path, triggers) : result.error;
        // A fault does not stop the remaining files. If the goalkeeper and referee files are both
        // bad, neither slot is assigned, the other two are filled, and the error names the
        // goalkeeper file, which is loaded earlier.
        if (fault.empty())
            into = result.controller;
        else if (error.empty())
            error = std::move(fault);
    };
    load(kOutfieldFile, c.outfield, FootballerTriggers());
    load(kGoalkeeperFile, c.goalkeeper, GoalkeeperTriggers());
    load(kRefereeFile, c.referee, RefereeTriggers());
    load(kMenuFigureFile, c.menuFigure, MenuFigureTriggers());
    return c;
}

std::string CharacterControllers::DefaultDirectory() {
    return platform::AssetDir() + "/animation";
}

const CharacterControllers& CharacterControllers::Installed() {
    return LoadInstalled().controllers;
}

const std::string& CharacterControllers::InstalledError() {
    return LoadInstalled().error;
}

// Templates share controllers in pairs, except 6, the one RefereeController builds its figure
// from. The result is null for an unknown index, so callers have to test it.
CharacterControllers::Controller CharacterControllers::ForTemplate(int templateIndex) const {
    switch (templateIndex) {
        case 0:
        case 1:
            return menuFigure;
        case 2:
        case 3:
            return outfield;
        case 4:
        case 5:
            return goalkeeper;
        case 6:
            return referee;
        default:
            return nullptr;
    }
}

std::vector<std::string> CharacterControllers::FootballerTriggers() {
    using namespace anim;
    std::vector<std::string> t{kIdle,
                               kRun,
                               kShoot,
                               kPass,
                               kTackle,
                               kTackled,
                               kSuffering,
                               kPerfilado,
                               kPerfilado2,
                               kPerfilado3,
                               kAbaixadoDireita,
                               kAbaixadoCentro,
                               kAbaixadoEsquerda,
                               kLevantarTaca,
                               kLateralIdle,
                               kLateralCobra};
    // Both numbered ranges include their last value, so raising a last constant makes the check
    // demand the new trigger at once.
    for (int n = kFirstCelebration; n <= kLastCelebration; ++n) t.push_back(Celebrate(n));
    for (int id = kFirstTrophyId; id <= kLastTrophyId; ++id) t.push_back(LevantarTaca(id));
    return t;
}

std::vector<std::string> CharacterControllers::GoalkeeperTriggers() {
    using namespace anim;
    // A goalkeeper's controller must take every footballer trigger as well as its own, so an
    // addition to the footballer list binds both files.
    std::vector<std::string> t = FootballerTriggers();
    for (const std::string& g :
         {kGoalkeeperIdle, kGoalkeeperJumpRight, kGoalkeeperJumpLeft, kGoalkeeperJumpUp,
          kGoalkeeperFlatten, kGoalkeeperDefends, kGoalkeeperLaunchBall})
        t.push_back(g);
    return t;
}

// These are the two triggers RefereeController sets, idle when standing and run when moving.
std::vector<std::string> CharacterControllers::RefereeTriggers() {
    return {anim::kIdle, anim::kRun};
}

std::vector<std::string> CharacterControllers::MenuFigureTriggers() {
    return {anim::kIdle, anim::kRun, anim::kPerfilado};
}

}  // namespace football
