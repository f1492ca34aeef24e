#pragma once
// PlayerPrefs: small named values (int, float, text) kept between runs of the game.
//
//   PlayerPrefs::SetInt("volume", 7);
//   PlayerPrefs::Save();
//   int volume = PlayerPrefs::GetInt("volume", 10);
//
// - Values live in memory; Save() writes all of them to the store (SQLite, `prefs.sqlite` in the data
//   folder) in one transaction. A crash or kill at any moment leaves the store with either the previously
//   saved values or the new ones, never a mix. Values set after the last Save are lost when the process
//   ends without one.
// - A key holds one kind at a time: reading it as another kind (GetString of a key set with SetInt) gives the
//   default. Missing keys give the default.
// - Until Open() is given a data folder, values live in memory only: Save() keeps them there and nothing
//   is logged.
// - A store that is damaged (not a store, an unknown layout) is renamed aside to
//   `prefs.sqlite.corrupt-<UTC time>` with one error in the log, and a fresh, empty store starts. Nothing is
//   deleted. A store that cannot be used for another reason (busy, an I/O or permission error) is left
//   alone: values then live in memory only, with one error.
// - A store this process may not write is read: Open gives its values and logs one error, and every Save
//   returns false without another line.
// - Every call is thread-safe.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Commits every value. False when a store is wanted but could not be written (one error logged); the
    // values stay in memory and the next Save tries again.
    static bool Save();

    // Opens (or creates) the store in `folder`, creating the folder, and replaces the values in memory with
    // the stored ones: values not saved before the call are dropped. Any store open before is closed without
    // saving. False when no store could be used (logged); values then live in memory only until the next
    // Open.
    static bool Open(const std::filesystem::path& folder);
    // Closes the store without saving and starts over with an empty in-memory store.
    static void Close();
    // The folder given to the last Open, even when its store could not be used; empty before it and after
    // Close.
    static std::filesystem::path Folder();
};

}  // namespace engine
