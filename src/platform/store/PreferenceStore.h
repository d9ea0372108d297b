#pragma once
// The persistent key-value preference store: 32-bit integers by string key, kept in memory and
// written to one JSON file in the user's data directory only by Save.
//
// Save is atomic: the whole store goes to a temporary file of its own ("<file>.tmp-XXXXXX"), is
// flushed and synced, then renamed over the file, so a crash at any point leaves either the old
// store or the new one, never a mix. Saves hold an advisory lock ("<file>.lock"): a second
// instance saving at the same moment fails with a log line and keeps its changes unsaved, and
// an instance starting up removes leftover temporary files only while no one else saves.
// A file that cannot be read or parsed (not a regular file, over platform::kMaxFileBytes, not a
// JSON object of 32-bit integers) is renamed aside ("<file>.damaged", then ".damaged-2"...) with
// a log line and a platform::SetAsideFile record, and the store starts empty; nothing the user
// had is deleted.
//
// The game reaches the one store of the run through Get(). Tests point it at a temporary
// directory with UseDirectory, or keep it in memory only with UseMemory.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class PreferenceStore {
  public:
    static constexpr const char* kFileName = "preferences.json";

    // Where a save stops early: lets tests stand in for a crash between the steps.
    enum class SaveFault { None, StopAfterWrite };

    // A store backed by the file at path (loaded now); an empty path keeps it in memory only.
    explicit PreferenceStore(std::string path);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // --- The store of the run ---
    // Opened on first use from UserDataDir()/preferences.json.
    static PreferenceStore& Get();
    // Reopens the store of the run from dir (what is unsaved in the old one is dropped).
    static void UseDirectory(const std::string& dir);
    // Replaces the store of the run with an empty one that never touches the disk.
    static void UseMemory();
    // Saves the store of the run if it was opened and has unsaved changes (at quit).
    static void SaveIfChanged();
    // Forgets the store of the run; the next Get opens it afresh.
    static void Reset();

    // --- Values ---
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the whole store; false (with a log line) when it could not, and the file on disk
    // then still holds the previous save.
    bool Save();

    const std::string& path() const { return path_; }
    bool changed() const { return changed_; }
    std::size_t size() const { return values_.size(); }
    void InjectSaveFault(SaveFault fault) { fault_ = fault; }

    // Reads the store's JSON text into values; false with the reason when it is damaged.
    static bool ParseText(std::string_view text, std::unordered_map<std::string, int>& values,
                          std::string& reason);

  private:
    void Load();
    void SetAside(const std::string& reason);

    std::string path_;
    std::unordered_map<std::string, int> values_;  // the file is written sorted by key
    bool changed_ = false;
    SaveFault fault_ = SaveFault::None;
};

}  // namespace platform
