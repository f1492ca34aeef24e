// A child process saves generation after generation of a large batch of values and is killed in the middle
// of a save, over and over; after each kill the store must open cleanly and hold one whole generation, never
// a mix, and never lose a finished save. Half the kills come from the child itself at its k-th file write,
// sync, truncate or delete (a counting SQLite file layer): the first steps of a save, its commit and points
// between. The other half come from the parent, as soon as the child starts a save.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "PrefsTestSupport.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"

using namespace engine;
using prefs_test::PrefsTest;

namespace {

constexpr int kValues = 1500;
constexpr int kMaxSavesPerChild = 40;

std::string ValueOf(int generation, int index) {
    return "generation " + std::to_string(generation) + " value " + std::to_string(index) +
           std::string(40, '.');
}

// ---- a file layer over the real one that kills the process at its k-th changing operation ----

sqlite3_vfs* realVfs = nullptr;
long operations = 0;
long killAt = 0;  // 0: never

void Step() {
    if (++operations == killAt) ::kill(::getpid(), SIGKILL);
}

struct CountedFile {
    sqlite3_file base;
    sqlite3_file* real;  // lives right after this struct
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<CountedFile*>(file)->real;
}

int Close(sqlite3_file* f) {
    return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    return Real(f)->pMethods->xRead(Real(f), b, n, o);
}
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    Step();
    return Real(f)->pMethods->xWrite(Real(f), b, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    Step();
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    Step();
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* s) {
    return Real(f)->pMethods->xFileSize(Real(f), s);
}
int Lock(sqlite3_file* f, int l) {
    return Real(f)->pMethods->xLock(Real(f), l);
}
int Unlock(sqlite3_file* f, int l) {
    return Real(f)->pMethods->xUnlock(Real(f), l);
}
int CheckReserved(sqlite3_file* f, int* r) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), r);
}
int FileControl(sqlite3_file* f, int op, void* a) {
    return Real(f)->pMethods->xFileControl(Real(f), op, a);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int Device(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}

// Version 1 methods: the store uses a rollback journal, so no shared memory and no memory mapping are needed.
const sqlite3_io_methods kCountedMethods = {
    1,           Close,      Read,   Write,   Truncate, Sync,    FileSize, Lock,    Unlock, CheckReserved,
    FileControl, SectorSize, Device, nullptr, nullptr,  nullptr, nullptr,  nullptr, nullptr};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* counted = reinterpret_cast<CountedFile*>(file);
    counted->real = reinterpret_cast<sqlite3_file*>(counted + 1);
    int code = realVfs->xOpen(realVfs, name, counted->real, flags, outFlags);
    counted->base.pMethods = counted->real->pMethods ? &kCountedMethods : nullptr;
    return code;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    Step();
    return realVfs->xDelete(realVfs, name, syncDir);
}

void InstallCountingFiles() {
    static sqlite3_vfs counting;
    realVfs = sqlite3_vfs_find(nullptr);
    counting = *realVfs;
    counting.zName = "counting";
    counting.szOsFile = static_cast<int>(sizeof(CountedFile)) + realVfs->szOsFile;
    counting.xOpen = Open;
    counting.xDelete = Delete;
    sqlite3_vfs_register(&counting, 1);
}

// ---- the child ----

struct Report {
    int generation;   // about to save this generation; -1 after the last save
    long operations;  // counted since the first save began
};

void WriteReport(int fd, Report report) {
    if (::write(fd, &report, sizeof report) != sizeof report) ::_exit(5);
}

[[noreturn]] void RunChild(const std::filesystem::path& folder, long killAtOperation, int saves,
                           int reportFd) {
    InstallCountingFiles();
    if (!PlayerPrefs::Open(folder)) ::_exit(4);
    int generation = PlayerPrefs::GetInt("generation");
    operations = 0;
    killAt = killAtOperation;
    for (int save = 0; save < saves; ++save) {
        ++generation;
        for (int i = 0; i < kValues; ++i)
            PlayerPrefs::SetString("value" + std::to_string(i), ValueOf(generation, i));
        PlayerPrefs::SetInt("generation", generation);
        PlayerPrefs::SetFloat("half", static_cast<float>(generation) + 0.5f);
        WriteReport(reportFd, {generation, operations});
        if (!PlayerPrefs::Save()) ::_exit(3);
    }
    WriteReport(reportFd, {-1, operations});
    ::_exit(0);
}

