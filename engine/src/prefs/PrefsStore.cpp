/*
 * Reads and writes the map of settings as rows of one SQLite table. Open configures the
 * connection, checks the file's integrity and layout version, creates the layout in an empty file,
 * and loads the rows into a local map that reaches the caller only if every step succeeds.
 * Failures are sorted by result code into those that condemn the file and those that merely
 * prevent its use now. Write later reuses the insert statement that Open prepared, replacing all
 * rows in one transaction.
 */
#include "prefs/PrefsStore.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine::prefs {

namespace {

// Has to match the user_version that kCreateLayout writes. With 2 here and 1 there, a new file
// would open once and then be refused as unknown at the next open.
constexpr int kLayoutVersion = 1;
// The kind column is the PrefValue alternative's index.
enum Kind : int { kIntKind = 0, kFloatKind = 1, kStringKind = 2 };
// The kind numbers are stored in files, so reordering the variant would change the meaning of
// existing rows. These checks stop the build instead.
static_assert(std::is_same_v<std::variant_alternative_t<kFloatKind, PrefValue>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<kStringKind, PrefValue>, std::string>);

// The version is set inside the same transaction as the table, so an interrupted creation leaves
// neither, and the next open sees an empty file again.
constexpr const char* kCreateLayout =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

// Finalizes on every way out of a scope; finalizing a null handle does nothing. It must be
// destroyed before the connection closes, because sqlite3_close refuses while statements are left.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }
};

// Both codes are cut to their low byte because extended codes carry detail above it: 266, a read
// error, has the primary code 10, an I/O error. `db` may be null when opening could not even
// allocate a connection.
std::string ErrorText(sqlite3* db, int code) {
    std::string text = sqlite3_errstr(code);
    // The connection's message only when it is about this failure (not "not an error" from a later call).
    const char* detail = db && (sqlite3_errcode(db) & 0xff) == (code & 0xff) ? sqlite3_errmsg(db) : nullptr;
    if (detail && text != detail) {
        text += " (";
        text += detail;
        text += ')';
    }
    return text;
}

// Only what says the file itself is damaged or not ours sets it aside. Busy or locked files, I/O and
// permission errors (a journal of another user), a full disk say nothing about the file: leave it alone.
PrefsStore::Failure Classify(int code) {
    // The mask maps extended codes to their family: 1555, a primary key violation, becomes 19,
    // SQLITE_CONSTRAINT. Codes not listed count as Unavailable, so an unexpected error leaves the
    // file in place.
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // our fixed statements fail only on a layout that is not ours
        case SQLITE_SCHEMA:
        case SQLITE_MISMATCH:
        case SQLITE_CONSTRAINT:
            return PrefsStore::Failure::Unreadable;
        default:
            return PrefsStore::Failure::Unavailable;
    }
}

// The first column of the first row of `sql`, as text; nullopt with `code` set when the query fails.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, int& code) {
    // The text belongs to the statement and is copied into the result before the statement is
    // finalized. A query without rows and a NULL column both give an empty string rather than a
    // failure.
    Statement statement;
    code = sqlite3_prepare_v2(db, sql, -1, &statement.handle, nullptr);
    if (code != SQLITE_OK) return std::nullopt;
    code = sqlite3_step(statement.handle);
    if (code == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.handle, 0));
        code = SQLITE_OK;
        return std::string(text ? text : "");
    }
    if (code == SQLITE_DONE) code = SQLITE_OK;
    return code == SQLITE_OK ? std::optional<std::string>(std::string()) : std::nullopt;
}

