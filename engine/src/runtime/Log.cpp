/*
 * Sends each log line to one place: the installed sink, or stderr when there is none. The level
 * calls end in Write, which holds the shared mutex while it delivers the line. LogCapture puts its
 * own sink in for its lifetime, collects entries under a second mutex, and restores the previous
 * sink when destroyed. Captures that nest must therefore end in reverse order.
 */
#include "engine/runtime/Log.h"

#include <execinfo.h>

#include <cstdio>
#include <memory>
#include <mutex>

#include "engine/object/Object.h"

namespace engine {

namespace {

struct LogShared {
    std::recursive_mutex mutex;  // a sink may log again (a capture that forwards); recursion is harmless
    Log::Sink sink;
};

LogShared& Shared() {
    static LogShared* shared = new LogShared();  // never destroyed: threads may log during static teardown
    return *shared;
}

void Write(LogLevel level, std::string_view text) {
    auto& shared = Shared();
    // Held through the sink call, so lines from different threads do not mix and no other thread
    // can replace the sink while it runs.
    std::lock_guard lock(shared.mutex);
    if (shared.sink) {
        shared.sink(level, text);
        return;
    }
    // The precision argument bounds each print, since a string_view need not end in a null
    // character.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(level).size()), ToString(level).data(),
                 static_cast<int>(text.size()), text.data());
    std::fflush(stderr);
}

void WriteWithContext(LogLevel level, std::string_view text, const Object* context) {
    if (!context) return Write(level, text);
    std::string line = context->GetName();
    line += ": ";
    line += text;
    Write(level, line);
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "log";
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}
void Log::Info(std::string_view text, const Object* context) {
    WriteWithContext(LogLevel::Info, text, context);
}
void Log::Warning(std::string_view text, const Object* context) {
    WriteWithContext(LogLevel::Warning, text, context);
}
void Log::Error(std::string_view text, const Object* context) {
    WriteWithContext(LogLevel::Error, text, context);
}
void Log::Exception(const std::exception& error) {
    Write(LogLevel::Exception, error.what());
}
void Log::Exception(std::string_view text) {
    Write(LogLevel::Exception, text);
}

void Log::SetSink(Sink sink) {
    auto& shared = Shared();
    std::lock_guard lock(shared.mutex);
    shared.sink = std::move(sink);
}

std::string Log::StackTrace(int skipFrames) {
    void* frames[64];
    int count = backtrace(frames, 64);
    // backtrace_symbols returns one malloc block that holds the texts too, so a single free
    // releases everything. It is null on failure, and the result is then empty.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string text;
    // Frame 0 is StackTrace itself; skipFrames = 1 leaves out its caller as well.
    for (int i = 1 + skipFrames; i < count && symbols; ++i) {
        text += symbols.get()[i];
        text += '\n';
    }
    return text;
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
    Log::Sink previous;
};

LogCapture::LogCapture() : state_(new State()) {
    auto& shared = Shared();
    std::lock_guard lock(shared.mutex);
    state_->previous = std::move(shared.sink);
    // While this sink is in place nothing reaches the previous one. It holds a plain pointer to
    // the state, which the destructor deletes only after removing the sink.
    shared.sink = [state = state_](LogLevel level, std::string_view text) {
        std::lock_guard entriesLock(state->mutex);
        state->entries.push_back({level, std::string(text)});
    };
}

LogCapture::~LogCapture() {
    {
        auto& shared = Shared();
        std::lock_guard lock(shared.mutex);
        shared.sink = std::move(state_->previous);
    }
    delete state_;
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(state_->mutex);
    return state_->entries;
}

std::vector<LogEntry> LogCapture::Entries(LogLevel level) const {
    std::vector<LogEntry> out;
    // Entries() returns a copy that lives for the whole loop, so other threads may go on logging
    // meanwhile.
    for (auto& entry : Entries())
        if (entry.level == level) out.push_back(entry);
    return out;
}

std::vector<LogEntry> LogCapture::Errors() const {
    std::vector<LogEntry> out;
    for (auto& entry : Entries())
        if (entry.level == LogLevel::Error || entry.level == LogLevel::Exception) out.push_back(entry);
    return out;
}

bool LogCapture::Contains(std::string_view fragment) const {
    // An empty fragment matches as soon as one entry exists.
    for (auto& entry : Entries())
        if (entry.text.find(fragment) != std::string::npos) return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(state_->mutex);
    state_->entries.clear();
}

}  // namespace engine
