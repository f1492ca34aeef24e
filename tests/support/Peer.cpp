/*
 * Starts node scripts as child processes and controls a peer over HTTP on the loopback address.
 * SpawnNode connects the pipes, ReadFirstLine waits for the line that announces the ports, and
 * Peer then sends its Get and Post calls through Request to the control port. EndChild finishes
 * each child, both for a Peer and for the one-shot RunNodeScript. SuitePeer holds one Peer for a
 * whole suite and keeps a start failure until a test uses the peer.
 */
#include "support/Peer.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace engine::test {

namespace {

constexpr auto kStartLimit = std::chrono::seconds(30);
constexpr auto kExitLimit = std::chrono::seconds(5);
constexpr long kControlTimeoutSeconds = 60;

std::string SystemError(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

// Entries of -1 are skipped, so a pair that was never opened can be passed too.
void ClosePipe(int (&fds)[2]) {
    for (int& fd : fds) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

// Reads the peer's first stdout line within the start limit.
std::string ReadFirstLine(int fd, std::chrono::milliseconds limit) {
    std::string line;
    // The deadline is fixed once, so output arriving in small pieces cannot extend the limit.
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (line.find('\n') == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) throw std::runtime_error("node script printed no line in time");
        pollfd entry{fd, POLLIN, 0};
        int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) throw std::runtime_error(SystemError("poll", errno));
        // A poll time-out goes back to the check above, which then throws.
        if (ready == 0) continue;
        char chunk[512];
        ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) throw std::runtime_error("node script exited before it printed a line: " + line);
        line.append(chunk, static_cast<std::size_t>(count));
    }
    // A read may bring more than one line; whatever follows the first newline is dropped.
    return line.substr(0, line.find('\n'));
}

// curl treats a return value other than the byte count it passed as a write error and aborts the
// transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// A null body sends a GET and a non-null one a POST. Throws on a transfer error, on any status but
// 200, and on a reply that is not JSON.
PeerJson Request(int port, const std::string& path, const PeerJson* body) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (!curl) throw std::runtime_error("curl_easy_init failed");
    std::string url = "http://127.0.0.1:" + std::to_string(port) + path;
    std::string payload = body ? body->dump() : std::string();
    std::string reply;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Turns off proxies for all hosts, so a proxy set in the environment cannot catch these
    // loopback requests.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kControlTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    if (body) {
        // curl does not copy this buffer, so payload must stay alive and unchanged until the
        // transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, payload.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(payload.size()));
    }
    CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // The list must outlive the transfer. Freeing it and the handle before the checks keeps the
    // throws below from leaking them.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    if (result != CURLE_OK)
        throw std::runtime_error("peer control " + path + ": " + curl_easy_strerror(result));
    if (status != 200)
        throw std::runtime_error("peer control " + path + " answered " + std::to_string(status) + ": " +
                                 reply);
    return PeerJson::parse(reply);
}

struct Child {
    pid_t pid = -1;
    int stdinFd = -1;
    int stdoutFd = -1;
};

// `node <peers dir>/<script> <args...>` with pipes on its stdin and stdout; stderr is shared with ours.
Child SpawnNode(const std::string& script, const std::vector<std::string>& args) {
    // Starting at -1 lets the error path close both pairs even if the second was never made.
    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    // O_CLOEXEC keeps our ends out of the child, which would otherwise hold its own stdin open and
    // never see it end. The copies made by dup2 lose the flag and survive the exec.
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) {
        // Saved first, because the close calls may change errno.
        int error = errno;
        ClosePipe(input);
        ClosePipe(output);
        throw std::runtime_error(SystemError("pipe2", error));
    }
    std::vector<std::string> words{"node", std::string(TERNWICK_TEST_PEERS_DIR) + "/" + script};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must not change from here until the spawn.
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    Child child;
    // posix_spawnp returns the error number itself, which is why spawned and not errno goes into
    // the message.
    int spawned = posix_spawnp(&child.pid, "node", &actions, nullptr, argv.data(), environ);
    // The child's ends are closed next in this process; while we held the write end of its stdout,
    // ReadFirstLine could not see end of file when node exits.
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    if (spawned != 0) {
        ::close(input[1]);
        ::close(output[0]);
        throw std::runtime_error(SystemError("cannot start node", spawned));
    }
    child.stdinFd = input[1];
    child.stdoutFd = output[0];
    return child;
}

