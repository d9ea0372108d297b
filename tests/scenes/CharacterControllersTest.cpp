/*
 * Tests the animator controllers that are loaded from the shipped animation directory. The first
 * tests compare the loaded data with the triggers, clips and template numbers the game uses,
 * looking up states through a shared helper that follows a trigger out of the default state. One
 * test plays a shot in a small engine to time it frame by frame. The last one damages a temporary
 * copy of the directory and checks that the loader's error names the file and its problem.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "scenes/CharacterControllers.h"
#include "vocabulary/AnimationNames.h"

using namespace football;

namespace {

// The list is kept by hand: a trigger left out here is not checked against the controllers. The
// celebration and trophy ranges include both ends.
std::vector<std::string> FootballerTriggers() {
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
    for (int n = kFirstCelebration; n <= kLastCelebration; ++n) t.push_back(Celebrate(n));
    for (int id = kFirstTrophyId; id <= kLastTrophyId; ++id) t.push_back(LevantarTaca(id));
    return t;
}

// The goalkeeper's controller must answer the whole outfield list as well as his own triggers.
std::vector<std::string> GoalkeeperTriggers() {
    using namespace anim;
    std::vector<std::string> t = FootballerTriggers();
    for (const std::string& g :
         {kGoalkeeperIdle, kGoalkeeperJumpRight, kGoalkeeperJumpLeft, kGoalkeeperJumpUp,
          kGoalkeeperFlatten, kGoalkeeperDefends, kGoalkeeperLaunchBall})
        t.push_back(g);
    return t;
}

// An ASSERT cannot be used in a function that returns a value, so a failed load is only recorded
// here; callers assert the pointers they need before following them.
CharacterControllers LoadAll() {
    std::string error;
    CharacterControllers c =
        CharacterControllers::Load(CharacterControllers::DefaultDirectory(), error);
    EXPECT_EQ(error, "");
    return c;
}

// The state a trigger leads to from the default state.
const platform::AnimatorState* Target(const platform::AnimatorController& c,
                                      const std::string& trigger) {
    // The first match in list order wins, and its target is an index into the states.
    for (const auto& t : c.transitions)
        if (t.trigger == trigger && t.AppliesFrom(c.defaultState))
            return &c.states[std::size_t(t.to)];
    return nullptr;
}

TEST(CharacterControllers, EveryControllerOffersEveryTriggerTheGameFiresOnItsKind) {
    const CharacterControllers c = LoadAll();
    // This must stop the test on a null pointer, because the table below binds references to the
    // controllers.
    ASSERT_TRUE(c.outfield && c.goalkeeper && c.referee && c.menuFigure);
    struct Kind {
        const platform::AnimatorController& controller;
        std::vector<std::string> triggers;
    };
    const Kind kinds[] = {{*c.outfield, FootballerTriggers()},
                          {*c.goalkeeper, GoalkeeperTriggers()},
                          {*c.referee, {anim::kIdle, anim::kRun}},
                          {*c.menuFigure, {anim::kIdle, anim::kRun, anim::kPerfilado}}};
    for (const Kind& k : kinds)
        for (const std::string& trigger : k.triggers) {
            // Knowing the trigger is not enough: the second check wants a transition that takes it
            // from the default state.
            EXPECT_TRUE(k.controller.HasTrigger(trigger)) << k.controller.name << ": " << trigger;
            EXPECT_NE(Target(k.controller, trigger), nullptr)
                << k.controller.name << ": " << trigger;
        }
}

TEST(CharacterControllers, KicksAndDivesPlayTheClipsTheLogicReadsForAboutHalfASecond) {
    const CharacterControllers c = LoadAll();
    ASSERT_TRUE(c.outfield && c.goalkeeper);
    for (const auto* ctrl : {c.outfield.get(), c.goalkeeper.get()}) {
        for (const auto& [trigger, clip] :
             {std::pair{anim::kShoot, anim::kClipShot}, std::pair{anim::kPass, anim::kClipPass}}) {
            const platform::AnimatorState* s = Target(*ctrl, trigger);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->clip, clip);
            // Length divided by speed is the time on screen: a clip of 1 s at speed 2 lasts 0.5 s.
            EXPECT_GE(s->length / s->speed, 0.4f);
            EXPECT_LE(s->length / s->speed, 0.6f);
            EXPECT_FALSE(s->loop);
            EXPECT_GE(s->exit, 0);  // it ends, so the footballer plays on
        }
    }
    EXPECT_EQ(Target(*c.goalkeeper, anim::kGoalkeeperJumpRight)->clip, anim::kClipDiveRight);
    EXPECT_EQ(Target(*c.goalkeeper, anim::kGoalkeeperJumpLeft)->clip, anim::kClipDiveLeft);
}

TEST(CharacterControllers, TemplatesGetTheControllerOfTheirKind) {
    // Pointers are compared, so both templates of a pair must share one controller object. Numbers
    // outside 0 to 6 give null.
    const CharacterControllers c = LoadAll();
    EXPECT_EQ(c.ForTemplate(0), c.menuFigure);
    EXPECT_EQ(c.ForTemplate(1), c.menuFigure);
    EXPECT_EQ(c.ForTemplate(2), c.outfield);
    EXPECT_EQ(c.ForTemplate(3), c.outfield);
    EXPECT_EQ(c.ForTemplate(4), c.goalkeeper);
    EXPECT_EQ(c.ForTemplate(5), c.goalkeeper);
    EXPECT_EQ(c.ForTemplate(6), c.referee);
    EXPECT_EQ(c.ForTemplate(7), nullptr);
    EXPECT_EQ(c.ForTemplate(-1), nullptr);
}

// A running footballer shoots: the frame step keeps firing "run" (resetting "idle") while the
// ball is struck, yet the shot holds him for its half second, then he runs on.
TEST(CharacterControllers, ShotHoldsARunningFootballerThenHeRunsOn) {
    const CharacterControllers c = LoadAll();
    ASSERT_TRUE(c.outfield);
    platform::Engine engine(1);
    platform::Animator* a = nullptr;
    // The animator pointer stays null until LoadScene runs this builder, and the scene owns the
    // object.
    engine.RegisterScene(0, "S", [&](platform::Scene& s) {
        a = s.CreateObject("Model")->AddComponent<platform::Animator>(c.outfield);
    });
    engine.LoadScene(0);
    auto frame = [&](bool running) {
        if (running) {
            a->ResetTrigger(anim::kIdle);
            a->SetTrigger(anim::kRun);
        }
        engine.Frame(1.0 / 60);
    };
    for (int i = 0; i < 10; ++i) frame(true);
    EXPECT_EQ(a->CurrentStateName(), "Run");
    a->SetTrigger(anim::kShoot);
    // Run is fired in the same frame as the shot, and the shot has to win. That frame already
    // shows the kick, so the count starts at 1.
    frame(true);
    int held = 1;
    // The limit of 120 frames ends the loop if the clip never finishes.
    while (a->IsPlaying(anim::kClipShot) && held < 120) {
        frame(false);  // no movement while the kick plays
        ++held;
    }
    EXPECT_EQ(held, 30);  // half a second at 60 frames per second
    frame(true);
    EXPECT_EQ(a->CurrentStateName(), "Run");
}

}  // namespace

namespace {

// A copy of the shipped animation directory with one file replaced (or removed, when text is
// empty), for the loader's table of damaged assets.
struct DamagedAssets {
    // The process id keeps test programs running side by side apart. Within one process the path
    // is the same each time, so only one of these may exist at once.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("football-animation-" + std::to_string(::getpid()));
    DamagedAssets(const std::string& file, const std::string& text) {
        // Clears what an interrupted run may have left, since the copy fails on files that already
        // exist.
        std::filesystem::remove_all(dir);
        std::filesystem::copy(CharacterControllers::DefaultDirectory(), dir);
        std::filesystem::remove(dir / file);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the loader reads it.
        if (!text.empty()) std::ofstream(dir / file) << text;
    }
    ~DamagedAssets() { std::filesystem::remove_all(dir); }
    std::string path(const std::string& file) const { return (dir / file).string(); }
};

// An unreadable file gives an empty string, which Replaced then reports because it cannot find its
// text.
std::string ReadAsset(const std::string& file) {
    std::ifstream in(CharacterControllers::DefaultDirectory() + "/" + file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // Only the first occurrence is replaced. The check catches an asset whose wording or spacing
    // has changed, which would otherwise be written back undamaged.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(CharacterControllers, AMissingOrBrokenAssetIsNamedWithItsProblem) {
    const std::string outfield = ReadAsset(CharacterControllers::kOutfieldFile);
    const std::string referee = ReadAsset(CharacterControllers::kRefereeFile);
    struct Case {
        std::string file, text;  // empty text: the file is missing
        std::string problem;     // after "<path>: "
    };
    // Half of the outfield text breaks the JSON, while the next two cases stay valid JSON but name
    // an unknown clip or lose a trigger. The referee case works only while a single transition
    // takes "run", as just the first is renamed. In the last, 1e400 is beyond the range of a
    // double.
    const Case cases[] = {
        {CharacterControllers::kGoalkeeperFile, "", "cannot be read (No such file or directory)"},
        {CharacterControllers::kOutfieldFile, outfield.substr(0, outfield.size() / 2),
         "not valid JSON"},
        {CharacterControllers::kOutfieldFile,
         Replaced(outfield, "\"clip\": \"Chute\"", "\"clip\": \"Chute 9\""),
         "state \"Chute\": clip \"Chute 9\" is not one the game has"},
        {CharacterControllers::kRefereeFile,
         Replaced(referee, "\"trigger\": \"run\"", "\"trigger\": \"walk\""),
         "no transition takes the trigger \"run\", which the game fires"},
        {CharacterControllers::kMenuFigureFile, "{\"name\": \"m\", \"length\": 1e400}",
         "not a usable controller"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + ": " + c.problem);
        const DamagedAssets assets(c.file, c.text);
        std::string error;
        const CharacterControllers loaded = CharacterControllers::Load(assets.dir.string(), error);
        // Searching backwards from position 0 tests for a prefix, so the loader may add details
        // after the expected problem.
        EXPECT_EQ(error.rfind(assets.path(c.file) + ": " + c.problem, 0), 0u) << error;
    }
    // The shipped assets are sound, so the game starts.
    EXPECT_EQ(CharacterControllers::InstalledError(), "");
}

}  // namespace