// One row of the table, or nullopt when it holds something this version never writes.
std::optional<PrefValue> ReadValue(sqlite3_stmt* row) {
    const int type = sqlite3_column_type(row, 2);
    // Read as 64 bits so that a kind of 4294967296 falls to the default case; cut to 32 bits it
    // would look like 0, an int.
    switch (sqlite3_column_int64(row, 1)) {
        case kIntKind: {
            if (type != SQLITE_INTEGER) return std::nullopt;
            auto number = sqlite3_column_int64(row, 2);
            // 2147483648 is refused here instead of wrapping to a negative int.
            if (!std::in_range<int>(number)) return std::nullopt;
            return PrefValue(static_cast<int>(number));
        }
        case kFloatKind: {
            if (type == SQLITE_NULL)
                return PrefValue(std::numeric_limits<float>::quiet_NaN());  // NaN binds as NULL
            if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
            double number = sqlite3_column_double(row, 2);
            // A finite number beyond float's range, such as 1e39, has no defined conversion and is
            // refused. Infinities pass, since a float can hold them.
            if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max())
                return std::nullopt;
            return PrefValue(static_cast<float>(number));
        }
        case kStringKind: {
            if (type != SQLITE_TEXT) return std::nullopt;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            // The length comes from SQLite, not from a terminator, so text with embedded NUL
            // characters is read whole.
            return PrefValue(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 2))));
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

PrefsStore::OpenResult PrefsStore::Open(const std::filesystem::path& file, PrefValues& values) {
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Takes ownership before the result is checked: SQLite usually hands out a connection even
    // when opening fails, and it has to be closed too.
    std::unique_ptr<PrefsStore> store(new PrefsStore(raw));
    // A given text means the file's content was judged wrong, so the result is Unreadable whatever
    // the code; the row loop relies on this when it passes SQLITE_ROW. Without a text, the code
    // decides.
    auto fail = [&](int failedCode, std::string text = {}) {
        OpenResult result;
        result.failure = text.empty() ? Classify(failedCode) : Failure::Unreadable;
        result.error = text.empty() ? ErrorText(raw, failedCode) : std::move(text);
        return result;
    };
    if (code != SQLITE_OK) return fail(code);
    sqlite3_extended_result_codes(raw, 1);
    // Waits up to 2000 ms for another connection's lock before a call gives up as busy.
    sqlite3_busy_timeout(raw, 2000);
    // SQLite opens a file it may not write read-only.
    store->readOnly_ = sqlite3_db_readonly(raw, "main") == 1;

    // journal_mode is the first statement that reads the file, so "not a database" surfaces here.
    auto mode =
        QueryText(raw, store->readOnly_ ? "PRAGMA journal_mode" : "PRAGMA journal_mode = DELETE", code);
    if (!mode) return fail(code);
    // These settings belong to the connection, not the file, so they are made at every open.
    if ((code = sqlite3_exec(raw, "PRAGMA synchronous = FULL; PRAGMA secure_delete = ON", nullptr, nullptr,
                             nullptr)) != SQLITE_OK) {
        return fail(code);
    }
    auto check = QueryText(raw, "PRAGMA quick_check", code);
    if (!check) return fail(code);
    // quick_check answers with the single row "ok" when it finds nothing; otherwise its first row
    // describes a problem.
    if (*check != "ok") return fail(SQLITE_CORRUPT, "the integrity check failed");

    auto version = QueryText(raw, "PRAGMA user_version", code);
    if (!version) return fail(code);
    // SQLite reports version 0 for a file that never had one set. With no schema entries it is new
    // or empty and gets the layout; with entries it belongs to something else and must not be
    // written to.
    if (*version == "0") {
        auto tables = QueryText(raw, "SELECT count(*) FROM sqlite_schema", code);
        if (!tables) return fail(code);
        if (*tables != "0") return fail(SQLITE_CORRUPT, "it holds tables of another program");
        // insert_ stays null on this path, which is fine because Write returns before using it on
        // a read-only store.
        if (store->readOnly_) {  // an empty file that cannot become a store: no values
            values.clear();
            OpenResult result;
            result.store = std::move(store);
            return result;
        }
        if ((code = sqlite3_exec(raw, kCreateLayout, nullptr, nullptr, nullptr)) != SQLITE_OK) {
            // The text is taken before ROLLBACK, which would replace the connection's message. The
            // rollback's own result is ignored, since there is no transaction when BEGIN was what
            // failed.
            std::string text = ErrorText(raw, code);
            sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
            OpenResult result;
            result.failure = Classify(code);
            result.error = std::move(text);
            return result;
        }
    } else if (*version != std::to_string(kLayoutVersion)) {
        return fail(SQLITE_CORRUPT, "its layout version " + *version + " is unknown");
    }

    // Declared after `store`, so it is destroyed first on each return and the connection can
    // close.
    Statement rows;
    code = sqlite3_prepare_v2(raw, "SELECT key, kind, value FROM prefs", -1, &rows.handle, nullptr);
    if (code != SQLITE_OK) return fail(code);
    // Filled apart from `values`, so a bad row halfway through leaves the caller's map as it was.
    PrefValues loaded;
    while ((code = sqlite3_step(rows.handle)) == SQLITE_ROW) {
        if (sqlite3_column_type(rows.handle, 0) != SQLITE_TEXT) return fail(code, "a key is not text");
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.handle, 0));
        std::string name(key, static_cast<std::size_t>(sqlite3_column_bytes(rows.handle, 0)));
        auto value = ReadValue(rows.handle);
        if (!value) return fail(code, "a value has an unknown kind");
        loaded.insert_or_assign(std::move(name), std::move(*value));
    }
    // The loop ends on any code other than a row; only SQLITE_DONE means that the table was read
    // to its end.
    if (code != SQLITE_DONE) return fail(code);

    // Kept for the life of the store and run once per value in Write, hence the persistent flag.
    code = sqlite3_prepare_v3(raw, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1,
                              SQLITE_PREPARE_PERSISTENT, &store->insert_, nullptr);
    if (code != SQLITE_OK) return fail(code);

    values = std::move(loaded);
    OpenResult result;
    result.store = std::move(store);
    return result;
}

