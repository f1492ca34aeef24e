#pragma once
// The engine log: three levels plus exceptions, written to one replaceable sink.
// Safe to call from any thread; the sink is called under a lock, one entry at a time.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error, Exception };

std::string_view ToString(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // With a context object, its name is written in front of the text.
    static void Info(std::string_view text, const Object* context);
    static void Warning(std::string_view text, const Object* context);
    static void Error(std::string_view text, const Object* context);
    // Logs the exception's type-independent text (what()) at the Exception level.
    static void Exception(const std::exception& error);
    static void Exception(std::string_view text);

    // Replaces the sink; an empty sink restores the default (stderr, one line per entry).
    static void SetSink(Sink sink);

    // The calling thread's stack, one frame per line, for the rare place that logs where it was called from.
    static std::string StackTrace(int skipFrames = 0);
};

// Captures every entry written while it lives (restoring the previous sink afterwards). For tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<LogEntry> Entries(LogLevel level) const;
    // Entries at Error or Exception level.
    std::vector<LogEntry> Errors() const;
    bool Contains(std::string_view fragment) const;
    void Clear();

private:
    struct State;
    State* state_;
};

}  // namespace engine
