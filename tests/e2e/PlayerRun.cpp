/*
 * Starts the player as a child process with its output and log sent to files, polls it until it
 * exits or the guard time passes, and reads those files back into a PlayerRun. While polling, it
 * fires the caller's triggers as their lines turn up in the output. The other functions prepare
 * the script such a run replays, pick the warnings out of its log and look objects up in its
 * dumps. A player that cannot start, a hang or an unreadable script is reported as a gtest
 * failure, and the caller still gets a value back.
 */
#include "PlayerRun.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

// POSIX leaves this declaration to the program; it is passed on so that the player inherits the
// environment of the test.
extern char** environ;

namespace e2e {

namespace fs = std::filesystem;
using engine::Json;

namespace {
// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The first object of that name wins when siblings share one, as the clones of a list row do.
const Json* Child(const Json& objects, std::string_view name) {
    if (!objects.is_array()) return nullptr;
    for (const Json& object : objects)
        if (engine::GetString(object, "name") == name) return &object;
    return nullptr;
}
}  // namespace

PlayerRun RunPlayer(const fs::path& folder, const fs::path& script, const std::vector<std::string>& extra,
                    std::vector<Trigger> triggers, int guardSeconds) {
    PlayerRun run;
    run.dumps = folder / "dumps";
    fs::create_directories(run.dumps);
    std::vector<std::string> args = {TERNWICK_PLAYER,
                                     "--assets",
                                     TERNWICK_ASSETS_DIR,
                                     "--data-dir",
                                     (folder / "data").string(),
                                     "--replay",
                                     script.string(),
                                     "--dump",
                                     (run.dumps / "final.json").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    // These pointers lead into the strings of `args`, so `args` must not change or go away before
    // the spawn. The null at the end is how the child's argument list is terminated.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const fs::path outFile = folder / "stdout.txt";
    const fs::path logFile = folder / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // O_TRUNC matters when one folder serves several runs: without it, lines left by an earlier
    // player could fire a trigger.
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    // posix_spawn returns the error number itself, and it takes argv[0] as a path without
    // searching PATH.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        return run;
    }
    int status = 0;
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(guardSeconds);
    // With WNOHANG, waitpid returns 0 as long as the child runs and its pid once it has ended,
    // which also fills `status`.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (!triggers.empty()) {
            const std::string printed = ReadAll(outFile);
            // An action runs on this thread while the player goes on, so it lands some
            // milliseconds after the line was printed. Erasing the trigger is what keeps it from
            // firing again, since the whole output is read anew on each pass.
            std::erase_if(triggers, [&](Trigger& trigger) {
                if (printed.find(trigger.line) == std::string::npos) return false;
                trigger.action();
                return true;
            });
        }
        if (std::chrono::steady_clock::now() > guard) {
            kill(pid, SIGKILL);
            // The blocking wait reaps the killed child and sets `status` to a signal, which gives
            // the exit code -1 below.
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "the player still ran after " << guardSeconds << " s and was stopped";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = ReadAll(outFile);
    run.log = ReadAll(logFile);
    for (const Trigger& trigger : triggers) ADD_FAILURE() << "the player never printed " << trigger.line;
    return run;
}

// Steps [a, b] and [c] become one list [a, b, c]. The output file is opened only after all parts
// were read, so a bad part leaves nothing written.
bool JoinScripts(const std::vector<fs::path>& parts, const fs::path& joined) {
    Json steps = Json::array();
    for (const fs::path& part : parts) {
        engine::ParseResult parsed = engine::TryParse(ReadAll(part));
        if (!parsed.ok() || !parsed.value.contains("steps") || !parsed.value["steps"].is_array()) {
            ADD_FAILURE() << "cannot read the script " << part;
            return false;
        }
        for (Json& step : parsed.value["steps"]) steps.push_back(std::move(step));
    }
    std::ofstream(joined) << Json{{"steps", std::move(steps)}}.dump(1) << '\n';
    return true;
}

std::vector<std::string> WarningLines(const std::string& log) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        // A multi-line entry continues without a level; the level opens each entry.
        for (const char* level : {"[warning]", "[error]", "[exception]"})
            if (line.rfind(level, 0) == 0) lines.push_back(line);
    return lines;
}

Dump::Dump(const fs::path& file) {
    text_ = ReadAll(file);
    engine::ParseResult parsed = engine::TryParse(text_);
    // The raw text stays available when parsing fails; only lookups by path depend on ok_.
    ok_ = parsed.ok() && parsed.value.is_object();
    if (ok_) document_ = std::move(parsed.value);
}

const Json* Dump::Object(std::string_view path) const {
    if (!ok_) return nullptr;
    const std::size_t slash = path.find('/');
    const std::string_view root = path.substr(0, slash);
    for (const Json& scene : engine::GetArray(document_, "scenes")) {
        // GetArray hands out a reference into the document: the found object stays valid.
        const Json* object = Child(engine::GetArray(scene, "objects"), root);
        // For "Canvas/Shop/Price" the root is "Canvas" and the rest "Shop/Price"; the loop then
        // takes "Shop" and "Price" in turn. At the last name `next` is npos, so substr takes all
        // that is left. A scene where the path breaks off is passed over for the next one.
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        while (object && !rest.empty()) {
            const std::size_t next = rest.find('/');
            object = Child(engine::GetArray(*object, "children"), rest.substr(0, next));
            rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
        }
        if (object) return object;
    }
    return nullptr;
}

// An object that is not in the dump counts as inactive, so false does not tell the two cases
// apart.
bool Dump::ActiveInHierarchy(std::string_view path) const {
    const Json* object = Object(path);
    return object && engine::GetBool(*object, "activeInHierarchy");
}

std::string Dump::Text(std::string_view path) const {
    const Json* object = Object(path);
    if (!object) return {};
    for (const Json& component : engine::GetArray(*object, "components")) {
        const std::string type = engine::GetString(component, "type");
        // The first component of one of these types decides, even when its text is empty.
        if (type == "TextMeshProUGUI" || type == "Text" || type == "TMP_InputField" ||
            type == "RtlTextMeshPro")
            return engine::GetString(component, "text");
    }
    return {};
}

}  // namespace e2e
