#pragma once
// Secrets at rest (tokens kept in PlayerPrefs): sealed with a per-user key and bound to the name they are
// kept under, so the prefs file alone gives nothing away and a sealed value copied to another name does not
// open.
//
//   PlayerPrefs::SetString("token", SecretProtection::Protect("token", token));
//   if (auto read = SecretProtection::Unprotect("token", PlayerPrefs::GetString("token"))) {
//       use(read->text);
//       if (!read->current) PlayerPrefs::SetString("token", SecretProtection::Protect("token", read->text));
//   }
//
// - Protect gives "tw2:" and base64 of a random nonce and the sealed text (libsodium XChaCha20-Poly1305, the
//   name as additional data); two calls with the same text give different results.
// - Unprotect reads that form under the same name; the older "tw1:" form (secretbox, bound to no name), which
//   it opens with current false; and a plain value written before values were protected (anything without
//   either prefix), which it returns as it is with wasProtected and current false. A value that is not
//   current should be sealed again. A prefixed value that does not open (another key, another name, changed,
//   cut short) gives nullopt and one warning.
// - The key: 32 random bytes in a key file, created on first use with mode 0600 and never replaced. A
//   key file that is not a regular file of 32 bytes, owned by the user and closed to others, is an error
//   (logged once per path); then Protect gives an empty text and prefixed values do not open.
// - Key file location: UseKeyFile(path), or by default beside the PlayerPrefs data folder (`<folder>.key` in
//   the folder's parent). Before any data folder is known, a key that lives as long as the process.
// - Neither secrets nor the key are ever logged. Thread-safe.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct UnprotectedText {
    std::string text;
    bool wasProtected = false;  // false: a plain value from before protection
    bool current = false;       // sealed in today's form, under its name: nothing to seal again
};

class SecretProtection {
public:
    // `name`: the key the value is kept under.
    static std::string Protect(std::string_view name, std::string_view plain);
    static std::optional<UnprotectedText> Unprotect(std::string_view name, std::string_view stored);
    // True when `stored` carries a protected form's prefix.
    static bool IsProtected(std::string_view stored);

    // Uses this key file from now on; an empty path goes back to the default.
    static void UseKeyFile(std::filesystem::path path);
    // The key file in use; empty while the process key is used.
    static std::filesystem::path KeyFile();
};

}  // namespace engine
