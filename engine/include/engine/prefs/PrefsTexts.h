#pragma once
// Fixed texts of the prefs kit: file names and the heads of its log lines (details follow the head).
#include <string_view>

namespace engine::prefs_texts {

inline constexpr std::string_view kStoreFileName = "prefs.sqlite";
inline constexpr std::string_view kSetAsideInfix = ".corrupt-";
// Default key file: the data folder's name with this suffix, in the folder that holds the data folder.
inline constexpr std::string_view kKeyFileSuffix = ".key";
// Sealed values: today's form, bound to the value's name, and the older form bound to nothing.
inline constexpr std::string_view kProtectedPrefix = "tw2:";
inline constexpr std::string_view kUnboundPrefix = "tw1:";

inline constexpr std::string_view kStoreSetAside =
    "PlayerPrefs: the store could not be read, so it was moved aside and a fresh store started: ";
inline constexpr std::string_view kStoreReadOnly =
    "PlayerPrefs: the store is read-only; its values are read, but saves fail: ";
inline constexpr std::string_view kStoreUnusable =
    "PlayerPrefs: no store can be used; values stay in memory: ";
inline constexpr std::string_view kSaveFailed = "PlayerPrefs: saving failed; the values stay in memory: ";

inline constexpr std::string_view kKeyUnusable = "SecretProtection: the key file cannot be used: ";
inline constexpr std::string_view kValueUndecodable =
    "SecretProtection: a protected value is not well formed and was not read";
inline constexpr std::string_view kValueUnopenable =
    "SecretProtection: a protected value could not be opened (another key, another name, or changed) and was "
    "not read";

}  // namespace engine::prefs_texts
