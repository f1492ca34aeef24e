#pragma once
// Replays a script of player input through the input devices, so the UI input module and the event system
// take it exactly as they take a pointer and a keyboard: a click hits only what a player could hit.
//
// A script is a JSON object with a "steps" array; each step is an object holding exactly one kind:
//   {"click": "Canvas/Entry/SignIn/SignInButton"}
//       moves the mouse to the centre of the object's screen rect and presses and releases the left button
//       there. The step fails when the object is missing or inactive, when what lies on top at that point is
//       not the object or one of its children (an overlay takes the click), or when the object is a control
//       that is not interactable.
//   {"type": {"at": "Canvas/Entry/SignIn/Name", "text": "alice"}}
//       clicks the input field, as above, then sends the text as the keyboard's text input. A field that
//       does not take the focus fails the step. Typed text is printed, except into a password field, whose
//       text shows only as its length.
//   {"key": "Enter"}
//       presses and releases a key, by its control name (engine/input/Key.h, any case).
//   {"waitActive": "Canvas/Entry/Home", "seconds": 10}
//   {"waitInactive": "Canvas/LoadingOverlay/Primary", "seconds": 10}
//       waits until the object is active in the hierarchy (or missing or inactive), for at most "seconds"
//       of unscaled game time.
//   {"waitText": {"at": "Canvas/Entry/Home/Profile/Name", "text": "alice"}, "seconds": 5}
//   {"waitText": {"at": "...", "contains": "1250"}, "seconds": 5}
//       waits until the active object's text (a text label or an input field) is, or contains, the text.
//   {"dump": "signed-in"}
//       writes the live hierarchy, as --dump does, to signed-in.json in the folder of the --dump file.
// An object path names a root object of the loaded scenes and then its children, separated by '/'.
//
// Each step is printed to the output as it is reached ("replay step 3/12: click Canvas/..."). A failing step
// logs one error naming the step and what was found, and the replay stops.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"
#include "engine/math/Vector.h"

namespace player {

struct ReplayStep {
    enum class Kind { Click, Type, Key, WaitActive, WaitInactive, WaitText, Dump };
    Kind kind = Kind::Click;
    std::string target;  // the object path, or the dump name
    std::string text;    // typed or awaited text
    bool contains = false;
    engine::Key key = engine::Key::None;
    double seconds = 0;  // a wait's bound; for a click or typing, how long it may wait to land (0: no wait)
};

struct ReplayScript {
    std::vector<ReplayStep> steps;
};

// Reads a script's text; false with one error that names the step at fault (counted from 1).
bool ReadReplayScript(std::string_view text, ReplayScript& script, std::string& error);
// Reads a script file; the error names the file.
bool LoadReplayScript(const std::filesystem::path& file, ReplayScript& script, std::string& error);

std::string_view StepKindName(ReplayStep::Kind kind);

class Replay {
public:
    enum class State { Running, Finished, Failed };
    // The exit status of a player whose replay failed or did not reach its end.
    static constexpr int kFailedExitCode = 3;

    // Dump steps write into `dumpFolder`; without one they are skipped with an info line.
    Replay(ReplayScript script, std::optional<std::filesystem::path> dumpFolder, std::ostream& out);

    // Called between frames: plays the steps that are due. Input fed now is sampled by the next frame.
    State Advance();

    State state() const { return state_; }
    // The step being played (counted from 0); the step count once finished.
    std::size_t stepIndex() const { return index_; }
    std::size_t stepCount() const { return script_.steps.size(); }
    // The error line of a failed step.
    const std::string& failure() const { return failure_; }
    // Logs that the player stopped while the replay was still running; gives the exit status to use.
    int ReportStopped();

private:
    enum class Progress { Done, NextFrame, Failed };
    Progress Play(const ReplayStep& step);
    Progress Press(const ReplayStep& step);
    // Empty when a click on the step's object would land on it, with the point to click; else why not.
    std::string Aim(const ReplayStep& step, engine::Vector2& centre) const;
    bool StillUnder(const ReplayStep& step, engine::Vector2 point) const;
    Progress Type(const ReplayStep& step);
    Progress Key(const ReplayStep& step);
    Progress Wait(const ReplayStep& step);
    Progress Dump(const ReplayStep& step);
    bool WaitHolds(const ReplayStep& step, std::string& shown) const;
    void PrintReached(const ReplayStep& step);
    Progress Fail(const ReplayStep& step, std::string why);

    ReplayScript script_;
    std::optional<std::filesystem::path> dumpFolder_;
    std::ostream& out_;
    State state_ = State::Running;
    std::size_t index_ = 0;
    bool reached_ = false;
    int phase_ = 0;
    double startedAt_ = 0;
    engine::Vector2 pressedAt_;  // where the click's press went down
    std::string failure_;
};

}  // namespace player
