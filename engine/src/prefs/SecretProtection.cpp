/*
 * Seals text with libsodium for storage as base64 behind a prefix, and opens it again. The key
 * comes from a file set by UseKeyFile, else from one next to the PlayerPrefs folder, else from
 * random bytes that last only for this process. Protect and Unprotect hold one mutex while they
 * fetch the key through CurrentKey and use it, then log after releasing it. Key files are created
 * on first need and never replaced, since a new key could not open values sealed under the old
 * one.
 */
#include "engine/prefs/SecretProtection.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsTexts.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kKeySize = crypto_secretbox_KEYBYTES;
// Used for both encoding and decoding; another variant would make values already stored
// undecodable.
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;
using Key = std::array<unsigned char, kKeySize>;

// `key` may be used only while haveKey is true, and then belongs to keyPath. The mutex guards all
// of it.
struct KeyState {
    std::mutex mutex;
    fs::path configured;  // from UseKeyFile
    fs::path keyPath;     // the file `key` came from; empty for the process key
    bool haveKey = false;
    Key key{};
    std::set<std::string> reported;  // key files whose error is already in the log
};

KeyState& State() {
    // Not destroyed at exit, so a late call from a static destructor still finds a live mutex.
    static auto* state = new KeyState();
    return *state;
}

// Puts the key beside the folder, not in it: "save/data/" gives "save/data" plus the suffix, so
// copying the folder alone does not take the key along. Empty when no folder is open, which
// CurrentKey takes as a request for a process key.
fs::path DefaultKeyFile() {
    fs::path folder = PlayerPrefs::Folder().lexically_normal();
    if (folder.empty()) return {};
    if (!folder.has_filename()) folder = folder.parent_path();  // "data/" names the folder "data"
    return folder.parent_path() / (folder.filename().string() + std::string(prefs_texts::kKeyFileSuffix));
}

// Always returns false, so a caller can set the error and leave in one statement. The texts read
// as a continuation of the key file's path in the log line.
bool Fail(std::string& error, std::string text) {
    error = std::move(text);
    return false;
}

std::string SystemError(int number) {
    return std::error_code(number, std::generic_category()).message();
}

// Closes the descriptor on every return from the code that reads the key.
class FileCloser {
public:
    explicit FileCloser(int fd) : fd_(fd) {}
    ~FileCloser() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;

private:
    int fd_;
};