// Closes the child's stdin, asks it to end, and kills it if it lingers; always reaps it.
void EndChild(pid_t pid, int stdinFd) {
    if (stdinFd >= 0) ::close(stdinFd);
    // The guard is vital: kill with 0 signals our whole process group, and with -1 every process
    // we may signal.
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    auto deadline = std::chrono::steady_clock::now() + kExitLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        pid_t done = ::waitpid(pid, nullptr, WNOHANG);
        // waitpid gives 0 while the child still runs. An error other than EINTR means there is no
        // child left to reap.
        if (done == pid || (done < 0 && errno != EINTR)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, SIGKILL);
    // SIGKILL cannot be caught or ignored, so this wait may block without a limit.
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

Peer::Peer(std::vector<std::string> args, std::string script) {
    Child child = SpawnNode(script, args);
    pid_ = child.pid;
    stdinFd_ = child.stdinFd;
    // The destructor does not run when a constructor throws, so a bad first line or a missing port
    // must end the child here.
    try {
        auto ports = PeerJson::parse(ReadFirstLine(child.stdoutFd, kStartLimit));
        control_ = ports.at("control").get<int>();
        socket_ = ports.at("socket").get<int>();
        http_ = ports.at("http").get<int>();
    } catch (...) {
        ::close(child.stdoutFd);
        Stop();
        throw;
    }
    ::close(child.stdoutFd);  // the peer writes nothing more to stdout
}

Peer::~Peer() {
    Stop();
}

// Resetting both values makes a second call harmless, such as the destructor's after an explicit
// Stop.
void Peer::Stop() {
    EndChild(pid_, stdinFd_);
    pid_ = -1;
    stdinFd_ = -1;
}

std::string Peer::SocketUrl() const {
    return "http://127.0.0.1:" + std::to_string(socket_);
}
std::string Peer::HttpUrl() const {
    return "http://127.0.0.1:" + std::to_string(http_);
}

PeerJson Peer::Get(const std::string& path) const {
    return Request(control_, path, nullptr);
}
PeerJson Peer::Post(const std::string& path, const PeerJson& body) const {
    return Request(control_, path, &body);
}

// Returns just the first line and then ends the script, even if it is still running.
std::string RunNodeScript(const std::string& script, const std::vector<std::string>& args,
                          std::chrono::milliseconds limit) {
    Child child = SpawnNode(script, args);
    std::string line;
    try {
        line = ReadFirstLine(child.stdoutFd, limit);
    } catch (...) {
        ::close(child.stdoutFd);
        EndChild(child.pid, child.stdinFd);
        throw;
    }
    ::close(child.stdoutFd);
    EndChild(child.pid, child.stdinFd);
    return line;
}

// The condition is tested once more at the deadline, so a result that came during the last sleep
// still counts.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void SuitePeer::Start(std::vector<std::string> args, std::string script) {
    try {
        // script is copied and not moved because the error message below still needs it.
        peer_ = std::make_unique<Peer>(std::move(args), script);
    } catch (const std::exception& error) {
        peer_.reset();
        error_ = "the test peer " + script + " did not start: " + error.what();
    }
}

void SuitePeer::Stop() {
    peer_.reset();
}

// A failed start surfaces here, in each test that uses the peer, with the stored reason.
Peer& SuitePeer::operator*() const {
    if (!peer_) throw std::runtime_error(error_);
    return *peer_;
}

}  // namespace engine::test
