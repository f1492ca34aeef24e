/*
 * Exercises sealing and opening of secret strings together with the key file behind them. Values
 * are sealed under a name with Protect and handed to Unprotect, unchanged, altered, under another
 * name or with another key in use. A successful read tells whether the value was protected and
 * whether its form is current; a refused one gives nothing, and the log must say so without
 * revealing the value. The chosen key file is process-wide state, so each test selects its own
 * before the first call that needs a key.
 */
#include "engine/prefs/SecretProtection.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "PrefsTestSupport.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsTexts.h"
#include "engine/runtime/Log.h"

using namespace engine;
using prefs_test::PrefsTest;
namespace fs = std::filesystem;

namespace {

// The tail "secret-token" is what the tests look for in sealed values and in the log, so it must
// stay part of this text.
constexpr const char* kSecret = "eyJhbGciOiJIUzI1NiJ9.secret-token";
constexpr const char* kName = "refreshToken";

// Searches entries of every level, so a leak in a warning counts as much as one in an error.
bool LogMentions(const LogCapture& log, std::string_view text) {
    for (const auto& entry : log.Entries()) {
        if (entry.text.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

class SecretProtectionTest : public PrefsTest {
protected:
    // The base call must come first, because its reset clears the key file chosen here. The "keys"
    // folder does not exist yet, so sealing has to create it along with the file.
    void SetUp() override {
        PrefsTest::SetUp();
        keyFile_ = temp_.path() / "keys" / "user.key";
        SecretProtection::UseKeyFile(keyFile_);
    }

    fs::path keyFile_;
};

TEST_F(SecretProtectionTest, RoundTripsWithAFreshNonceEachTime) {
    LogCapture log;
    const std::string first = SecretProtection::Protect(kName, kSecret);
    const std::string second = SecretProtection::Protect(kName, kSecret);
    // Name, text and key are the same, so only the nonce can make the results differ.
    EXPECT_NE(first, second);
    for (const auto& stored : {first, second}) {
        EXPECT_TRUE(SecretProtection::IsProtected(stored));
        EXPECT_EQ(stored.find("secret-token"), std::string::npos);
        auto read = SecretProtection::Unprotect(kName, stored);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->text, kSecret);
        EXPECT_TRUE(read->wasProtected);
        EXPECT_TRUE(read->current);
    }
    // Covers empty text, an embedded NUL and a long text, which a length or terminator mistake
    // would change.
    for (const std::string& plain : {std::string(), std::string("a\0b", 3), std::string(5000, 'q')}) {
        auto read = SecretProtection::Unprotect(kName, SecretProtection::Protect(kName, plain));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->text, plain);
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SecretProtectionTest, TheKeyFileIsPrivateAndOutlivesTheProcessKey) {
    // No key file exists before this call; the first Protect creates it.
    const std::string stored = SecretProtection::Protect(kName, kSecret);
    struct stat info {};
    ASSERT_EQ(::stat(keyFile_.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);
    // Comparing with the end iterator shows that the folder is not empty; otherwise the loop below
    // would pass without checking an entry.
    EXPECT_EQ(fs::directory_iterator(keyFile_.parent_path()) == fs::directory_iterator(), false);
    for (const auto& entry : fs::directory_iterator(keyFile_.parent_path())) {
        EXPECT_EQ(entry.path(), keyFile_);  // no temporary left behind
    }

    const std::string key = prefs_test::ReadFile(keyFile_);
    // Pointing to another path must also drop the key already in memory, or the value would still
    // open.
    SecretProtection::UseKeyFile(temp_.path() / "other.key");
    LogCapture log;
    EXPECT_FALSE(SecretProtection::Unprotect(kName, stored));  // another key
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);

    SecretProtection::UseKeyFile(keyFile_);  // read back from the file, not regenerated
    auto read = SecretProtection::Unprotect(kName, stored);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text, kSecret);
    // Unchanged bytes show that returning to an existing key file does not write a new key into
    // it.
    EXPECT_EQ(prefs_test::ReadFile(keyFile_), key);
}

TEST_F(SecretProtectionTest, PlainValuesFromBeforeProtectionReadAsTheyAre) {
    LogCapture log;
    // Apart from the plain secret and the empty text, these are near misses of the "tw1:" prefix:
    // no colon, upper case, a leading space. None may be taken for a sealed value.
    for (const char* legacy : {kSecret, "", "tw1", "TW1:abc", " tw1:abc"}) {
        auto read = SecretProtection::Unprotect(kName, legacy);
        ASSERT_TRUE(read) << legacy;
        EXPECT_EQ(read->text, legacy);
        EXPECT_FALSE(read->wasProtected);
        // A plain value is readable but not current, just like one in the older sealed form.
        EXPECT_FALSE(read->current);
    }
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(fs::exists(keyFile_));  // reading plain values needs no key
}

TEST_F(SecretProtectionTest, ATamperedValueGivesNothingAndOneWarningWithoutTheValue) {
    const std::string stored = SecretProtection::Protect(kName, kSecret);
    std::string flipped = stored;
    // Picks B when the character is already A, so the value really changes whatever the random
    // nonce produced.
    flipped[stored.size() / 2] = flipped[stored.size() / 2] == 'A' ? 'B' : 'A';
    // The cut removes one whole base64 group, four characters or three bytes, so the text can
    // still decode and the refusal has to come from checking the content.
    const std::string cases[] = {
        flipped,
        stored.substr(0, stored.size() - 4),
        stored + "AAAA",
        "tw1:",
        "tw1:!!!!not base64",
        "tw1:" + std::string("c2hvcnQ="),  // well formed, too short to hold a nonce
    };
    for (const auto& bad : cases) {
        LogCapture log;
        EXPECT_FALSE(SecretProtection::Unprotect(kName, bad)) << bad;
        ASSERT_EQ(log.Entries().size(), 1u) << bad;
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
        // For "tw1:" alone nothing follows the prefix, and an empty search text is found in every
        // entry. For "tw1:!!!!not base64" the piece looked for is "!!!!not ".
        if (bad.size() > 4) {
            EXPECT_FALSE(LogMentions(log, bad.substr(4, 8)));
        }
        EXPECT_FALSE(LogMentions(log, "secret-token"));
    }
}

// Each case has one thing wrong: the first two have the right 32 bytes with too open a mode, the
// last two the right mode with one byte too few or too many.
TEST_F(SecretProtectionTest, AKeyFileOfTheWrongModeOrSizeIsAnErrorOnceAndIsKept) {
    struct Case {
        const char* name;
        std::string bytes;
        mode_t mode;
    };
    const Case cases[] = {
        {"readable by others", std::string(32, 'k'), 0644},
        {"writable by the group", std::string(32, 'k'), 0620},
        {"too short", std::string(31, 'k'), 0600},
        {"too long", std::string(33, 'k'), 0600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = temp_.path() / (std::string(c.name) + ".key");
        prefs_test::WriteFile(file, c.bytes);
        // Set explicitly because the mode of a newly created file depends on the process's umask.
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        SecretProtection::UseKeyFile(file);

        LogCapture log;
        // An empty result is how Protect reports failure. The second call fails in the same way
        // but must not log the error again.
        EXPECT_EQ(SecretProtection::Protect(kName, kSecret), "");
        EXPECT_EQ(SecretProtection::Protect(kName, kSecret), "");
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(log.Errors()[0].text.find(prefs_texts::kKeyUnusable), 0u);
        // 60 characters decode to 45 bytes, well-formed base64, so the attempt gets as far as
        // needing the key and still adds no error.
        EXPECT_FALSE(SecretProtection::Unprotect(kName, "tw1:" + std::string(60, 'A')));
        EXPECT_EQ(log.Errors().size(), 1u);
        // The file may be neither regenerated nor given another mode: replacing it would lose a
        // key that older values may need.
        EXPECT_EQ(prefs_test::ReadFile(file), c.bytes);
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, c.mode);
    }
}

TEST_F(SecretProtectionTest, AKeyFileThatIsALinkOrAFolderIsRefused) {
    const fs::path target = temp_.path() / "real.key";
    // The target has the right size and mode, so the link itself is the only reason left to refuse
    // it.
    prefs_test::WriteFile(target, std::string(32, 'k'));
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    fs::create_symlink(target, temp_.path() / "link.key");
    fs::create_directory(temp_.path() / "folder.key");
    for (const char* name : {"link.key", "folder.key"}) {
        SecretProtection::UseKeyFile(temp_.path() / name);
        LogCapture log;
        EXPECT_EQ(SecretProtection::Protect(kName, kSecret), "") << name;
        EXPECT_EQ(log.Errors().size(), 1u) << name;
    }
}

TEST_F(SecretProtectionTest, TheDefaultKeyFileSitsBesideTheDataFolder) {
    // Undoes the fixture's choice; with an explicit path set, the default would not be used.
    SecretProtection::UseKeyFile({});
    ASSERT_TRUE(PlayerPrefs::Open(temp_.path() / "data"));
    EXPECT_EQ(SecretProtection::KeyFile(), temp_.path() / "data.key");
    const std::string stored = SecretProtection::Protect(kName, kSecret);
    EXPECT_TRUE(fs::exists(temp_.path() / "data.key"));
    // With the key outside the data folder, a copy of that folder alone does not carry it along.
    EXPECT_FALSE(fs::exists(temp_.path() / "data" / "data.key"));
    PlayerPrefs::Close();
    EXPECT_TRUE(SecretProtection::KeyFile().empty());  // the process key
    LogCapture log;
    // With the store closed the process key is in use, and it cannot open what the file's key
    // sealed.
    EXPECT_FALSE(SecretProtection::Unprotect(kName, stored));
    // The trailing slash must not matter. Simply appending ".key" to this path would give
    // "data/.key", another file with another key.
    ASSERT_TRUE(PlayerPrefs::Open(temp_.path() / "data/"));
    EXPECT_EQ(SecretProtection::Unprotect(kName, stored)->text, kSecret);
}

TEST_F(SecretProtectionTest, ASealedValueOpensOnlyUnderTheNameItWasSealedFor) {
    const std::string refresh = SecretProtection::Protect("refreshToken", kSecret);
    LogCapture log;
    // Includes a name that merely begins with the right one, one that differs only in case, and
    // the empty name, so the comparison has to be exact.
    for (const char* other : {"accessToken", "refreshTokenBackup", "refreshtoken", ""}) {
        EXPECT_FALSE(SecretProtection::Unprotect(other, refresh)) << other;  // copied under another key
    }
    EXPECT_EQ(log.Entries().size(), 4u);
    EXPECT_FALSE(LogMentions(log, "secret-token"));
    auto read = SecretProtection::Unprotect("refreshToken", refresh);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text, kSecret);
}

TEST_F(SecretProtectionTest, ValuesSealedInTheOlderFormStillOpenAndAskToBeSealedAgain) {
    // Sealed by the earlier version (secretbox, bound to no name) with this key file.
    const fs::path file = temp_.path() / "older.key";
    // The key's 32 bytes and the sealed text below belong together; changing either one makes the
    // value impossible to open.
    prefs_test::WriteFile(file, "0123456789abcdef0123456789abcdef");
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    SecretProtection::UseKeyFile(file);
    const std::string older =
        "tw1:OlHnMsUkMl6+gEDU+1uYTUmkvVe+MqoEzWLuHiYv9AzCCSjqPeRHLF/Audwsl6UVtUJiazdVvFRqyK+RLrt+K32689jUnyC/"
        "TtxIzWe/";
    LogCapture log;
    auto read = SecretProtection::Unprotect(kName, older);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text, "refresh-token-sealed-by-the-older-form");
    EXPECT_TRUE(read->wasProtected);
    // The value opens, yet is marked as not current, which tells the caller to seal it again.
    EXPECT_FALSE(read->current);

    const std::string again = SecretProtection::Protect(kName, read->text);
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    EXPECT_EQ(again.rfind(prefs_texts::kProtectedPrefix, 0), 0u);
    EXPECT_TRUE(SecretProtection::Unprotect(kName, again)->current);
    EXPECT_TRUE(log.Entries().empty());
}
