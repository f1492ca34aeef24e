#pragma once
// Command-line options of the player.
#include <cstdint>
#include <string>

namespace player {

struct Options {
    std::int64_t frames = -1;  // stop after this many frames (-1: no limit)
    double seconds = -1;       // stop after this much real time (-1: no limit)
    std::string dataDir;       // the persistent data folder
    std::string assets = TERNWICK_DEFAULT_ASSETS;
    std::string dump;  // write the live hierarchy here at exit
    std::string replay;   // play this input script (player/Replay.h), then exit
    std::string service;  // the game service's address for this run (empty: the scene's own addresses)
    bool help = false;
};

bool ParseOptions(int argc, char** argv, Options& options, std::string& error);
const char* Usage();

// Opens what the game keeps between runs (the player store) and closes it with a final save.
void StartServices();
void StopServices();

}  // namespace player
