// The player program itself, run on small assets folders written by the test.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "player/ReplayTexts.h"
#include "support/TempFolder.h"

// POSIX leaves it to the program to declare this variable. It is handed to posix_spawn so that the
// player inherits the test's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using engine::Json;

constexpr std::string_view kStops = "could not be loaded; the player stops";

// Each run is a separate process, so the tests judge the player only by its exit code, its stderr
// and the files it writes under the temporary folder.
class Player : public ::testing::Test {
protected:
    struct Run {
        // Stays -1 when the player could not be started or was ended by a signal; no test expects
        // that value.
        int exitCode = -1;
        std::string log;  // what it wrote to stderr
    };

    // Empty text writes the index but no scene file, which gives an index that names a missing
    // scene. An older Entry.json is not removed, so a test that calls this repeatedly clears the
    // assets folder first.
    void WriteScene(const std::string& text) {
        fs::create_directories(assets() / "scenes");
        std::ofstream(assets() / "scenes" / "index.json") << R"({"scenes": ["Entry"]})";
        if (!text.empty()) std::ofstream(assets() / "scenes" / "Entry.json") << text;
    }

    // Runs the player on the written assets for one frame, with `extra` arguments.
    Run RunPlayer(std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {TERNWICK_PLAYER,
                                         "--frames",
                                         "1",
                                         "--assets",
                                         assets().string(),
                                         "--data-dir",
                                         (folder_.path() / "data").string()};
        // The extra arguments come after the defaults. The replay test passes --frames a second
        // time and relies on the later value taking effect.
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        // These pointers lead into the strings of args, so args must not change from here until
        // the spawn. The null pointer added afterwards ends the list.
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const std::string logFile = (folder_.path() / "stderr.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        // Truncating matters because every run in a test writes to the same file; otherwise lines
        // of an earlier run would be counted again.
        posix_spawn_file_actions_addopen(&actions, 2, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = -1;
        Run run;
        int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // posix_spawn returns an error number instead of setting errno. Leaving here also keeps
        // waitpid from being called with the initial pid of -1, which would mean any child.
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << argv[0];
            return run;
        }
        int status = 0;
        // The log is read only after the player has ended, so it is complete.
        waitpid(pid, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(logFile);
        run.log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return run;
    }

    static std::size_t Count(const std::string& text, std::string_view part) {
        std::size_t count = 0;
        // Moves on by one character after a match, so overlapping matches would count too.
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }

    fs::path assets() const { return folder_.path() / "assets"; }
    testing_support::TempFolder folder_;
};

TEST_F(Player, AMissingOrBrokenEntrySceneStopsThePlayerWithOneClearLine) {
    // The last case has balanced brackets, 1000 deep. Nothing is cut off as in the second case;
    // the reader has to give up on the depth without crashing, which would show as exit code -1.
    const std::pair<const char*, std::string> cases[] = {
        {"missing", ""},
        {"not JSON", "{\"objects\": ["},
        {"not an object file", "[1, 2]"},
        {"nested too deep", std::string(1000, '[') + std::string(1000, ']')},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(assets());
        WriteScene(text);
        Run run = RunPlayer();
        EXPECT_EQ(run.exitCode, 1) << run.log;
        EXPECT_EQ(Count(run.log, kStops), 1u) << run.log;
        EXPECT_EQ(Count(run.log, "stopped after"), 0u) << run.log;  // no frame ran
    }

    fs::remove_all(assets());
    // The counterpart to the broken cases: the smallest scene that loads gives exit code 0, so the
    // failures above come from the scene file and not from the way the player is started.
    WriteScene(R"({"objects": [{"name": "Entry"}]})");
    Run run = RunPlayer();
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(Count(run.log, kStops), 0u);
}

TEST_F(Player, TheDumpGrowsWithTheObjectsNotWithTheSquareOfTheirDepth) {
    constexpr int kObjects = 150;
    auto dumpSize = [&](const std::string& scene) {
        fs::remove_all(assets());
        WriteScene(scene);
        const fs::path dump = folder_.path() / "dump.json";
        Run run = RunPlayer({"--dump", dump.string()});
        EXPECT_EQ(run.exitCode, 0) << run.log;
        std::ifstream in(dump);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The size means something only if the dump is complete, so it must also parse.
        EXPECT_TRUE(engine::TryParse(text).ok());
        return text.size();
    };
    // Builds the chain as text: one opening for each object, then as many closings, then the end
    // of the file object. With two objects it would hold one object whose children list holds the
    // other, with an empty list.
    std::string chain = R"({"objects": [)";
    for (int i = 0; i < kObjects; ++i) chain += R"({"name": "o", "children": [)";
    for (int i = 0; i < kObjects; ++i) chain += "]}";
    chain += "]}";
    Json flat = Json::array();
    for (int i = 0; i < kObjects; ++i) flat.push_back(Json{{"name", "o"}});

    const std::size_t nested = dumpSize(chain);
    const std::size_t side = dumpSize(Json{{"objects", flat}}.dump());
    // Both scenes hold 150 objects of the same name, so the chain may cost at most a fifth more;
    // against 10000 bytes side by side it must stay below 12000. Anything written per object that
    // grows with its depth, such as indentation, would add up to 1 + 2 + ... + 150 = 11325 units
    // and break the limit.
    EXPECT_LT(nested, side + side / 5)
        << "a chain of " << kObjects << ": " << nested << " bytes, side by side " << side;
}

TEST_F(Player, AReplayEndsThePlayerWithItsOutcome) {
    // Inner is inactive and nothing in the scene's data switches it on, so a wait for it can end
    // only by its own time or by the last frame.
    WriteScene(R"({"objects": [{"name": "Entry", "children": [{"name": "Inner", "active": false}]}]})");
    const fs::path script = folder_.path() / "script.json";
    // A dump step in a script writes its file next to this path, under the step's own name, which
    // is why at-start.json is looked for in the same folder at the end.
    const fs::path dump = folder_.path() / "out" / "final.json";
    fs::create_directories(dump.parent_path());
    // Exit code 0 means the script finished, 3 that it started but did not get through, and 2 that
    // it could not be read or holds a bad step. The third case allows one frame for a wait of 60
    // seconds, so the frames run out first. The fourth shows that steps are counted from 1.
    const struct {
        const char* name;
        std::string steps;  // empty: no script file
        std::string frames;
        int exitCode;
        std::string logged;
    } cases[] = {
        {"finished", R"([{"waitActive": "Entry", "seconds": 1}, {"dump": "at-start"}])", "600", 0, ""},
        {"wait runs out", R"([{"waitActive": "Entry/Inner", "seconds": 0.1}])", "600", 3,
         "Replay step 1 (waitActive Entry/Inner): "},
        {"stopped first", R"([{"waitActive": "Entry/Inner", "seconds": 60}])", "1", 3,
         std::string(player::replay_texts::kStopped)},
        {"bad script", R"([{"waitActive": "Entry", "seconds": 1}, {"clik": "Entry"}])", "600", 2,
         "script.json: step 2: "},
        {"no script", "", "600", 2, std::string(player::replay_texts::kCannotRead)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Without this the last case would find the script of the case before it and not a missing
        // file.
        fs::remove(script);
        if (!each.steps.empty()) std::ofstream(script) << R"({"steps": )" << each.steps << "}";
        Run run = RunPlayer({"--frames", each.frames, "--replay", script.string(), "--dump", dump.string()});
        EXPECT_EQ(run.exitCode, each.exitCode) << run.log;
        if (!each.logged.empty()) {
            EXPECT_EQ(Count(run.log, each.logged), 1u) << run.log;
        }
    }
    // Only the first case has a dump step, so this file is its work; the later cases leave it
    // alone.
    std::ifstream in(dump.parent_path() / "at-start.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(engine::TryParse(text).ok()) << text;
    // Inner is inactive, so finding its name shows that the dump also covers inactive objects.
    EXPECT_NE(text.find("Inner"), std::string::npos);
}

}  // namespace
