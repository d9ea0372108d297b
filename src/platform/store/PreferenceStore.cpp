#include "platform/store/PreferenceStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SetAsideFiles.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

std::unique_ptr<PreferenceStore> g_store;

constexpr const char* kLegacyTempSuffix = ".tmp";  // the one shared name saves once used
constexpr const char* kDamagedSuffix = ".damaged";
constexpr const char* kLockSuffix = ".lock";
constexpr int kMaxDamagedCopies = 1000;

void Log(const std::string& text) {
    DebugLog("preference store: " + text);
}

bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<unsigned long long>() <= INT_MAX;
    if (!value.is_number_integer()) return false;
    const long long v = value.get<long long>();
    return v >= INT_MIN && v <= INT_MAX;
}

// An advisory lock on "<file>.lock", held while one instance saves or clears leftovers, so two
// instances sharing a data directory never remove each other's save in progress.
class SaveLock {
  public:
    explicit SaveLock(const std::string& file) {
        const std::string lock = file + kLockSuffix;
        fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd_ < 0) {
            error_ = "cannot open the lock " + lock + ": " + std::strerror(errno);
            return;
        }
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            error_ = errno == EWOULDBLOCK ? "another instance is saving " + file
                                          : "cannot lock " + lock + ": " + std::strerror(errno);
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~SaveLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool held() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }

  private:
    int fd_ = -1;
    std::string error_;
};

// Temporary files of saves that never reached their rename: the store file is still whole.
void RemoveUnfinishedSaves(const std::string& file) {
    std::error_code ec;
    const fs::path path(file);
    const fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const std::string legacy = path.filename().string() + kLegacyTempSuffix;
    const std::string prefix = fs::path(TemporaryPrefixFor(file)).filename().string();
    std::vector<fs::path> leftovers;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name == legacy || name.rfind(prefix, 0) == 0) leftovers.push_back(it->path());
    }
    for (const fs::path& p : leftovers) {
        fs::remove(p, ec);
        Log("discarded an unfinished save " + p.string());
    }
}

}  // namespace

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {
    Load();
}

// --- The store of the run ---

PreferenceStore& PreferenceStore::Get() {
    if (!g_store) g_store = std::make_unique<PreferenceStore>(UserDataDir() + "/" + kFileName);
    return *g_store;
}

void PreferenceStore::UseDirectory(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    g_store = std::make_unique<PreferenceStore>(dir + "/" + kFileName);
}

void PreferenceStore::UseMemory() {
    g_store = std::make_unique<PreferenceStore>("");
}

void PreferenceStore::SaveIfChanged() {
    if (g_store && g_store->changed()) g_store->Save();
}

void PreferenceStore::Reset() {
    g_store.reset();
}

// --- Values ---

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    const auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    auto [it, inserted] = values_.try_emplace(key, value);
    if (!inserted && it->second == value) return;
    it->second = value;
    changed_ = true;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) changed_ = true;
}

void PreferenceStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    changed_ = true;
}

// --- The file ---

void PreferenceStore::Load() {
    if (path_.empty()) return;
    {
        // Another instance holding the lock is saving now: its temporary file is not a leftover.
        SaveLock lock(path_);
        if (lock.held()) RemoveUnfinishedSaves(path_);
    }
    const FileRead file = ReadRegularFile(path_);
    if (file.status == FileRead::Status::Missing) return;
    if (!file.ok()) {
        // The reason after "<path>: ".
        SetAside(file.error.substr(std::min(file.error.size(), path_.size() + 2)));
        return;
    }
    std::string reason;
    if (!ParseText(file.text, values_, reason)) SetAside(reason);
}

bool PreferenceStore::ParseText(std::string_view text, std::unordered_map<std::string, int>& values,
                                std::string& reason) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors and numbers the library cannot hold (1e400) alike.
        reason = std::string("is not valid JSON (") + e.what() + ")";
        return false;
    }
    if (!doc.is_object()) {
        reason = "does not hold a JSON object";
        return false;
    }
    std::unordered_map<std::string, int> loaded;
    for (const auto& [key, value] : doc.items()) {
        if (!FitsInt(value)) {
            reason = "has a value that is not a 32-bit integer under key \"" + key + "\"";
            return false;
        }
        loaded.emplace(key, value.get<int>());
    }
    values = std::move(loaded);
    return true;
}

void PreferenceStore::SetAside(const std::string& reason) {
    std::error_code ec;
    std::string target = path_ + kDamagedSuffix;
    for (int n = 2; fs::exists(target, ec) && n <= kMaxDamagedCopies; ++n)
        target = path_ + kDamagedSuffix + "-" + std::to_string(n);
    fs::rename(path_, target, ec);
    if (ec) {
        // Saving now would overwrite the only copy of the user's data: keep this store in memory.
        Log(path_ + " " + reason + " and could not be moved aside (" + ec.message() +
            "); starting empty and not saving");
        path_.clear();
        return;
    }
    Log(path_ + " " + reason + "; moved it to " + target + " and starting empty");
    RecordSetAsideFile({path_, target, reason});
}

bool PreferenceStore::Save() {
    if (path_.empty()) {
        changed_ = false;
        return true;
    }
    nlohmann::json doc = nlohmann::json::object();  // its object keeps keys sorted
    for (const auto& [key, value] : values_) doc[key] = value;

    std::error_code ec;
    fs::create_directories(fs::path(path_).parent_path(), ec);
    SaveLock lock(path_);
    if (!lock.held()) {
        // Changes stay unsaved, so the next save (or the one at quit) tries again.
        Log("cannot save " + path_ + ": " + lock.error());
        return false;
    }
    // A key with broken UTF-8 is written with replacement characters rather than failing the save.
    const std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string error;
    const WriteSteps steps =
        fault_ == SaveFault::StopAfterWrite ? WriteSteps::StopBeforeRename : WriteSteps::All;
    if (!WriteFileAtomically(path_, text + "\n", error, steps)) {
        if (fault_ != SaveFault::StopAfterWrite) Log(error);  // the fault stands in for a crash
        return false;
    }
    PersistUserData();
    changed_ = false;
    return true;
}

}  // namespace platform
