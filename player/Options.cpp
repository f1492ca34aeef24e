/*
 * Turns the command line into Options and opens and closes the player store. ParseOptions reads
 * flags with one value each and stops at the first bad one, with the reason in error; options set
 * before that point stay set.
 */
#include "player/Options.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Application.h"

namespace player {

namespace {
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    // The whole text must be the number: "12x" stops at the x and is refused. "-5" parses and is
    // stored in out, but the sign test still returns false, so the -1 defaults cannot be given as
    // values.
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && out >= 0;
}
}  // namespace

const char* Usage() {
    return "usage: ternwick [--frames N] [--seconds S] [--data-dir DIR] [--assets DIR] [--dump FILE]\n"
           "               [--replay FILE] [--service URL]\n";
}

bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            options.help = true;
            continue;
        }
        // This comes before the flag is recognised, so an unknown flag in last place is reported
        // as lacking a value.
        if (i + 1 >= argc) {
            error = "missing value for " + std::string(flag);
            return false;
        }
        std::string_view value = argv[++i];
        bool ok = true;
        if (flag == "--frames")
            ok = ParseNumber(value, options.frames);
        else if (flag == "--seconds")
            ok = ParseNumber(value, options.seconds);
        else if (flag == "--data-dir")
            options.dataDir = value;
        else if (flag == "--assets")
            options.assets = value;
        else if (flag == "--dump")
            options.dump = value;
        else if (flag == "--replay")
            options.replay = value;
        else if (flag == "--service")
            options.service = value;
        else {
            error = "unknown option " + std::string(flag);
            return false;
        }
        if (!ok) {
            error = "bad value for " + std::string(flag) + ": " + std::string(value);
            return false;
        }
    }
    return true;
}

void StartServices() { engine::PlayerPrefs::Open(engine::Application::persistentDataPath()); }

void StopServices() {
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();
}

}  // namespace player
