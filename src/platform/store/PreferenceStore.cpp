#include "platform/store/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

std::unique_ptr<PreferenceStore> g_store;

constexpr const char* kTempSuffix = ".tmp";
constexpr const char* kDamagedSuffix = ".damaged";
constexpr int kMaxDamagedCopies = 1000;

void Log(const std::string& text) {
    DebugLog("preference store: " + text);
}

std::string ErrnoText() {
    return std::strerror(errno);
}

// Writes all of text to fd, retrying short writes.
bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a finished rename survive power loss on file systems that need the directory synced.
void SyncDirectoryOf(const std::string& file) {
    const std::string dir = fs::path(file).parent_path().string();
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<unsigned long long>() <= INT_MAX;
    if (!value.is_number_integer()) return false;
    const long long v = value.get<long long>();
    return v >= INT_MIN && v <= INT_MAX;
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
    std::error_code ec;
    // A temporary file is a save that never reached its rename: the store file is still whole.
    const std::string temp = path_ + kTempSuffix;
    if (fs::exists(temp, ec)) {
        fs::remove(temp, ec);
        Log("discarded an unfinished save " + temp);
    }
    if (!fs::exists(path_, ec)) return;

    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        SetAside("cannot be read");
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        SetAside("cannot be read");
        return;
    }

    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        SetAside(std::string("is not valid JSON (") + e.what() + ")");
        return;
    }
    if (!doc.is_object()) {
        SetAside("does not hold a JSON object");
        return;
    }
    std::unordered_map<std::string, int> loaded;
    for (const auto& [key, value] : doc.items()) {
        if (!FitsInt(value)) {
            SetAside("has a value that is not a 32-bit integer under key \"" + key + "\"");
            return;
        }
        loaded.emplace(key, value.get<int>());
    }
    values_ = std::move(loaded);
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
}

bool PreferenceStore::WriteFileSynced(const std::string& file, const std::string& text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log("cannot create " + file + ": " + ErrnoText());
        return false;
    }
    bool ok = WriteAll(fd, text);
    if (!ok) Log("cannot write " + file + ": " + ErrnoText());
    if (ok && ::fsync(fd) != 0) {
        Log("cannot sync " + file + ": " + ErrnoText());
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        Log("cannot close " + file + ": " + ErrnoText());
        ok = false;
    }
    return ok;
}

bool PreferenceStore::Save() {
    if (path_.empty()) {
        changed_ = false;
        return true;
    }
    nlohmann::json doc = nlohmann::json::object();  // its object keeps keys sorted
    for (const auto& [key, value] : values_) doc[key] = value;
    const std::string temp = path_ + kTempSuffix;

    std::error_code ec;
    fs::create_directories(fs::path(path_).parent_path(), ec);
    // A key with broken UTF-8 is written with replacement characters rather than failing the save.
    const std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!WriteFileSynced(temp, text + "\n")) {
        fs::remove(temp, ec);
        return false;
    }
    if (fault_ == SaveFault::StopAfterWrite) return false;  // as if the game died here

    fs::rename(temp, path_, ec);
    if (ec) {
        Log("cannot replace " + path_ + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    SyncDirectoryOf(path_);
    PersistUserData();
    changed_ = false;
    return true;
}

}  // namespace platform