PrefsStore::~PrefsStore() {
    // The statement goes first, because the connection does not close while it exists.
    sqlite3_finalize(insert_);
    sqlite3_close(db_);
}

std::string PrefsStore::Write(const PrefValues& values) {
    if (readOnly_) return "the store is read-only";
    // Takes the error text before rolling back. Autocommit is off only inside a transaction, so
    // nothing is rolled back when BEGIN itself failed.
    auto failed = [&](int code) {
        std::string text = ErrorText(db_, code);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return text;
    };
    // IMMEDIATE takes the write lock at the start, so a store in use by another writer fails here,
    // before any row is deleted. An empty map simply commits the deletion.
    int code = sqlite3_exec(db_, "BEGIN IMMEDIATE; DELETE FROM prefs;", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return failed(code);
    for (const auto& [key, value] : values) {
        // A statement that has been stepped must be reset before it accepts new bindings.
        sqlite3_reset(insert_);
        // SQLITE_STATIC makes SQLite use the map's own bytes without a copy, so `values` must not
        // change until the step is done. Clearing the bindings afterwards leaves no pointer into
        // the caller's strings.
        sqlite3_bind_text(insert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert_, 2, static_cast<int>(value.index()));
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_int(insert_, 3, *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            // Each float is exactly representable as a double, so a number comes back unchanged.
            sqlite3_bind_double(insert_, 3, static_cast<double>(*real));
        } else {
            const auto& text = std::get<std::string>(value);
            sqlite3_bind_text(insert_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        code = sqlite3_step(insert_);
        sqlite3_clear_bindings(insert_);
        if (code != SQLITE_DONE) {
            // Ends the failed insert before the rollback. Reset reports the same error again, so
            // the text still fits the code.
            sqlite3_reset(insert_);
            return failed(code);
        }
    }
    sqlite3_reset(insert_);
    code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return failed(code);
    return {};
}

}  // namespace engine::prefs
