// The difficulty setting: saved with the other settings, chosen for one run from the command
// line without being saved, and cycled on the settings panel, which says what each level changes.
#include <gtest/gtest.h>

#include "../platform/TempDir.h"
#include "app/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/GameSettings.h"
#include "ui/SettingsPanel.h"

namespace football {
namespace {

// Pointing the settings at the same directory again stands for a restart, because the values are
// then read back from the file. Hard survives that step, while Easy, set for the run, does not.
TEST(DifficultySetting, IsSavedAndACommandLineChoiceIsForTheRunOnly) {
    platform::testutil::TempDir dir;
    GameSettings::UseDirectory(dir.str());
    EXPECT_EQ(GameSettings::Get().difficulty(), Difficulty::Normal) << "the default";
    GameSettings::Get().SetDifficulty(Difficulty::Hard);
    GameSettings::UseDirectory(dir.str());  // a new run reads the file
    EXPECT_EQ(GameSettings::Get().difficulty(), Difficulty::Hard);

    // Changes what Get() reports from here on but leaves the saved Hard in the file, as the reload
    // below proves.
    GameSettings::Get().SetDifficultyForRun(Difficulty::Easy);
    EXPECT_EQ(GameSettings::Get().difficulty(), Difficulty::Easy);
    GameSettings::UseDirectory(dir.str());
    EXPECT_EQ(GameSettings::Get().difficulty(), Difficulty::Hard) << "the run's choice is not kept";
    // The settings are shared by the whole test program, so the test moves them off its temporary
    // directory before that directory goes out of scope.
    GameSettings::UseDirectory("");
}

// The names must match exactly: "Hard" with a capital is refused just like the empty text and an
// unknown word.
TEST(DifficultySetting, TheCommandLineTakesTheThreeLevelsByName) {
    const struct {
        const char* value;
        std::optional<Difficulty> level;
    } cases[] = {{"easy", Difficulty::Easy}, {"normal", Difficulty::Normal},
                 {"hard", Difficulty::Hard}, {"Hard", std::nullopt},
                 {"", std::nullopt},         {"extreme", std::nullopt}};
    for (const auto& c : cases) {
        const ParseResult r = ParseCommandLine({"--difficulty", c.value});
        if (c.level) {
            EXPECT_EQ(r.error, "") << c.value;
            EXPECT_EQ(r.options.difficulty, c.level) << c.value;
        } else {
            // The error has to name the option, so that the player can tell which argument was
            // refused.
            EXPECT_NE(r.error.find("--difficulty"), std::string::npos) << c.value;
        }
    }
    // Without the option the value stays unset rather than Normal, which lets a caller tell "not
    // asked for" from a deliberate choice of Normal.
    EXPECT_FALSE(ParseCommandLine({}).options.difficulty.has_value());
}

TEST(DifficultySetting, ThePanelCyclesTheLevelsAndSaysWhatEachChanges) {
    platform::testutil::TempDir dir;
    // An empty directory gives the default level, so the cycle below starts from Normal whatever
    // earlier tests did.
    GameSettings::UseDirectory(dir.str());
    platform::Engine engine(1);
    // Builds only the parts this test touches: the toggle button with a label in a child object,
    // and the note. The panel's other controls stay unwired.
    engine.RegisterScene(0, "Settings", [](platform::Scene& s) {
        platform::SceneObject* root = s.CreateObject("Settings");
        auto* panel = root->AddComponent<SettingsPanel>();
        platform::SceneObject* button = root->CreateChild("DifficultyToggle");
        panel->difficulty = button->AddComponent<platform::Button>();
        button->CreateChild("Label")->AddComponent<platform::Text>();
        panel->difficultyNote = root->CreateChild("Note")->AddComponent<platform::Text>();
    });
    engine.LoadScene(0);
    engine.Frame(1.0 / 60);
    // The panel shows the saved settings each time it opens.
    platform::SceneObject* root = engine.scene()->Find("Settings");
    root->SetActive(false);
    root->SetActive(true);
    auto* panel = root->GetComponent<SettingsPanel>();
    // Looks the text up on each call, so it gives the label as it is after the latest click.
    auto label = [&] {
        return panel->difficulty->object()->GetComponentInChildren<platform::Text>()->text;
    };
    EXPECT_EQ(label(), "Difficulty: Normal");
    EXPECT_EQ(panel->difficultyNote->text, SettingsPanel::DifficultyNote(Difficulty::Normal));
    // The panel opens on Normal, so the first click leads to Hard, the second to Easy and the
    // third back to Normal. Three clicks thus cover every level and the wrap at the end.
    const struct {
        Difficulty level;
        const char* label;
    } cycle[] = {{Difficulty::Hard, "Difficulty: Hard"},
                 {Difficulty::Easy, "Difficulty: Easy"},
                 {Difficulty::Normal, "Difficulty: Normal"}};
    for (const auto& step : cycle) {
        // One click has to change three things together: the stored level, the button's label and
        // the note. A label that ran ahead of the setting would fail here.
        panel->difficulty->Click();
        EXPECT_EQ(GameSettings::Get().difficulty(), step.level);
        EXPECT_EQ(label(), step.label);
        EXPECT_EQ(panel->difficultyNote->text, SettingsPanel::DifficultyNote(step.level));
    }
    // Each level's note is its own.
    EXPECT_STRNE(SettingsPanel::DifficultyNote(Difficulty::Easy),
                 SettingsPanel::DifficultyNote(Difficulty::Hard));
    // Leaves the shared settings detached from this test's directory, for the sake of the tests
    // that run afterwards.
    GameSettings::UseDirectory("");
}

}  // namespace
}  // namespace football
