#pragma once
// Helpers of the prefs tests: a private temporary folder per test, and PlayerPrefs/SecretProtection reset to
// their defaults around each test (both are process-wide).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SecretProtection.h"
#include "support/TempFolder.h"

namespace prefs_test {

namespace fs = std::filesystem;

using testing_support::TempFolder;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        engine::PlayerPrefs::Close();
        engine::SecretProtection::UseKeyFile({});
    }

    TempFolder temp_{"ternwick-prefs"};
};

// While it lives, this thread reaches files as another user when the test runs as root (for whom no file is
// read-only); for any other user it changes nothing, and the file modes alone do the work.
class AsOtherUser {
public:
    static constexpr uid_t kId = 65534;
    static bool Root() { return ::geteuid() == 0; }
    AsOtherUser() {
        if (!Root()) return;
        ::setfsgid(kId);
        ::setfsuid(kId);
    }
    ~AsOtherUser() {
        if (!Root()) return;
        ::setfsuid(0);
        ::setfsgid(0);
    }
    AsOtherUser(const AsOtherUser&) = delete;
    AsOtherUser& operator=(const AsOtherUser&) = delete;
};

inline std::string ReadFile(const fs::path& path) {
    std::error_code error;
    auto size = fs::file_size(path, error);
    if (error) return {};
    std::string bytes(size, '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

inline void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace prefs_test
