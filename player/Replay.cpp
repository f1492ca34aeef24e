/*
 * Reads a JSON script of player actions and plays it on the live scene through the engine's input
 * feed. The loading functions check every step before anything is played, so a malformed script
 * fails as a whole. Advance then works through the steps in order; a step's handler answers Done,
 * NextFrame or Failed, and while it needs more frames its place is kept in phase_ and startedAt_,
 * which are reset as each step is reached. A failure ends the run, and its text is kept in
 * failure_ as well as logged.
 */
#include "player/Replay.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/input/InputFeed.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/serial/ObjectFile.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputSystemUIInputModule.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "player/ReplayTexts.h"
#include "ui/helpers/InputFieldHelpers.h"

namespace player {

// ---- The script's records ----

struct ReplayTextAt {
    // The path of the object. The other two are optionals so that ReadStep can tell an absent
    // member from an empty text.
    std::string at;
    std::optional<std::string> text;
    std::optional<std::string> contains;
};
TERN_RECORD(ReplayTextAt, at, text, contains);

// One step as it stands in the script. Each member except seconds stands for a kind of step, and
// ReadStep insists on exactly one of those.
struct ReplayStepRecord {
    std::optional<std::string> click;
    std::optional<ReplayTextAt> type;
    std::optional<std::string> key;
    std::optional<std::string> waitActive;
    std::optional<std::string> waitInactive;
    std::optional<ReplayTextAt> waitText;
    std::optional<std::string> dump;
    std::optional<double> seconds;
};
TERN_RECORD(ReplayStepRecord, click, type, key, waitActive, waitInactive, waitText, dump, seconds);

namespace {

namespace texts = replay_texts;
using engine::GameObject;
using engine::Json;
using Kind = ReplayStep::Kind;

constexpr std::size_t kMaxScriptBytes = 1 << 20;
constexpr std::size_t kMaxSteps = 10000;
constexpr double kMaxWaitSeconds = 3600;
constexpr std::size_t kMaxDumpName = 64;

// Read in both directions: ReadStep looks for these names as members of a step, and StepKindName
// turns a kind back into its name for output. A new kind needs a row here, or no script can ask
// for it.
constexpr std::pair<Kind, std::string_view> kKindNames[] = {
    {Kind::Click, texts::kClick},         {Kind::Type, texts::kType},
    {Kind::Key, texts::kKey},             {Kind::WaitActive, texts::kWaitActive},
    {Kind::WaitInactive, texts::kWaitInactive}, {Kind::WaitText, texts::kWaitText},
    {Kind::Dump, texts::kDump},
};

// The kinds that must give a time limit and are polled until they hold.
bool IsWait(Kind kind) {
    return kind == Kind::WaitActive || kind == Kind::WaitInactive || kind == Kind::WaitText;
}

// The name becomes part of a file name in the dump folder. Since dots and slashes are refused, it
// cannot lead out of that folder.
bool IsDumpName(std::string_view name) {
    if (name.empty() || name.size() > kMaxDumpName) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

// Turns one step's record into a step; the error says what is wrong with it.
bool ReadStep(const Json& json, ReplayStep& step, std::string& error) {
    if (!json.is_object()) {
        error = texts::kNotAnObject;
        return false;
    }
    ReplayStepRecord record;
    if (auto read = engine::FromJson(json, record); !read.ok()) {
        error = read.ErrorText();
        return false;
    }
    // The count looks at the JSON itself rather than at the record's optionals. The value_or("")
    // calls below cover a member that is present but left its optional empty; the empty text is
    // then refused as a key, a dump name or a path.
    int kinds = 0;
    for (auto [kind, name] : kKindNames)
        if (engine::HasMember(json, name)) {
            step.kind = kind;
            ++kinds;
        }
    if (kinds != 1) {
        error = kinds == 0 ? texts::kNoKind : texts::kTwoKinds;
        return false;
    }
    const ReplayTextAt* textAt = nullptr;
    switch (step.kind) {
        case Kind::Click:
            step.target = record.click.value_or("");
            break;
        case Kind::Key:
            step.key = engine::KeyFromName(record.key.value_or(""));
            if (step.key == engine::Key::None) {
                error = std::string(texts::kUnknownKey) + " \"" + record.key.value_or("") + "\"";
                return false;
            }
            break;
        case Kind::WaitActive:
            step.target = record.waitActive.value_or("");
            break;
        case Kind::WaitInactive:
            step.target = record.waitInactive.value_or("");
            break;
        case Kind::Type:
            textAt = record.type ? &*record.type : nullptr;
            // Typing needs the exact text to send, so "contains" has no meaning here and is
            // refused instead of ignored.
            if (!textAt || !textAt->text || textAt->contains) {
                error = texts::kTypeNeedsText;
                return false;
            }
            break;
        case Kind::WaitText:
            textAt = record.waitText ? &*record.waitText : nullptr;
            // The two flags are equal when both members are given or neither is, so only a step
            // with exactly one of them passes.
            if (!textAt || textAt->text.has_value() == textAt->contains.has_value()) {
                error = texts::kTextOrContains;
                return false;
            }
            break;
        case Kind::Dump:
            step.target = record.dump.value_or("");
            if (!IsDumpName(step.target)) {
                error = texts::kBadDumpName;
                return false;
            }
            break;
    }
    // Only Type and WaitText set textAt, and the checks above guarantee that one of the two
    // optionals dereferenced here holds a value.
    if (textAt) {
        step.target = textAt->at;
        step.contains = textAt->contains.has_value();
        step.text = textAt->contains ? *textAt->contains : *textAt->text;
    }
    // A key goes to the keyboard and not to an object, so it alone has no target.
    if (step.target.empty() && step.kind != Kind::Key) {
        error = texts::kEmptyPath;
        return false;
    }
    // Clicks and typing may carry seconds as patience for a target that is not ready yet. Waits
    // must carry them, and key and dump steps may not.
    const bool aims = step.kind == Kind::Click || step.kind == Kind::Type;
    if (record.seconds && !IsWait(step.kind) && !aims) {
        error = texts::kSecondsOnlyOnWaits;
        return false;
    }
    if (record.seconds || IsWait(step.kind)) {
        // Zero, negative and non-finite limits are refused, while exactly 3600 is still accepted.
        // A click without seconds never gets here and keeps the step's own default.
        if (!record.seconds || !std::isfinite(*record.seconds) || *record.seconds <= 0 ||
            *record.seconds > kMaxWaitSeconds) {
            error = texts::kNeedsSeconds;
            return false;
        }
        step.seconds = *record.seconds;
    }
    return true;
}

// The object at a path of names from a root object of the loaded scenes, active or not; null when none.
GameObject* ObjectAtPath(std::string_view path) {
    // "Canvas/Panel/Ok" splits into the root name "Canvas" and the rest "Panel/Ok". Without a
    // slash the whole path is the root name and the rest is empty.
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (GameObject* object : engine::AllSceneObjects()) {
        if (object->transform()->parent() || object->GetName() != rootName) continue;
        if (rest.empty()) return object;
        // If this root lacks the rest of the path, the loop goes on, so a second root of the same
        // name is searched too.
        if (engine::Transform* found = object->transform()->FindPath(rest)) return found->gameObject();
    }
    return nullptr;
}

// Judges only the first match of ObjectAtPath: an inactive one is not passed over for a later
// active object with the same path.
GameObject* ActiveObjectAtPath(std::string_view path) {
    GameObject* object = ObjectAtPath(path);
    return object && object->activeInHierarchy() ? object : nullptr;
}

std::string PathOf(const GameObject* object) {
    std::string path = object->GetName();
    for (engine::Transform* t = object->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->GetName() + "/" + path;
    return path;
}

// Whether what the field holds must not be shown: a password field, or one a visibility toggle shows plainly.
bool IsSecretField(const engine::TMP_InputField* field) {
    // Without a field nothing shows that the text is harmless to print, so it counts as secret.
    if (!field) return true;
    if (field->inputType() == engine::TMP_InputField::InputType::Password) return true;
    for (auto* toggle : engine::FindObjectsOfType<mossgrove::PasswordVisibilityToggle>(true))
        if (toggle->passwordField.Get() == field) return true;
    return false;
}

std::string CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    // Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 are the ones that begin
    // a character: "é" takes two bytes and counts once.
    for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return "(" + std::to_string(count) + (count == 1 ? " character)" : " characters)");
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string SecondsText(double seconds) {
    std::string text = std::to_string(seconds);
    // to_string writes six decimals, so 2.5 arrives as "2.500000" and is cut to "2.5". For 10 the
    // point stops the trimming at "10.", which keeps the zero of the number itself; the next line
    // then drops the point.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text + " s";
}

}  // namespace

std::string_view StepKindName(Kind kind) {
    for (auto [each, name] : kKindNames)
        if (each == kind) return name;
    return {};
}

// Fills a local script first and moves it out only when every step was read, so on failure the
// caller's script is unchanged.
bool ReadReplayScript(std::string_view text, ReplayScript& script, std::string& error) {
    engine::ParseResult parsed = engine::TryParse(text);
    if (!parsed.ok()) {
        error = parsed.error;
        return false;
    }
    const Json* steps = nullptr;
    if (parsed.value.is_object()) {
        auto found = parsed.value.find(texts::kSteps);
        if (found != parsed.value.end() && found->is_array() && !found->empty()) steps = &*found;
    }
    if (!steps) {
        error = texts::kNoSteps;
        return false;
    }
    if (steps->size() > kMaxSteps) {
        error = texts::kTooManySteps;
        return false;
    }
    ReplayScript read;
    for (const Json& json : *steps) {
        ReplayStep& step = read.steps.emplace_back();
        std::string why;
        if (!ReadStep(json, step, why)) {
            // The step was added to the list before it was read, so the list's size is its number
            // counted from 1.
            error = "step " + std::to_string(read.steps.size()) + ": " + why;
            return false;
        }
    }
    script = std::move(read);
    return true;
}

bool LoadReplayScript(const std::filesystem::path& file, ReplayScript& script, std::string& error) {
    const std::string prefix = "replay script " + file.string() + ": ";
    std::error_code code;
    // With the error code this reports a missing file through code instead of throwing. The size
    // is known before any of the content is read, so an oversized file is turned away unread.
    const auto size = std::filesystem::file_size(file, code);
    std::ifstream in(file, std::ios::binary);
    if (code || !in) {
        error = prefix + std::string(texts::kCannotRead);
        return false;
    }
    if (size > kMaxScriptBytes) {
        error = prefix + std::string(texts::kTooLarge);
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!ReadReplayScript(text, script, error)) {
        error = prefix + error;
        return false;
    }
    return true;
}

// ---- Playing ----

Replay::Replay(ReplayScript script, std::optional<std::filesystem::path> dumpFolder, std::ostream& out)
    : script_(std::move(script)), dumpFolder_(std::move(dumpFolder)), out_(out) {}

// Plays until a step needs another frame. Steps that are done at once do not cost a frame: a wait
// that already holds is followed by the next step in the same call. After a failure or the end,
// further calls change nothing and return the final state.
Replay::State Replay::Advance() {
    while (state_ == State::Running && index_ < script_.steps.size()) {
        const ReplayStep& step = script_.steps[index_];
        // Runs once per step, before its first Play. The clock starts here, so a step's seconds do
        // not include time spent on earlier steps.
        if (!reached_) {
            reached_ = true;
            phase_ = 0;
            startedAt_ = engine::Time::unscaledTimeAsDouble;
            PrintReached(step);
        }
        switch (Play(step)) {
            case Progress::NextFrame:
                return state_;
            case Progress::Failed:
                state_ = State::Failed;
                return state_;
            case Progress::Done:
                ++index_;
                reached_ = false;
                break;
        }
    }
    // A failed run also gets here on later calls, and so does a finished one; the test keeps the
    // closing line from being printed for the first or repeated for the second.
    if (state_ == State::Running) {
        state_ = State::Finished;
        out_ << texts::kFinished << script_.steps.size() << " steps" << std::endl;
    }
    return state_;
}

// Gives the exit code when playing is over. A script that is still running was cut short, which
// counts as a failure at the current step; a finished one gives 0.
int Replay::ReportStopped() {
    if (state_ != State::Running) return state_ == State::Failed ? kFailedExitCode : 0;
    failure_ = std::string(texts::kFailedPrefix) + std::to_string(index_ + 1) + ": " + std::string(texts::kStopped);
    engine::Log::Error(failure_);
    state_ = State::Failed;
    return kFailedExitCode;
}

void Replay::PrintReached(const ReplayStep& step) {
    out_ << texts::kLinePrefix << index_ + 1 << '/' << script_.steps.size() << ": " << StepKindName(step.kind);
    switch (step.kind) {
        case Kind::Key:
            out_ << ' ' << engine::KeyName(step.key);
            break;
        case Kind::Type: {
            // An inactive field still says whether it is a password field; a missing one counts as one.
            GameObject* object = ObjectAtPath(step.target);
            const auto* field = object ? object->GetComponent<engine::TMP_InputField>() : nullptr;
            out_ << ' ' << step.target << ' ' << (IsSecretField(field) ? CharacterCount(step.text) : Quoted(step.text));
            break;
        }
        case Kind::WaitText:
            out_ << ' ' << step.target << (step.contains ? " contains " : " is ") << Quoted(step.text);
            break;
        default:
            out_ << ' ' << step.target;
            break;
    }
    if (step.seconds > 0) out_ << " (" << SecondsText(step.seconds) << ')';
    // endl flushes, so the line is already out when the step starts to act.
    out_ << std::endl;
}

// Records and logs the reason but leaves state_ alone: Advance sets it when it receives the
// returned Failed.
Replay::Progress Replay::Fail(const ReplayStep& step, std::string why) {
    failure_ = std::string(texts::kFailedPrefix) + std::to_string(index_ + 1) + " (" +
               std::string(StepKindName(step.kind)) + " " +
               (step.kind == Kind::Key ? std::string(engine::KeyName(step.key)) : step.target) + "): " + why;
    engine::Log::Error(failure_);
    return Progress::Failed;
}

Replay::Progress Replay::Play(const ReplayStep& step) {
    switch (step.kind) {
        case Kind::Click:
            return Press(step);
        case Kind::Type:
            return Type(step);
        case Kind::Key:
            return Key(step);
        case Kind::WaitActive:
        case Kind::WaitInactive:
        case Kind::WaitText:
            return Wait(step);
        case Kind::Dump:
            return Dump(step);
    }
    return Progress::Done;
}

// Finds the point to click and returns why the target cannot be clicked now, or an empty text when
// it can. It sends no input, so Press can call it frame after frame while it waits. Use centre
// only when the result is empty.
std::string Replay::Aim(const ReplayStep& step, engine::Vector2& centre) const {
    GameObject* object = ActiveObjectAtPath(step.target);
    if (!object) return std::string(texts::kMissing);
    engine::RectTransform* rect = object->rectTransform();
    if (!rect) return std::string(texts::kNoRect);
    if (step.kind == Kind::Type && !object->GetComponent<engine::TMP_InputField>()) return std::string(texts::kNoField);
    engine::EventSystem* events = engine::EventSystem::current();
    auto* module = engine::FindObjectOfType<engine::InputSystemUIInputModule>();
    if (!events || !module || !module->isActiveAndEnabled()) return std::string(texts::kNoEventSystem);
    if (!engine::Mouse::current() || !engine::Keyboard::current()) return std::string(texts::kNoDevice);

    // Corners 0 and 2 lie diagonally opposite, so their mean is the middle: (100, 50) and (300,
    // 90) give (200, 70).
    const auto corners = rect->GetWorldCorners();
    centre = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    const std::vector<engine::RaycastResult> hits = events->RaycastAll(centre);
    GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
    if (!top) return std::string(texts::kNothingHit);
    // The topmost hit may be a part inside the target, such as a button's label. Anything else on
    // top would take the click, so the step reports that object's path.
    if (!top->transform()->IsChildOf(object->transform())) return std::string(texts::kHitsOther) + PathOf(top);
    if (auto* control = object->GetComponent<engine::Selectable>(); control && !control->IsInteractable())
        return std::string(texts::kNotInteractable);
    return {};
}

// A narrower test than Aim: it asks only whether the target is still topmost at the given point,
// not whether it accepts input.
bool Replay::StillUnder(const ReplayStep& step, engine::Vector2 point) const {
    GameObject* object = ActiveObjectAtPath(step.target);
    engine::EventSystem* events = engine::EventSystem::current();
    if (!object || !events) return false;
    const std::vector<engine::RaycastResult> hits = events->RaycastAll(point);
    GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
    return top && top->transform()->IsChildOf(object->transform());
}

// Phase 0 aims and presses, phase 1 releases, phase 2 (after the frame that took the release) is done.
Replay::Progress Replay::Press(const ReplayStep& step) {
    if (phase_ == 1) {
        // A target that moved off the pointer since the press (a panel still popping in) is released where
        // it is now, as a player's hand follows a button: released off it, the press would be no click.
        engine::Vector2 centre;
        // If the target cannot be aimed at any more, the pointer stays put, but the release is
        // still sent so that the button does not remain down for later steps.
        if (!StillUnder(step, pressedAt_) && Aim(step, centre).empty()) engine::InputFeed::MouseMove(centre);
        engine::InputFeed::MouseUp(engine::MouseButton::Left);
        phase_ = 2;
        return Progress::NextFrame;
    }
    if (phase_ >= 2) return Progress::Done;

    // Every waiting frame aims afresh, so the press goes to where the target is at that moment.
    // Without seconds the limit is 0 and the first miss fails the step.
    engine::Vector2 centre;
    std::string why = Aim(step, centre);
    if (!why.empty()) {
        // With "seconds", the step waits that long for the object to be there to click.
        if (engine::Time::unscaledTimeAsDouble - startedAt_ < step.seconds) return Progress::NextFrame;
        if (step.seconds > 0) why += " (after " + SecondsText(step.seconds) + ")";
        return Fail(step, std::move(why));
    }
    engine::InputFeed::MouseMove(centre);
    engine::InputFeed::MouseDown(engine::MouseButton::Left);
    // Kept for the next call, which checks whether the target is still under this point before it
    // releases.
    pressedAt_ = centre;
    phase_ = 1;
    return Progress::NextFrame;
}

// The click's phases, then phase 2 sends the text and phase 3 is done.
Replay::Progress Replay::Type(const ReplayStep& step) {
    // Press moves phase_ from 0 to 2 by clicking the field. Its own Done at phase 2 is not used
    // here, as typing continues from there.
    if (phase_ < 2) return Press(step);
    if (phase_ >= 3) return Progress::Done;
    GameObject* object = ActiveObjectAtPath(step.target);
    auto* field = object ? object->GetComponent<engine::TMP_InputField>() : nullptr;
    // The click's release has had a frame by now, so a field that did not take focus fails the
    // step before the text goes elsewhere.
    if (!field || !field->isFocused()) return Fail(step, std::string(texts::kNotFocused));
    engine::InputFeed::TextInput(step.text);
    phase_ = 3;
    return Progress::NextFrame;
}

// Press and release go out in separate calls, and a third call reports Done, so each event gets a
// frame before the next step starts.
Replay::Progress Replay::Key(const ReplayStep& step) {
    if (phase_ == 0) {
        if (!engine::Keyboard::current()) return Fail(step, std::string(texts::kNoDevice));
        engine::InputFeed::KeyDown(step.key);
    } else if (phase_ == 1) {
        engine::InputFeed::KeyUp(step.key);
    } else {
        return Progress::Done;
    }
    ++phase_;
    return Progress::NextFrame;
}

// Tests the condition once. Only a text wait fills shown, with what was found instead, for the
// failure message.
bool Replay::WaitHolds(const ReplayStep& step, std::string& shown) const {
    GameObject* object = ActiveObjectAtPath(step.target);
    if (step.kind == Kind::WaitActive) return object != nullptr;
    // A missing object counts as inactive, so a misspelt path makes this wait hold at once.
    if (step.kind == Kind::WaitInactive) return object == nullptr;
    if (!object) {
        shown = texts::kMissing;
        return false;
    }
    const std::string* text = nullptr;
    bool secret = false;
    // The first component found in this order supplies the text. Only an input field can hold a
    // secret, and then the message gives its length in place of its content.
    if (auto* label = object->GetComponent<engine::TextMeshProUGUI>()) {
        text = &label->text();
    } else if (auto* legacy = object->GetComponent<engine::Text>()) {
        text = &legacy->text();
    } else if (auto* field = object->GetComponent<engine::TMP_InputField>()) {
        text = &field->text();
        secret = IsSecretField(field);
    }
    if (!text) {
        shown = texts::kNoLabel;
        return false;
    }
    if (step.contains ? text->find(step.text) != std::string::npos : *text == step.text) return true;
    shown = std::string(texts::kShows) + (secret ? CharacterCount(*text) : Quoted(*text));
    return false;
}

Replay::Progress Replay::Wait(const ReplayStep& step) {
    std::string shown;
    // The condition is tested before the clock, so a wait that comes true on the very frame its
    // time runs out still passes.
    if (WaitHolds(step, shown)) return Progress::Done;
    if (engine::Time::unscaledTimeAsDouble - startedAt_ < step.seconds) return Progress::NextFrame;
    const std::string_view after = step.kind == Kind::WaitActive     ? texts::kNotActiveAfter
                                   : step.kind == Kind::WaitInactive ? texts::kStillActiveAfter
                                                                     : texts::kTextNotShownAfter;
    std::string why = std::string(after) + SecondsText(step.seconds);
    if (!shown.empty()) why += "; " + shown;
    return Fail(step, std::move(why));
}

Replay::Progress Replay::Dump(const ReplayStep& step) {
    // Without a folder the step is logged and passed over, so the same script can be played with
    // or without dumps.
    if (!dumpFolder_) {
        engine::Log::Info(std::string(texts::kFailedPrefix) + std::to_string(index_ + 1) + ": " +
                          std::string(texts::kNoDumpFolder));
        return Progress::Done;
    }
    const std::filesystem::path file = *dumpFolder_ / (step.target + ".json");
    std::ofstream out(file);
    out << engine::HierarchyDumpText() << '\n';
    // Closing writes out what is still buffered, so the test below also catches an error that
    // shows up only then.
    out.close();
    if (!out) return Fail(step, std::string(texts::kCannotWriteDump) + file.string());
    return Progress::Done;
}

}  // namespace player
