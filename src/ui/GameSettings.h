#pragma once
// What the player sets on the settings panel: music and effects volume, fullscreen, the
// frame-rate overlay, the difficulty; and the few choices the game remembers for him. Kept in a
// file of its own (settings.json in the user's data directory), apart from the preference store
// of the tournament and the service counters. Changes apply at once and are saved at once
// (atomically, like the store).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "vocabulary/Difficulty.h"

namespace platform {
class PreferenceStore;
}

namespace football {

class GameSettings {
  public:
    static constexpr const char* kFileName = "settings.json";

    // The settings of the run, loaded on first use from the user's data directory.
    static GameSettings& Get();
    // Reopens from a directory (tests); an empty dir keeps them in memory only.
    static void UseDirectory(const std::string& dir);

    explicit GameSettings(const std::string& path);
    ~GameSettings();

    float musicVolume() const;    // 0..1
    float effectsVolume() const;  // 0..1
    bool fullscreen() const;
    bool showFrameRate() const;
    // The run's difficulty: the one given on the command line if any, else the saved one.
    Difficulty difficulty() const;

    void SetMusicVolume(float v);
    void SetEffectsVolume(float v);
    void SetFullscreen(bool on);
    void SetShowFrameRate(bool on);
    // Saves the level (and drops a command line's choice for the rest of the run).
    void SetDifficulty(Difficulty d);
    // For this run only (the command line): nothing is saved.
    void SetDifficultyForRun(Difficulty d);

    // Choices the game keeps for the player between runs (the review prompt's answer, the last
    // friendly), under their own keys in the same file.
    int Kept(const char* key, int fallback) const;
    void Keep(const char* key, int value);

    // Pushes the values to the running game: sound mixer, frame-rate overlay. The window takes
    // fullscreen when it is made.
    void Apply() const;
    // Grows with every stored change, so a screen showing the settings can follow changes made
    // elsewhere (F3, F11).
    int changes() const { return changes_; }

    // Hooks the desktop backend fills (no window in headless runs).
    static inline std::function<void(bool)> applyFullscreen;
    static inline std::function<void(bool)> applyShowFrameRate;

  private:
    void Store(const char* key, int value);
    std::unique_ptr<platform::PreferenceStore> file_;
    int changes_ = 0;
    std::optional<Difficulty> runDifficulty_;
};

}  // namespace football