class Child {
public:
    Child(const std::filesystem::path& folder, long killAtOperation, int saves) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            RunChild(folder, killAtOperation, saves, fds[1]);
        }
        ::close(fds[1]);
        reports_ = fds[0];
    }
    ~Child() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
        ::close(reports_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The next report; nullopt once the child is gone. Bounded: a child that hangs fails the test.
    std::optional<Report> NextReport() {
        pollfd poller{reports_, POLLIN, 0};
        if (::poll(&poller, 1, 20000) != 1) {
            ADD_FAILURE() << "the child neither reported nor ended within 20 s";
            return std::nullopt;
        }
        Report report{};
        if (::read(reports_, &report, sizeof report) != sizeof report) return std::nullopt;
        return report;
    }

    void Kill() { ::kill(pid_, SIGKILL); }

    int Wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

private:
    pid_t pid_ = -1;
    int reports_ = -1;
};

// Where the index-th of `count` self-kills lands in the child's first save: its first operations, its commit
// (the last ones) and a spread between.
long KillPoint(int index, int count, long operationsPerSave) {
    constexpr int kFirst = 4;
    constexpr int kLast = 8;
    if (index < kFirst) return index + 1;
    if (index >= count - kLast) return operationsPerSave - (count - 1 - index);
    const int middle = count - kFirst - kLast;
    return kFirst + 1 + (index - kFirst) * (operationsPerSave - kFirst - kLast - 1) / middle;
}

}  // namespace

TEST_F(PrefsTest, AKillInTheMiddleOfSaveLeavesOneWholeGeneration) {
    const auto folder = temp_.path() / "data";

    // One undisturbed child: sets up the store and measures how many operations one save takes.
    long operationsPerSave = 0;
    {
        Child child(folder, 0, 3);
        long first = -1;
        while (auto report = child.NextReport()) {
            if (report->generation == 2) first = report->operations;
            if (report->generation == -1) operationsPerSave = (report->operations - first) / 2;
        }
        int status = child.Wait();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    ASSERT_GT(operationsPerSave, 5);

    int lastGeneration = 3;
    constexpr int kRounds = 40;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const bool selfKill = round % 2 == 0;
        int status = 0;
        if (selfKill) {
            const long at = KillPoint(round / 2, kRounds / 2, operationsPerSave);
            Child child(folder, at, kMaxSavesPerChild);
            while (child.NextReport()) {
            }
            status = child.Wait();
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "operation " << at;
        } else {
            Child child(folder, 0, kMaxSavesPerChild);
            const int savesBeforeKill = round % 3;
            for (int seen = 0; seen <= savesBeforeKill; ++seen) ASSERT_TRUE(child.NextReport());
            child.Kill();
            status = child.Wait();
            ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
        }

        LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(folder));
        EXPECT_TRUE(log.Entries().empty()) << log.Entries()[0].text;
        const int generation = PlayerPrefs::GetInt("generation", -1);
        EXPECT_GE(generation, lastGeneration);  // a completed save is never lost
        EXPECT_EQ(PlayerPrefs::GetFloat("half"), static_cast<float>(generation) + 0.5f);
        int mismatches = 0;
        for (int i = 0; i < kValues; ++i) {
            if (PlayerPrefs::GetString("value" + std::to_string(i)) != ValueOf(generation, i)) ++mismatches;
        }
        EXPECT_EQ(mismatches, 0) << "generation " << generation;
        lastGeneration = generation;
        PlayerPrefs::Close();
    }
    // Nothing was ever set aside. (A journal that a kill left before it held anything may remain: SQLite
    // ignores it and the next save replaces it.)
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto name = entry.path().filename().string();
        EXPECT_TRUE(name == "prefs.sqlite" || name == "prefs.sqlite-journal") << name;
    }
}
