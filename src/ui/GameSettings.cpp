#include "ui/GameSettings.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Paths.h"
#include "platform/store/PreferenceStore.h"

namespace football {
namespace {
constexpr const char* kMusic = "musicVolume";      // percent
constexpr const char* kEffects = "effectsVolume";  // percent
constexpr const char* kFullscreen = "fullscreen";
constexpr const char* kShowFps = "showFrameRate";
constexpr const char* kDifficulty = "difficulty";  // 0 easy, 1 normal, 2 hard

std::unique_ptr<GameSettings>& Slot() {
    static std::unique_ptr<GameSettings> settings;
    return settings;
}

int Percent(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 100.0f));
}
}  // namespace

GameSettings& GameSettings::Get() {
    if (!Slot()) Slot() = std::make_unique<GameSettings>(platform::UserDataDir() + "/" + kFileName);
    return *Slot();
}

void GameSettings::UseDirectory(const std::string& dir) {
    Slot() = std::make_unique<GameSettings>(dir.empty() ? std::string() : dir + "/" + kFileName);
}

GameSettings::GameSettings(const std::string& path)
    : file_(std::make_unique<platform::PreferenceStore>(path)) {}

GameSettings::~GameSettings() = default;

float GameSettings::musicVolume() const {
    return std::clamp(file_->GetInt(kMusic, 80), 0, 100) / 100.0f;
}
float GameSettings::effectsVolume() const {
    return std::clamp(file_->GetInt(kEffects, 100), 0, 100) / 100.0f;
}
bool GameSettings::fullscreen() const {
    return file_->GetInt(kFullscreen, 0) != 0;
}
bool GameSettings::showFrameRate() const {
    return file_->GetInt(kShowFps, 0) != 0;
}

Difficulty GameSettings::difficulty() const {
    if (runDifficulty_) return *runDifficulty_;
    return DifficultyFromInt(file_->GetInt(kDifficulty, static_cast<int>(Difficulty::Normal)));
}

void GameSettings::Store(const char* key, int value) {
    if (file_->GetInt(key, -1) == value && file_->HasKey(key)) return;
    file_->SetInt(key, value);
    file_->Save();
    ++changes_;
}

int GameSettings::Kept(const char* key, int fallback) const {
    return file_->GetInt(key, fallback);
}

void GameSettings::Keep(const char* key, int value) {
    Store(key, value);
}

void GameSettings::SetMusicVolume(float v) {
    Store(kMusic, Percent(v));
    Apply();
}
void GameSettings::SetEffectsVolume(float v) {
    Store(kEffects, Percent(v));
    Apply();
}
void GameSettings::SetFullscreen(bool on) {
    Store(kFullscreen, on ? 1 : 0);
    if (applyFullscreen) applyFullscreen(on);
}
void GameSettings::SetShowFrameRate(bool on) {
    Store(kShowFps, on ? 1 : 0);
    if (applyShowFrameRate) applyShowFrameRate(on);
}

void GameSettings::SetDifficulty(Difficulty d) {
    runDifficulty_.reset();
    Store(kDifficulty, static_cast<int>(d));
}
void GameSettings::SetDifficultyForRun(Difficulty d) {
    runDifficulty_ = d;
}

void GameSettings::Apply() const {
    if (platform::AudioSystem* audio = platform::AudioSystem::Current()) {
        audio->SetMasterVolume(platform::AudioGroup::Music, musicVolume());
        audio->SetMasterVolume(platform::AudioGroup::Effects, effectsVolume());
    }
    // Fullscreen is the window's to take at its creation (the command line may overrule it).
    if (applyShowFrameRate) applyShowFrameRate(showFrameRate());
}

}  // namespace football
