#pragma once
// The player program of this build tree run as a child process on the shipped assets with a replay script,
// and the hierarchy dumps it writes at the script's dump steps.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace e2e {

struct PlayerRun {
    int exitCode = -1;   // -1 when it did not exit by itself (killed past the guard limit, or a signal)
    std::string output;  // stdout: the replay's step lines
    std::string log;     // stderr: the log
    std::filesystem::path dumps;
};

// What the harness does to the service while the player runs: once the player prints a line holding `line`
// (a step reached, e.g. "dump drop-socket"), `action` runs, once.
struct Trigger {
    std::string line;
    std::function<void()> action;
};

// Runs `ternwick --assets <shipped> --data-dir <folder>/data --replay <script> --dump
// <folder>/dumps/final.json` with `extra` arguments. A player still running after `guardSeconds` is killed (a
// hang, not a slow run).
PlayerRun RunPlayer(const std::filesystem::path& folder, const std::filesystem::path& script,
                    const std::vector<std::string>& extra, std::vector<Trigger> triggers = {},
                    int guardSeconds = 100);

// Joins the "steps" of several script files into one script file, in order; false when one cannot be read.
bool JoinScripts(const std::vector<std::filesystem::path>& parts, const std::filesystem::path& joined);

// Lines of `log` at warning level or above.
std::vector<std::string> WarningLines(const std::string& log);

// One dump written by a dump step: objects by path from a root of the loaded scenes.
class Dump {
public:
    explicit Dump(const std::filesystem::path& file);
    bool ok() const { return ok_; }
    // The object's record, or null.
    const engine::Json* Object(std::string_view path) const;
    bool ActiveInHierarchy(std::string_view path) const;
    // The text a text label or input field holds; empty when it has none.
    std::string Text(std::string_view path) const;
    const std::string& text() const { return text_; }

private:
    bool ok_ = false;
    std::string text_;
    engine::Json document_;
};

}  // namespace e2e
