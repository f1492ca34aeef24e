/*
 * Keeps typed key/value settings in one in-memory map and writes them to a store file on request.
 * Getters and setters work on the map under a single mutex; Save passes the whole map to
 * PrefsStore, and only when something changed. Open binds the map to a folder's store and replaces
 * the contents with what the file holds, while Close returns to memory-only use. A store file that
 * proves unreadable is renamed out of the way and a fresh one is started.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/prefs/PrefsTexts.h"
#include "engine/runtime/Log.h"
#include "prefs/PrefsStore.h"

namespace engine {

namespace fs = std::filesystem;
using prefs::PrefsStore;
using prefs::PrefValue;
using prefs::PrefValues;

namespace {

// The mutex guards all the other fields. A null store with wantStore set means the last open
// failed: values still work in memory, but Save reports false.
struct PrefsState {
    std::mutex mutex;
    PrefValues values;
    std::unique_ptr<PrefsStore> store;
    fs::path folder;
    bool wantStore = false;  // Open was called, so Save has to reach a file
    bool dirty = false;
};

PrefsState& State() {
    static auto* state = new PrefsState();  // never destroyed: a late Save at exit must still find it
    return *state;
}

// Gives the default both for a missing key and for a value of another type: after SetInt("a", 1),
// GetFloat("a", 2) gives 2, with no conversion. The default is turned into a T only on that path,
// so a hit builds no extra string.
template <typename T, typename D>
T Read(std::string_view key, D&& defaultValue) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto found = state.values.find(key);
    if (found != state.values.end()) {
        if (const T* value = std::get_if<T>(&found->second)) return *value;
    }
    return T(std::forward<D>(defaultValue));
}

// The key is copied into a std::string only when it is new; the map's transparent comparator lets
// find work on the view. Writing an equal value still marks the state dirty.
void Write(std::string_view key, PrefValue value) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto found = state.values.find(key);
    if (found == state.values.end()) {
        state.values.emplace(std::string(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
    state.dirty = true;
}

// Uses symlink_status so that a dangling link counts as present. A path whose status cannot be
// read counts as absent.
bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

// The format gives 16 characters for a four-digit year, so the buffer has room for them and the
// terminator.
std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

// Renames the store and its journal files to a name not taken yet; the new name, or nullopt with `error` set.
std::optional<fs::path> SetAside(const fs::path& file, std::string& error) {
    // The stamp has a resolution of one second, so a second set-aside within that second finds the
    // name taken and tries base-2, then base-3. The "-journal" name is tested too, because rename
    // would replace an existing file without asking.
    const std::string base = file.string() + std::string(prefs_texts::kSetAsideInfix) + UtcStamp();
    std::string aside = base;
    for (int n = 2; Exists(aside) || Exists(aside + kCompanions[0]); ++n)
        aside = base + "-" + std::to_string(n);
    // Journals first: a journal left behind would be rolled into the fresh store.
    for (const char* companion : kCompanions) {
        std::error_code failed;
        if (!Exists(file.string() + companion)) continue;
        fs::rename(file.string() + companion, aside + companion, failed);
        if (failed) {
            error = "moving " + file.string() + companion + " failed: " + failed.message();
            return std::nullopt;
        }
    }
    std::error_code failed;
    fs::rename(file, aside, failed);
    if (failed) {
        error = "moving it failed: " + failed.message();
        return std::nullopt;
    }
    return fs::path(aside);
}

// Opens the store in `folder` into `state`; the error line to log (empty when there is none).
std::string OpenStore(PrefsState& state, const fs::path& folder) {
    // Succeeds without change when the folder is already there.
    std::error_code failed;
    fs::create_directories(folder, failed);
    if (failed) return std::string(prefs_texts::kStoreUnusable) + folder.string() + ": " + failed.message();

    const fs::path file = folder / prefs_texts::kStoreFileName;
    PrefValues loaded;
    // A failed open has already closed its connection when it returns, so the file can be renamed
    // below, and it leaves `loaded` untouched for the second attempt.
    auto opened = PrefsStore::Open(file, loaded);
    if (opened.store) {
        state.values = std::move(loaded);
        state.store = std::move(opened.store);
        return state.store->readOnly() ? std::string(prefs_texts::kStoreReadOnly) + file.string()
                                       : std::string();
    }
    // Only an Unreadable file that is really there is set aside. A busy or locked one stays in
    // place, since its contents may be fine.
    if (opened.failure == PrefsStore::Failure::Unavailable || !Exists(file)) {
        return std::string(prefs_texts::kStoreUnusable) + file.string() + ": " + opened.error;
    }
    std::string moveError;
    auto aside = SetAside(file, moveError);
    if (!aside) {
        return std::string(prefs_texts::kStoreUnusable) + file.string() + ": " + opened.error +
               "; it could not be moved aside: " + moveError;
    }
    std::string line = std::string(prefs_texts::kStoreSetAside) + file.string() + " (" + opened.error +
                       ") was moved to " + aside->string();
    // The old name is free now, so this creates an empty store. The line is returned even on
    // success, because the previous values are no longer in use and the log has to say where they
    // went.
    auto fresh = PrefsStore::Open(file, loaded);
    if (!fresh.store) return line + ", but the fresh store failed too: " + fresh.error;
    state.values = std::move(loaded);
    state.store = std::move(fresh.store);
    return line;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Read<int>(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Read<float>(key, defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Read<std::string>(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Write(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Write(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.values.find(key) != state.values.end();
}

// A missing key leaves dirty as it was, so the next Save does not rewrite the file for nothing.
void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto found = state.values.find(key);
    if (found == state.values.end()) return;
    state.values.erase(found);
    state.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.values.empty()) return;
    state.values.clear();
    state.dirty = true;
}

// Returns true without writing when Open was never called or nothing changed. A missing or
// read-only store gives false even when nothing changed. After a failed write dirty stays set, so
// the next Save tries again.
bool PlayerPrefs::Save() {
    auto& state = State();
    std::string error;
    {
        std::lock_guard lock(state.mutex);
        if (!state.wantStore) return true;
        if (!state.store || state.store->readOnly()) return false;  // Open already said why
        if (!state.dirty) return true;
        error = state.store->Write(state.values);
        if (error.empty()) {
            state.dirty = false;
            return true;
        }
    }
    // Logged after the lock is released: the mutex is not recursive, and other threads need not
    // wait for the log.
    Log::Error(std::string(prefs_texts::kSaveFailed) + error);
    return false;
}

// Drops the values held so far, saved or not, so call Save first if they matter. The folder is
// recorded even when the store cannot be opened, and Folder then still reports it. True also
// covers a read-only store.
bool PlayerPrefs::Open(const fs::path& folder) {
    auto& state = State();
    std::string line;
    bool opened = false;
    {
        std::lock_guard lock(state.mutex);
        state.store.reset();
        state.values.clear();
        state.dirty = false;
        state.folder = folder;
        state.wantStore = true;
        line = OpenStore(state, folder);
        opened = state.store != nullptr;
    }
    if (!line.empty()) Log::Error(line);
    return opened;
}

// Discards unsaved changes; it does not call Save. Afterwards the setters work in memory and Save
// returns true without writing.
void PlayerPrefs::Close() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.store.reset();
    state.values.clear();
    state.folder.clear();
    state.wantStore = false;
    state.dirty = false;
}

// SecretProtection calls this while holding its own mutex, so the lock order is that mutex first,
// then this one. Code that holds this one must not call into SecretProtection.
fs::path PlayerPrefs::Folder() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.folder;
}

}  // namespace engine
