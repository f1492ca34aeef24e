#pragma once
// The SQLite file behind PlayerPrefs: one table of (key, kind, value), rewritten whole in one transaction per
// save. Rollback journal with synchronous=FULL: after a kill, the next open rolls a half-done save back.
// secure_delete is on, so a value replaced or deleted (a plain secret sealed in place) is overwritten in the
// file rather than left in a free page.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::prefs {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

class PrefsStore {
public:
    // Why an open failed: Unavailable (busy, locked, an I/O or permission error, a full disk: leave the file
    // alone) or Unreadable (damaged, not a store, an unknown layout: set it aside).
    enum class Failure { None, Unavailable, Unreadable };

    struct OpenResult {
        std::unique_ptr<PrefsStore> store;
        Failure failure = Failure::None;
        std::string error;
    };

    // Opens or creates the store at `file` and reads every value into `values`. A file this process may not
    // write is opened read-only: its values are read and every Write fails.
    static OpenResult Open(const std::filesystem::path& file, PrefValues& values);

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Replaces the stored values with `values` in one transaction; the error text when it fails.
    std::string Write(const PrefValues& values);
    bool readOnly() const { return readOnly_; }

private:
    explicit PrefsStore(sqlite3* db) : db_(db) {}

    sqlite3* db_;
    bool readOnly_ = false;
    sqlite3_stmt* insert_ = nullptr;
};

}  // namespace engine::prefs