// The checks use the open descriptor, not the path, so they apply to the very file that is read
// even if the name is pointed elsewhere meanwhile. On failure `key` may be partly filled and must
// not be used.
bool ReadKeyFile(int fd, Key& key, std::string& error) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Fail(error, SystemError(errno));
    if (!S_ISREG(info.st_mode)) return Fail(error, "it is not a regular file");
    if (info.st_uid != ::geteuid()) return Fail(error, "it belongs to another user");
    // Any permission bit for group or others refuses the file: 0640 & 077 leaves 040, while 0600
    // leaves 0.
    if ((info.st_mode & 077) != 0) return Fail(error, "others may read or change it (mode should be 0600)");
    if (info.st_size != static_cast<off_t>(kKeySize)) {
        return Fail(error,
                    "it is " + std::to_string(info.st_size) + " bytes, not " + std::to_string(kKeySize));
    }
    std::size_t done = 0;
    // A read may return fewer bytes than asked for or be interrupted by a signal, so it continues
    // from `done`. Zero means that the file shrank after its size was checked.
    while (done < kKeySize) {
        ssize_t got = ::read(fd, key.data() + done, kKeySize - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return Fail(error, got < 0 ? SystemError(errno) : "it ended early");
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// Continues after short writes and signals; true means that all bytes were handed to the system,
// which does not yet put them on disk.
bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Declared ahead because the two functions call each other. The call from CreateKeyFile passes
// mayCreate as false, which keeps them from recursing without end.
bool LoadKeyFile(const fs::path& path, Key& key, std::string& error, bool mayCreate);

// Writes a new key to a private temporary file and links it into place, which fails rather than replace a key
// file that appeared meanwhile (then that one is read).
bool CreateKeyFile(const fs::path& path, Key& key, std::string& error) {
    std::error_code failed;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), failed);
    if (failed) return Fail(error, "its folder cannot be made: " + failed.message());

    Key fresh;
    randombytes_buf(fresh.data(), fresh.size());
    // The temporary file is in the target's folder because a hard link cannot cross file systems.
    // The process id and random number keep concurrent creators apart.
    const std::string temporary =
        path.string() + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(randombytes_random());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return Fail(error, "it cannot be created: " + SystemError(errno));
    // fchmod sets the exact mode, since the umask may have removed bits from the one given to
    // open. The && order syncs only after a complete write, so the final name never points to a
    // partial key.
    bool written = ::fchmod(fd, 0600) == 0 && WriteAll(fd, fresh.data(), fresh.size()) && ::fsync(fd) == 0;
    // Saved at once, because close and unlink may overwrite errno before it is reported.
    int writeErrno = errno;
    ::close(fd);
    if (!written) {
        ::unlink(temporary.c_str());
        sodium_memzero(fresh.data(), fresh.size());
        return Fail(error, "it cannot be written: " + SystemError(writeErrno));
    }
    int linked = ::link(temporary.c_str(), path.c_str());
    int linkErrno = errno;
    ::unlink(temporary.c_str());
    if (linked != 0) {
        sodium_memzero(fresh.data(), fresh.size());
        // Another process or thread put its key in place first. Using that one keeps all of them
        // on the same key; the fresh one is dropped.
        if (linkErrno == EEXIST) return LoadKeyFile(path, key, error, false);
        return Fail(error, "it cannot be put in place: " + SystemError(linkErrno));
    }
    // Syncs the folder so that the new name also survives a power loss. The result is not checked:
    // the key is already in place and usable.
    if (int dir = ::open(path.has_parent_path() ? path.parent_path().c_str() : ".",
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    key = fresh;
    sodium_memzero(fresh.data(), fresh.size());
    return true;
}

// Creates a key only when the file does not exist. With any other error, such as denied
// permission, an existing key may still be there, so the call fails instead.
bool LoadKeyFile(const fs::path& path, Key& key, std::string& error, bool mayCreate) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT && mayCreate) return CreateKeyFile(path, key, error);
        // O_NOFOLLOW makes open report ELOOP when the last part of the path is a link.
        return Fail(error, errno == ELOOP ? "it is a symbolic link" : SystemError(errno));
    }
    FileCloser closer(fd);
    return ReadKeyFile(fd, key, error);
}

// The key for the current location, loading or creating it when the location changed. Null when none is
// usable; `logLine` is then the error to log (outside the lock), once per key file.
const Key* CurrentKey(KeyState& state, std::string& logLine) {
    // Call with state.mutex held, and use the returned pointer only while it is held, because a
    // later call may wipe or replace the key. sodium_init may be called repeatedly; only a
    // negative result is a failure.
    if (sodium_init() < 0) {
        if (state.reported.insert("").second)
            logLine = std::string(prefs_texts::kKeyUnusable) + "libsodium failed";
        return nullptr;
    }
    fs::path path = state.configured.empty() ? DefaultKeyFile() : state.configured;
    // The path is worked out on every call, so opening prefs in another folder switches keys by
    // itself. With no folder, both paths are empty and the same process key is reused.
    if (state.haveKey && path == state.keyPath) return &state.key;
    // The old key is wiped before loading, so a failed load cannot leave it in use under the new
    // path.
    sodium_memzero(state.key.data(), state.key.size());
    state.haveKey = false;
    state.keyPath = path;
    if (path.empty()) {
        // Text sealed under this key opens only while the process keeps it: a change of path or a
        // call to UseKeyFile discards it.
        randombytes_buf(state.key.data(), state.key.size());
        state.haveKey = true;
        return &state.key;
    }
    std::string error;
    if (!LoadKeyFile(path, state.key, error, true)) {
        // insert reports true only for the first entry of a path, which keeps the log to one line.
        // The load itself is tried again on each call, so a repaired file is picked up.
        if (state.reported.insert(path.string()).second) {
            logLine = std::string(prefs_texts::kKeyUnusable) + path.string() + ": " + error;
        }
        return nullptr;
    }
    state.haveKey = true;
    return &state.key;
}

}  // namespace

