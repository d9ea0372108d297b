#include "ui/SettingsPanel.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/GameSettings.h"

namespace football {
namespace {
void SetLabel(platform::Button* b, const char* what, bool on) {
    if (!b) return;
    if (auto* t = b->object()->GetComponentInChildren<platform::Text>())
        t->text = std::string(what) + (on ? ": On" : ": Off");
}
}  // namespace

void SettingsPanel::Awake() {
    if (music)
        music->onValueChanged.push_back([](float v) { GameSettings::Get().SetMusicVolume(v); });
    if (effects)
        effects->onValueChanged.push_back([](float v) { GameSettings::Get().SetEffectsVolume(v); });
    if (fullscreen)
        fullscreen->onClick.push_back([this] {
            GameSettings::Get().SetFullscreen(!GameSettings::Get().fullscreen());
            Refresh();
        });
    if (difficulty)
        difficulty->onClick.push_back([this] {
            const int next = (static_cast<int>(GameSettings::Get().difficulty()) + 1) % 3;
            GameSettings::Get().SetDifficulty(DifficultyFromInt(next));
            Refresh();
        });
    if (frameRate)
        frameRate->onClick.push_back([this] {
            GameSettings::Get().SetShowFrameRate(!GameSettings::Get().showFrameRate());
            Refresh();
        });
}

void SettingsPanel::OnEnable() {
    Refresh();
}

void SettingsPanel::Update() {
    if (GameSettings::Get().changes() != shownChanges_) Refresh();
}

void SettingsPanel::Refresh() {
    const GameSettings& s = GameSettings::Get();
    shownChanges_ = s.changes();
    if (music) music->SetValueWithoutNotify(s.musicVolume());
    if (effects) effects->SetValueWithoutNotify(s.effectsVolume());
    SetLabel(fullscreen, "Fullscreen", s.fullscreen());
    SetLabel(frameRate, "Show frame rate", s.showFrameRate());
    if (difficulty)
        if (auto* t = difficulty->object()->GetComponentInChildren<platform::Text>(true))
            t->text = "Difficulty: " + std::string(DifficultyLabel(s.difficulty()));
    if (difficultyNote) difficultyNote->text = DifficultyNote(s.difficulty());
}

const char* SettingsPanel::DifficultyNote(Difficulty d) {
    switch (d) {
        case Difficulty::Easy:
            return "The computer's side runs slower, passes and shoots less exactly, and its "
                   "keeper reacts later and holds fewer shots.";
        case Difficulty::Hard:
            return "The computer's side runs faster, its keeper holds more shots, and in a "
                   "shoot-out it no longer reads your choices.";
        case Difficulty::Normal:
            break;
    }
    return "The computer's side plays by the game's own rules.";
}

void SettingsPanel::RemapReferences(const platform::CloneMap& map) {
    map.Remap(music);
    map.Remap(effects);
    map.Remap(fullscreen);
    map.Remap(frameRate);
    map.Remap(difficulty);
    map.Remap(difficultyNote);
}

}  // namespace football
