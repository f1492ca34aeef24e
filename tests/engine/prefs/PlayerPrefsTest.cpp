/*
 * Exercises the preference store through its public calls and checks both what they return and
 * what is left on disk. The usual path is to open a temporary folder, set values, save, close or
 * reopen, and read back, so that answers come from the file and not from memory. Other tests
 * damage the file, take away permissions or plant a journal between two opens, then compare the
 * log, the folder's contents and the file's bytes. The store is process-wide, so tests depend on
 * the fixture closing it around each of them and on closing it themselves before they touch its
 * files directly.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "PrefsTestSupport.h"
#include "engine/prefs/PrefsTexts.h"
#include "engine/runtime/Log.h"

using namespace engine;
using prefs_test::PrefsTest;
namespace fs = std::filesystem;

namespace {

// Reaches the database through a separate SQLite connection, so PlayerPrefs should be closed
// first. sqlite3_open creates a missing file, which the case that builds another program's
// database relies on after removing the store.
void ExecSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Returns bare names in sorted order. Directory iteration has no defined order, and callers pick
// entries by index.
std::vector<fs::path> FolderEntries(const fs::path& folder) {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(entry.path().filename());
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Turns secure_delete off on every new connection while it lives, as on a build whose default is off.
int SecureDeleteOff(sqlite3* db, char**, const sqlite3_api_routines*) {
    // The result matters: an auto extension that returns an error makes the sqlite3_open that
    // triggered it fail.
    return sqlite3_exec(db, "PRAGMA secure_delete = OFF", nullptr, nullptr, nullptr);
}
// Registration is process-wide and reaches only connections opened afterwards, so an instance must
// exist before PlayerPrefs::Open. The destructor cancels it, or later tests would run with the
// changed default too.
struct SecureDeleteOffByDefault {
    // SQLite takes the entry point as a plain void function but calls it with the three extension
    // arguments, hence the cast. Cancelling has to pass the same pointer to find the registration.
    SecureDeleteOffByDefault() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&SecureDeleteOff)); }
    ~SecureDeleteOffByDefault() {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&SecureDeleteOff));
    }
};

}  // namespace

// Uses values at the edges of each kind, where a conversion on the way to the file or back would
// show.
TEST_F(PrefsTest, EveryKindSurvivesSaveCloseAndOpen) {
    LogCapture log;
    // The explicit length keeps the embedded NUL; built from the literal alone the string would
    // end after "a".
    const std::string withNul("a\0b", 3);
    const std::string longText(100000, 'x');
    ASSERT_TRUE(PlayerPrefs::Open(temp_.path()));
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    PlayerPrefs::SetFloat("tenth", 0.1f);
    PlayerPrefs::SetFloat("negativeZero", -0.0f);
    PlayerPrefs::SetFloat("infinity", std::numeric_limits<float>::infinity());
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetString("unicode", "\u0645\u0631\u062d\u0628\u0627 \xF0\x9F\x8C\xB3");
    PlayerPrefs::SetString("nul", withNul);
    PlayerPrefs::SetString("long", longText);
    PlayerPrefs::SetString("", "empty key");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("min"));  // Close leaves nothing in memory

    // Memory was just shown to be empty, so everything read from here on comes from the file.
    ASSERT_TRUE(PlayerPrefs::Open(temp_.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    // Compared without tolerance: a float widened to double and narrowed again returns to the same
    // value, so any difference means a lossy conversion.
    EXPECT_EQ(PlayerPrefs::GetFloat("tenth"), 0.1f);
    // Negative zero compares equal to zero, so only the sign bit can tell them apart. The positive
    // default makes a missing key fail here as well.
    EXPECT_TRUE(std::signbit(PlayerPrefs::GetFloat("negativeZero", 1.0f)));
    EXPECT_EQ(PlayerPrefs::GetFloat("infinity"), std::numeric_limits<float>::infinity());
    // NaN is unequal even to itself, so equality cannot be used. It is also a special case for
    // SQLite, which turns a NaN bound as a double into NULL.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    // HasKey and a non-empty default together separate a stored empty string from a missing key.
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString("unicode"), "\u0645\u0631\u062d\u0628\u0627 \xF0\x9F\x8C\xB3");
    EXPECT_EQ(PlayerPrefs::GetString("nul"), withNul);
    EXPECT_EQ(PlayerPrefs::GetString("long"), longText);
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
    EXPECT_TRUE(log.Entries().empty());
}

// Asks for each kind under a key that holds another one. The defaults differ from anything a
// conversion would give: "ratio" read as an int must yield -1, not 2.
TEST_F(PrefsTest, AKeyReadAsAnotherKindGivesTheDefault) {
    ASSERT_TRUE(PlayerPrefs::Open(temp_.path()));
    PlayerPrefs::SetInt("count", 5);
    PlayerPrefs::SetFloat("ratio", 2.5f);
    PlayerPrefs::SetString("number", "7");
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Open(temp_.path()));  // the kind is stored, not guessed from the value
    EXPECT_EQ(PlayerPrefs::GetString("count", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("count", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("ratio", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("number", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    PlayerPrefs::SetString("count", "now text");  // a later Set changes the kind
    EXPECT_EQ(PlayerPrefs::GetInt("count", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("count"), "now text");
}

// Goes through the same deletion twice, first abandoned by reopening and then saved, to show that
// Save is the step that makes it last.
TEST_F(PrefsTest, DeletesReachTheStoreOnlyWithSave) {
    ASSERT_TRUE(PlayerPrefs::Open(temp_.path()));
    for (const char* key : {"a", "b", "c"}) PlayerPrefs::SetInt(key, 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("b");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::SetInt("unsaved", 1);
    // No Close comes before this: opening again while a store is open must reload from the file.
    ASSERT_TRUE(PlayerPrefs::Open(temp_.path()));  // reopening drops what was not saved
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));

    PlayerPrefs::DeleteKey("b");
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Open(temp_.path()));
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_TRUE(PlayerPrefs::HasKey("c"));

    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Open(temp_.path()));
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

// Relies on the fixture having closed the store. With no folder chosen, Save has nowhere to write
// and still reports success, unlike Save after a failed Open, which returns false.
TEST_F(PrefsTest, BeforeOpenValuesLiveInMemoryAndNothingIsLogged) {
    LogCapture log;
    PlayerPrefs::SetString("name", "x");
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetString("name"), "x");
    EXPECT_TRUE(PlayerPrefs::Folder().empty());
    EXPECT_TRUE(log.Entries().empty());
}

// Each case builds a good store, damages it while closed and opens it again. The outcome must be
// the same for all: Open succeeds with an empty store, and the damaged file survives under another
// name.
TEST_F(PrefsTest, AnUnreadableStoreIsMovedAsideWithOneErrorAndAFreshOneStarts) {
    const fs::path file = temp_.path() / prefs_texts::kStoreFileName;
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each gets the
        // store's path as its argument.
        void (*damage)(const fs::path& file);
    };
    const Case cases[] = {
        {"not a database", [](const fs::path& f) { prefs_test::WriteFile(f, std::string(5000, 'z')); }},
        {"another program's database",
         [](const fs::path& f) {
             // The store has to go first, so that the new file is a valid SQLite database that
             // simply lacks the expected table.
             fs::remove(f);
             ExecSql(f, "CREATE TABLE other(x); INSERT INTO other VALUES(1);");
         }},
        {"a newer layout", [](const fs::path& f) { ExecSql(f, "PRAGMA user_version = 2;"); }},
        {"a value of an unknown kind",
         [](const fs::path& f) { ExecSql(f, "INSERT INTO prefs VALUES('k', 9, 1);"); }},
        {"an int kind holding text",
         [](const fs::path& f) { ExecSql(f, "INSERT INTO prefs VALUES('k', 0, 'text');"); }},
        {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"damaged pages",
         [](const fs::path& f) {
             std::string bytes = prefs_test::ReadFile(f);
             // Starts at 4096 so that SQLite's 100-byte header at the front stays intact. The file
             // still looks like a database, and the damage shows only when later pages are read.
             for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = '\x5a';
             prefs_test::WriteFile(f, bytes);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the temporary folder itself, so the Open that follows must also create it.
        fs::remove_all(temp_.path());
        // A store with real content, then damaged.
        ASSERT_TRUE(PlayerPrefs::Open(temp_.path()));
        // 300 values of 100 characters are at least 30000 bytes, so the file reaches well past
        // offset 4096 and the damage there has something to hit.
        for (int i = 0; i < 300; ++i)
            PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Close();
        c.damage(file);
        // Planted after the damage, because some cases open the file through SQLite, which creates
        // and deletes a journal of this very name itself.
        prefs_test::WriteFile(file.string() + "-journal",
                              "");  // a stray journal must go aside with its store
        // Read after the damage, as this is the content the moved file must still have.
        const std::string damaged = prefs_test::ReadFile(file);

        LogCapture log;
        EXPECT_TRUE(PlayerPrefs::Open(temp_.path()));
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
        // Position 0 means the line starts with the expected text; what follows it may vary.
        EXPECT_EQ(log.Entries()[0].text.find(prefs_texts::kStoreSetAside), 0u) << log.Entries()[0].text;
        EXPECT_FALSE(PlayerPrefs::HasKey("key1"));

        auto entries = FolderEntries(temp_.path());
        ASSERT_EQ(entries.size(), 3u);  // the fresh store, the aside store and its journal
        // The indexes follow from sorting: the store's name is the beginning of the aside name,
        // which in turn is the beginning of its journal's name, and a shorter prefix sorts first.
        EXPECT_EQ(entries[0], prefs_texts::kStoreFileName);
        const fs::path aside = temp_.path() / entries[1];
        EXPECT_EQ(aside.string().find(file.string() + std::string(prefs_texts::kSetAsideInfix)), 0u);
        EXPECT_EQ(entries[2], fs::path(entries[1].string() + "-journal"));
        EXPECT_EQ(prefs_test::ReadFile(aside), damaged);  // moved, not rewritten
        EXPECT_NE(log.Entries()[0].text.find(aside.string()), std::string::npos);

        PlayerPrefs::SetInt("after", 1);  // the fresh store works
        ASSERT_TRUE(PlayerPrefs::Save());
        ASSERT_TRUE(PlayerPrefs::Open(temp_.path()));
        EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
        // The same capture is still running, so the save and the second open must not have added a
        // line.
        EXPECT_EQ(log.Entries().size(), 1u);
        // The next case deletes the folder, which must not happen under an open connection.
        PlayerPrefs::Close();
    }
}

// Every round overwrites the fresh store with different garbage and opens again. Three aside files
// plus the last fresh store make four; if two rounds shared an aside name, one file would replace
// the other and fewer would remain.
TEST_F(PrefsTest, ASecondStoreMovedAsideTheSameSecondGetsItsOwnName) {
    const fs::path file = temp_.path() / prefs_texts::kStoreFileName;
    LogCapture log;
    for (int round = 0; round < 3; ++round) {
        prefs_test::WriteFile(file, "garbage " + std::to_string(round) + std::string(1000, '!'));
        EXPECT_TRUE(PlayerPrefs::Open(temp_.path()));
        PlayerPrefs::Close();
    }
    EXPECT_EQ(log.Errors().size(), 3u);
    EXPECT_EQ(FolderEntries(temp_.path()).size(), 4u);
}

TEST_F(PrefsTest, AFolderThatCannotBeMadeLeavesValuesInMemoryWithOneError) {
    prefs_test::WriteFile(temp_.path() / "file", "x");
    LogCapture log;
    // The parent is a regular file, so the folder cannot be created whatever the user's rights,
    // root included.
    EXPECT_FALSE(PlayerPrefs::Open(temp_.path() / "file" / "data"));
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains(prefs_texts::kStoreUnusable));
    PlayerPrefs::SetInt("k", 3);
    // The save fails, but the value stays readable and the error logged by Open is not repeated.
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(PrefsTest, AStoreThatMayNotBeWrittenIsReadAndOnlyItsSavesFailWithOneLine) {
    const fs::path file = temp_.path() / prefs_texts::kStoreFileName;
    ASSERT_TRUE(PlayerPrefs::Open(temp_.path()));
    PlayerPrefs::SetString("accessToken", "tw2:kept");
    PlayerPrefs::SetInt("level", 4);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    // Mode 0444 stops an ordinary user. Root ignores it, so for a root run the other user below is
    // needed too, and the folder's 0755 then lets that user look inside but create nothing.
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(temp_.path().c_str(), 0755), 0);
    const std::string before = prefs_test::ReadFile(file);

    LogCapture log;
    {
        prefs_test::AsOtherUser other;
        EXPECT_TRUE(PlayerPrefs::Open(temp_.path()));
        EXPECT_EQ(PlayerPrefs::GetString("accessToken"), "tw2:kept");
        EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
        PlayerPrefs::SetInt("level", 5);
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_EQ(PlayerPrefs::GetInt("level"), 5);  // kept in memory
        PlayerPrefs::Close();
    }
    // Covers the open and both failed saves: together they may log one line, not one for each
    // attempt.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].text.find(prefs_texts::kStoreReadOnly), 0u) << log.Entries()[0].text;
    EXPECT_EQ(prefs_test::ReadFile(file), before);
    // The store must be alone in the folder, with no journal left and nothing moved aside.
    EXPECT_EQ(FolderEntries(temp_.path()), std::vector<fs::path>{prefs_texts::kStoreFileName});
}

// The counterpart of the moved-aside test: here the database is good and only its journal blocks
// it, so setting the store aside would lose valid data. Open must fail and leave both files alone.
TEST_F(PrefsTest, AnIntactStoreThatCannotBeOpenedIsLeftWhereItIs) {
    const fs::path file = temp_.path() / prefs_texts::kStoreFileName;
    const fs::path journal = file.string() + "-journal";
    struct Case {
        const char* name;
        bool needsRoot;
        void (*plant)(const fs::path& journal);
    };
    const Case cases[] = {
        // Private to root while the store is used by another user: SQLite cannot open it.
        {"a leftover journal of another user", true,
         [](const fs::path& j) {
             prefs_test::WriteFile(j, std::string(4096, 'j'));
             ::chmod(j.c_str(), 0600);
         }},
        {"a journal that is a folder", false, [](const fs::path& j) { fs::create_directory(j); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without root, AsOtherUser changes nothing, so the planted journal would belong to the
        // very user who opens the store and would block nobody.
        if (c.needsRoot && !prefs_test::AsOtherUser::Root()) continue;
        fs::remove_all(file);
        // The previous case may have left a folder under this name; remove_all handles files,
        // folders and missing paths alike.
        fs::remove_all(journal);
        // The other user must be able to create the store and its journal in this folder.
        ASSERT_EQ(::chmod(temp_.path().c_str(), 0777), 0);
        {
            prefs_test::AsOtherUser other;  // the store is that user's own
            ASSERT_TRUE(PlayerPrefs::Open(temp_.path()));
            PlayerPrefs::SetInt("level", 4);
            ASSERT_TRUE(PlayerPrefs::Save());
            PlayerPrefs::Close();
        }
        // Runs between the two AsOtherUser scopes, so in a root run the journal belongs to root.
        c.plant(journal);
        const std::string before = prefs_test::ReadFile(file);

        prefs_test::AsOtherUser other;
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Open(temp_.path()));
        ASSERT_EQ(log.Entries().size(), 1u);
        const std::string line = log.Entries()[0].text;
        EXPECT_EQ(line.find(prefs_texts::kStoreUnusable), 0u) << line;
        // "not an error" is SQLite's text for its OK code. Finding it would mean the line reports
        // a state other than the real failure.
        EXPECT_EQ(line.find("not an error"), std::string::npos) << line;
        EXPECT_EQ(prefs_test::ReadFile(file), before);  // neither moved nor rewritten
        // The store and the planted journal: no aside copy and no fresh store.
        EXPECT_EQ(FolderEntries(temp_.path()).size(), 2u);
        PlayerPrefs::Close();
    }
}

TEST_F(PrefsTest, ReplacedValuesAreOverwrittenInTheFileWhateverSQLitesDefault) {
    const fs::path file = temp_.path() / prefs_texts::kStoreFileName;
    // A recognisable head and a long uniform tail let either part be found if it is left behind.
    const std::string plain = "plain-secret-" + std::string(1500, 'p');
    // Has to come before Open, since only new connections pick it up.
    SecureDeleteOffByDefault off;
    ASSERT_TRUE(PlayerPrefs::Open(temp_.path()));
    PlayerPrefs::SetString("accessToken", plain);
    PlayerPrefs::SetInt("level", 4);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetString("accessToken", "tw2:sealed");  // sealed in place
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    const std::string bytes = prefs_test::ReadFile(file);
    // ReadFile returns an empty string on failure, and both searches below would then pass without
    // checking anything.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find("plain-secret-"), std::string::npos);
    // The short new value could land on the old head and leave the tail in place, so a run from
    // the tail is searched for separately.
    EXPECT_EQ(bytes.find(std::string(64, 'p')), std::string::npos);
}