namespace {

// Today's form: XChaCha20-Poly1305 under a key derived from the key file's, with the value's name as
// additional data, so a sealed value opens only under the name it was sealed for. The older form (secretbox
// under the key itself, bound to nothing) is still read.
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// Eight characters plus the terminator, as the key derivation requires. A different text would
// derive another subkey, and values sealed so far would no longer open.
constexpr char kSubkeyContext[crypto_kdf_CONTEXTBYTES + 1] = "twprefs2";
// One Key type serves as file key, derivation input and cipher key, so all three sizes must agree.
static_assert(crypto_kdf_KEYBYTES == kKeySize && crypto_aead_xchacha20poly1305_ietf_KEYBYTES == kKeySize);

// Holds the derived subkey for one operation and wipes it afterwards. The value's name plays no
// part in the derivation; it is bound through the cipher's additional data.
class NamedKey {
public:
    explicit NamedKey(const Key& key) {
        crypto_kdf_derive_from_key(subkey_.data(), subkey_.size(), 1, kSubkeyContext, key.data());
    }
    ~NamedKey() { sodium_memzero(subkey_.data(), subkey_.size()); }
    NamedKey(const NamedKey&) = delete;
    NamedKey& operator=(const NamedKey&) = delete;
    const unsigned char* data() const { return subkey_.data(); }

private:
    Key subkey_;
};

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The base64 body after a prefix, decoded; nullopt when it is not base64 or shorter than `minimum`.
std::optional<std::string> Decode(std::string_view encoded, std::size_t minimum) {
    // An upper bound for the decoded size: 60 characters give 60 / 4 * 3 + 3 = 48 bytes, of which
    // at most 45 are used. The extra 3 cover a length that is not a multiple of 4.
    std::string sealed(encoded.size() / 4 * 3 + 3, '\0');
    std::size_t size = 0;
    const char* end = nullptr;
    // Initialises libsodium here because decoding runs before CurrentKey. Decoding can stop early
    // without an error, so `end` must be at the end of the input. The minimum keeps the
    // subtractions in OpenBound and OpenUnbound from wrapping below zero.
    if (sodium_init() < 0 ||
        sodium_base642bin(reinterpret_cast<unsigned char*>(sealed.data()), sealed.size(), encoded.data(),
                          encoded.size(), nullptr, &size, &end, kBase64) != 0 ||
        end != encoded.data() + encoded.size() || size < minimum)
        return std::nullopt;
    sealed.resize(size);
    return sealed;
}

// The layout is nonce, ciphertext, tag: 45 sealed bytes less 24 and 16 leave 5 of text. Decryption
// checks the tag first, so a changed byte, another key or another name gives nullopt.
std::optional<std::string> OpenBound(const Key& key, std::string_view name, std::string_view sealed) {
    NamedKey subkey(key);
    std::string plain(sealed.size() - kNonceSize - kTagSize, '\0');
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(plain.data()), nullptr, nullptr, Bytes(sealed) + kNonceSize,
            sealed.size() - kNonceSize, Bytes(name), name.size(), Bytes(sealed), subkey.data()) != 0)
        return std::nullopt;
    return plain;
}

// Here the tag precedes the ciphertext, inside what secretbox reads after the nonce. No name is
// involved, so such a value opens under any.
std::optional<std::string> OpenUnbound(const Key& key, std::string_view sealed) {
    std::string plain(sealed.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(
            reinterpret_cast<unsigned char*>(plain.data()), Bytes(sealed) + crypto_secretbox_NONCEBYTES,
            sealed.size() - crypto_secretbox_NONCEBYTES, Bytes(sealed), key.data()) != 0)
        return std::nullopt;
    return plain;
}

}  // namespace

// Returns an empty string when no key is usable, so a caller must check before storing the result.
// "hello" becomes 24 + 5 + 16 = 45 bytes, then 60 base64 characters after the prefix.
std::string SecretProtection::Protect(std::string_view name, std::string_view plain) {
    auto& state = State();
    std::string logLine;
    std::string stored;
    {
        std::lock_guard lock(state.mutex);
        if (const Key* key = CurrentKey(state, logLine)) {
            NamedKey subkey(*key);
            std::string sealed(kNonceSize + plain.size() + kTagSize, '\0');
            auto* bytes = reinterpret_cast<unsigned char*>(sealed.data());
            // A new nonce for every call; reusing one under the same key would break the cipher's
            // protection. At 24 bytes it can be picked at random without tracking earlier ones,
            // and equal texts give different results.
            randombytes_buf(bytes, kNonceSize);
            crypto_aead_xchacha20poly1305_ietf_encrypt(bytes + kNonceSize, nullptr, Bytes(plain),
                                                       plain.size(), Bytes(name), name.size(), nullptr, bytes,
                                                       subkey.data());
            std::string encoded(sodium_base64_ENCODED_LEN(sealed.size(), kBase64), '\0');
            sodium_bin2base64(encoded.data(), encoded.size(), bytes, sealed.size(), kBase64);
            encoded.resize(encoded.size() - 1);  // the terminating NUL
            stored = std::string(prefs_texts::kProtectedPrefix) + encoded;
        }
    }
    if (!logLine.empty()) Log::Error(logLine);
    return stored;
}

// Text without a known prefix comes back unchanged with both flags false. The first flag marks
// text that was sealed, the second the form bound to its name, so a caller can tell the older form
// apart. Nullopt means sealed but not opened.
std::optional<UnprotectedText> SecretProtection::Unprotect(std::string_view name, std::string_view stored) {
    const bool bound = stored.starts_with(prefs_texts::kProtectedPrefix);
    if (!bound && !stored.starts_with(prefs_texts::kUnboundPrefix))
        return UnprotectedText{std::string(stored), false, false};
    const std::string_view encoded =
        stored.substr(bound ? prefs_texts::kProtectedPrefix.size() : prefs_texts::kUnboundPrefix.size());
    std::optional<std::string> sealed = Decode(
        encoded, bound ? kNonceSize + kTagSize : crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
    if (!sealed) {
        Log::Warning(prefs_texts::kValueUndecodable);
        return std::nullopt;
    }

    auto& state = State();
    std::string logLine;
    std::optional<std::string> plain;
    {
        std::lock_guard lock(state.mutex);
        if (const Key* key = CurrentKey(state, logLine))
            plain = bound ? OpenBound(*key, name, *sealed) : OpenUnbound(*key, *sealed);
    }
    // A key error takes the place of the warning, as it explains the failure. Once that error has
    // been reported, later failures get the warning.
    if (!logLine.empty())
        Log::Error(logLine);
    else if (!plain)
        Log::Warning(prefs_texts::kValueUnopenable);
    if (!plain) return std::nullopt;
    return UnprotectedText{std::move(*plain), true, bound};
}

// Looks only at the prefix; the value may still fail to decode or open.
bool SecretProtection::IsProtected(std::string_view stored) {
    return stored.starts_with(prefs_texts::kProtectedPrefix) ||
           stored.starts_with(prefs_texts::kUnboundPrefix);
}

// Forgets the current key even if the path is the same, so the next use reads the file again. An
// empty path goes back to the default location.
void SecretProtection::UseKeyFile(fs::path path) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.configured = std::move(path);
    state.haveKey = false;
    sodium_memzero(state.key.data(), state.key.size());
}

// Only names the location and does not load or create the file. Empty when a process key would be
// used.
fs::path SecretProtection::KeyFile() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.configured.empty() ? DefaultKeyFile() : state.configured;
}

}  // namespace engine
