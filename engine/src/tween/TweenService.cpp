#include "tween/TweenService.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenTexts.h"

namespace engine::tween_detail {

namespace {

// Generations are unique across runtimes, so a handle kept from an earlier runtime never names a new tween.
std::uint32_t g_nextGeneration = 1;

std::uint32_t NextGeneration() {
    std::uint32_t generation = g_nextGeneration++;
    if (g_nextGeneration == 0) g_nextGeneration = 1;
    return generation;
}

// Float frame times add up with rounding error; a tween within this of its end counts as there, so 60 frames
// of 1/60 s complete a one-second tween.
constexpr float kTimeEpsilon = 1e-5f;

// How many tweens ahead the frame loop asks for records: at a few nanoseconds a tween, enough to cover a miss
// to memory rather than to the last-level cache.
constexpr std::size_t kPrefetchAhead = 24;

// Killed records released at a time while killing many.
constexpr std::size_t kReleaseBatch = 256;

// Game callbacks must not take the frame loop down: an exception is logged and ends only that call.
void Invoke(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

float PeriodFraction(const TweenRecord& record) {
    const float period = record.cold().period;
    return period > 0.0f && record.duration > 0.0f ? period / record.duration : 0.0f;
}

}  // namespace

TweenService* TweenService::current_ = nullptr;

TweenService::TweenService() {
    current_ = this;
    active_.reserve(256);
}

TweenService::~TweenService() {
    // The runtime is going away: free everything without callbacks. The kit stays reachable meanwhile, so a
    // destructor of captured state that calls it finds a kit that changes nothing (releases wait on busy_).
    ++busy_;
    for (TweenCallbacks& callbacks : callbackPool_)
        callbacks.onStart = callbacks.onUpdate = callbacks.onComplete = callbacks.onKill = nullptr;
    for (std::uint32_t slot = 0; slot < used_; ++slot) {
        TweenRecord& record = At(slot);
        if (record.generation == 0) continue;
        record.generation = 0;
        if (record.kind == TweenKind::Sequence) {
            delete std::exchange(record.sequence, nullptr);
        } else if (record.ops && record.ops->destroy) {
            record.ops->destroy(record.tweener);
        }
    }
    if (current_ == this) current_ = nullptr;
}

TweenService& TweenService::Get() {
    if (current_) return *current_;
    return Runtime::Current().Service<TweenService>();
}

std::uint32_t TweenService::Create(TweenKind kind, Object* target, float duration) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = used_++;
        if ((slot >> kChunkBits) >= chunks_.size()) chunks_.push_back(std::make_unique<TweenChunk>());
    }
    TweenRecord& record = At(slot);
    record.generation = NextGeneration();
    record.flags = kAutoKill | kNoApply | (target ? kHasTarget : 0);
    record.kind = kind;
    record.cold().loopType = LoopType::Restart;
    record.cold().loops = 1;
    record.cold().completedLoops = 0;
    record.position = 0;
    record.duration = duration > 0.0f ? duration : 0.0f;  // NaN too
    record.cold().delay = 0;
    SetEase(record, kind == TweenKind::Sequence ? Ease::Linear : defaultEase, defaultOvershoot,
            defaultPeriod);
    record.cold().target = target;
    record.ops = nullptr;
    record.callbacks = 0;
    record.cold().slot = slot;
    if (kind == TweenKind::Sequence) {
        record.sequence = new SequenceData();
    } else {
        std::fill(std::begin(record.tweener.storage), std::end(record.tweener.storage),
                  static_cast<unsigned char>(0));
    }
    active_.push_back({slot, record.generation});
    return slot;
}

TweenRecord* TweenService::Resolve(std::uint32_t slot, std::uint32_t generation) {
    if (generation == 0 || slot >= used_) return nullptr;
    TweenRecord& record = At(slot);
    return record.generation == generation ? &record : nullptr;
}

void TweenService::SetEase(TweenRecord& record, Ease ease, float overshoot, float period) {
    record.ease = ease == Ease::Unset ? defaultEase : ease;
    record.overshoot = overshoot;
    record.cold().period = period;
    if (record.ease >= Ease::InElastic && record.ease <= Ease::InOutElastic)
        record.flags |= kElastic;
    else
        record.flags &= static_cast<std::uint16_t>(~kElastic);
}

TweenCallbacks& TweenService::CallbacksOf(TweenRecord& record) {
    if (record.callbacks == 0) {
        if (!freeCallbacks_.empty()) {
            record.callbacks = freeCallbacks_.back() + 1;
            freeCallbacks_.pop_back();
        } else {
            callbackPool_.emplace_back();
            record.callbacks = static_cast<std::uint32_t>(callbackPool_.size());
        }
    }
    return callbackPool_[record.callbacks - 1];
}

// ---- the frame step ---------------------------------------------------------------------------------------

inline bool TweenService::LiveTarget(TweenRecord& record, Object*& target) {
    target = nullptr;
    if (!record.Has(kHasTarget)) return true;
    target = record.cold().target.Get();
    return target && !target->IsDestroying();
}

void TweenService::AfterUpdate() {
    // Most tweens in most frames: a started single-loop tweener with no OnUpdate, between its start and its
    // end, its target alive. Those step right here; everything else goes through Step.
    constexpr std::uint16_t kMidwayMask = kStarted | kKilled | kNested | kPaused | kComplete | kLooping |
                                          kHasUpdate | kNoApply | kElastic | kSnapping;
    const float scaled = Time::deltaTime;
    const float unscaled = Time::unscaledDeltaTime;
    ++busy_;
    const std::size_t count = active_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The loop waits on memory, not on arithmetic: ask for both lines of a record a few tweens ahead.
        if (i + kPrefetchAhead < count) {
            const char* ahead = reinterpret_cast<const char*>(&At(active_[i + kPrefetchAhead].slot));
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + sizeof(TweenRecord) - 1);
        }
        const ActiveEntry entry = active_[i];
        TweenRecord& record = At(entry.slot);
        if (record.generation != entry.generation) continue;
        const std::uint16_t flags = record.flags;
        if ((flags & kMidwayMask) != kStarted) {
            if (flags & (kKilled | kNested)) continue;  // dropped from the list
            if (kept != i) active_[kept] = entry;
            ++kept;
            if (!(flags & (kPaused | kComplete))) Step(record, (flags & kUnscaled) ? unscaled : scaled);
            continue;
        }
        if (kept != i) active_[kept] = entry;
        ++kept;
        const float dt = (flags & kUnscaled) ? unscaled : scaled;
        const float position = record.position + dt;
        if (!(position >= 0.0f && position < record.duration - kTimeEpsilon)) {  // in a delay, or at the end
            Step(record, dt);
            continue;
        }
        Object* target = nullptr;
        if ((flags & kHasTarget) && !LiveTarget(record, target)) {
            Step(record, dt);  // drops it
            continue;
        }
        record.position = position;
        record.ops->applyPlain(record.tweener, target,
                               EaseValue(record.ease, position / record.duration, record.overshoot));
    }
    // Tweens made during the pass keep their places after the survivors; they first step next frame.
    active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(kept),
                  active_.begin() + static_cast<std::ptrdiff_t>(count));
    --busy_;
    FlushReleases();
}

void TweenService::Step(TweenRecord& record, float dt) {
    Object* target;
    if (!LiveTarget(record, target)) {
        Drop(record);
        return;
    }
    const float position = record.position + dt;
    if (position < 0.0f) {  // still in its delay
        record.position = position;
        return;
    }
    Context context{&record, record.generation, true};
    if (!record.Has(kStarted) && (!Begin(record, target, context, true) || record.Has(kComplete))) return;
    const bool finished = Advance(record, position);
    Evaluate(record, target, context);
    if (context.Aborted()) return;
    if (record.callbacks) {
        Fire(record, &TweenCallbacks::onUpdate);
        if (context.Aborted()) return;
    }
    if (finished && !record.Has(kComplete)) Finish(record, context);
}

bool TweenService::Begin(TweenRecord& record, Object* target, const Context& context, bool fireStart) {
    if (!record.Has(kCaptured)) Capture(record, target);
    record.flags |= kStarted;
    if (fireStart && record.callbacks) Fire(record, &TweenCallbacks::onStart);
    return !context.Aborted();
}

void TweenService::Capture(TweenRecord& record, Object* target) {
    if (record.kind == TweenKind::Tweener && record.ops)
        record.ops->capture(record.tweener, target, record.Has(kRelative));
    record.flags |= kCaptured;
}

// Moves the record to `position` seconds past the start of its current loop, wrapping loops; true when that
// reaches the end of the last loop (the record then rests at the end: completedLoops == loops).
bool TweenService::Advance(TweenRecord& record, float position) {
    const float duration = record.duration;
    TweenCold& cold = record.cold();
    if (duration <= 0.0f) {
        record.position = 0;
        if (cold.loops < 0) return false;  // endless: stays at its end value, never completes
        cold.completedLoops = cold.loops;
        return true;
    }
    if (position >= duration - kTimeEpsilon) {
        const double passed = std::floor((static_cast<double>(position) + kTimeEpsilon) / duration);
        if (cold.loops >= 0 && static_cast<double>(cold.completedLoops) + passed >= cold.loops) {
            cold.completedLoops = cold.loops;
            record.position = duration;
            return true;
        }
        // Endless loops count on with their parity kept (Yoyo direction), never overflowing.
        const auto whole = static_cast<std::int64_t>(std::min(passed, 1e9));
        cold.completedLoops = static_cast<std::int32_t>((cold.completedLoops + whole) % 1000000000);
        position = std::max(0.0f, static_cast<float>(position - static_cast<double>(whole) * duration));
    }
    record.position = position;
    return false;
}

void TweenService::Evaluate(TweenRecord& record, Object* target, Context& context) {
    const TweenCold& cold = record.cold();
    int loopIndex = cold.completedLoops;
    if (cold.loops >= 0 && loopIndex >= cold.loops) loopIndex = cold.loops - 1;
    if (record.kind == TweenKind::Sequence) {
        EvaluateSequence(record, loopIndex, context);
        return;
    }
    if (!record.ops) return;
    float t = record.duration > 0.0f ? record.position / record.duration : 1.0f;
    if (cold.loopType == LoopType::Yoyo && (loopIndex & 1)) t = 1.0f - t;
    const float eased = EaseValue(record.ease, t, record.overshoot, PeriodFraction(record));
    const int increments = cold.loopType == LoopType::Incremental ? loopIndex : 0;
    record.ops->apply(record.tweener, target, eased, increments, record.Has(kSnapping));
}

void TweenService::EvaluateSequence(TweenRecord& record, int loopIndex, Context& context) {
    SequenceData& data = *record.sequence;
    const float duration = record.duration;
    float local = record.position;
    if (record.cold().loopType == LoopType::Yoyo && (loopIndex & 1)) local = duration - local;
    const float time =
        duration > 0.0f
            ? EaseValue(record.ease, local / duration, record.overshoot, PeriodFraction(record)) * duration
            : 0.0f;
    if (data.lastTime >= 0.0f && loopIndex != data.lastLoop) {
        // A new loop: finish the old one on its way, then (Restart) put every nested tween back at its start.
        if (record.cold().loopType == LoopType::Yoyo) {
            SequenceGoto(record, (data.lastLoop & 1) ? 0.0f : duration, context);
        } else {
            SequenceGoto(record, duration, context);
            if (context.Aborted()) return;
            SequenceRewind(record, context);
        }
        if (context.Aborted()) return;
    }
    data.lastLoop = loopIndex;
    SequenceGoto(record, time, context);
}

// Moves the timeline from where it was to `time`: forwards, items in order (later items win on a shared
// value); backwards, in reverse order (earlier items win). Items already at their place are skipped.
void TweenService::SequenceGoto(TweenRecord& record, float time, Context& context) {
    SequenceData& data = *record.sequence;
    time = std::max(time, 0.0f);
    const float previous = data.lastTime;
    if (time == previous) return;
    data.lastTime = time;
    std::vector<SequenceItem>& items = data.items;  // fixed while the sequence plays: adding is refused then
    if (time > previous) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            SequenceItem& item = items[i];
            if (item.slot == kNoTween) {
                if (previous < item.start && item.start <= time && context.callbacks && item.callback) {
                    Invoke(item.callback);
                    if (context.Aborted()) return;
                }
                continue;
            }
            if (time < item.start) continue;
            const float local = std::min(time - item.start, item.length);
            if (local == item.last) continue;
            ItemGoto(item, local, context);
            if (context.Aborted()) return;
        }
    } else {
        for (std::size_t i = items.size(); i-- > 0;) {
            SequenceItem& item = items[i];
            if (item.slot == kNoTween || item.last < 0.0f) continue;
            const float local = std::clamp(time - item.start, 0.0f, item.length);
            if (local == item.last) continue;
            ItemGoto(item, local, context);
            if (context.Aborted()) return;
        }
    }
}

// Every reached nested tween back to its start (last first), so the next loop replays from the beginning.
void TweenService::SequenceRewind(TweenRecord& record, Context& context) {
    SequenceData& data = *record.sequence;
    for (std::size_t i = data.items.size(); i-- > 0;) {
        SequenceItem& item = data.items[i];
        if (item.slot == kNoTween || item.last < 0.0f) continue;
        ItemGoto(item, 0.0f, context);
        if (context.Aborted()) return;
        TweenRecord& nested = At(item.slot);
        if (nested.kind == TweenKind::Sequence) {
            nested.sequence->lastTime = -1.0f;
            nested.sequence->lastLoop = 0;
        }
    }
    data.lastTime = -1.0f;
}

// Puts a nested tween at `time` seconds into its place on the timeline (its delay first, then its loops).
void TweenService::ItemGoto(SequenceItem& item, float time, Context& context) {
    item.last = time;
    TweenRecord& nested = At(item.slot);
    Object* target;
    if (!LiveTarget(nested, target)) {
        Drop(*context.root);
        return;
    }
    float local = time - nested.cold().delay;
    if (!nested.Has(kStarted)) {
        if (local < 0.0f) return;
        if (!Begin(nested, target, context, context.callbacks)) return;
    }
    local = std::max(local, 0.0f);
    const int loops = std::max(nested.cold().loops, 1);
    const float duration = nested.duration;
    bool atEnd = false;
    if (duration <= 0.0f) {
        atEnd = true;
        nested.cold().completedLoops = loops;
        nested.position = 0;
    } else if (local >= duration * static_cast<float>(loops) - kTimeEpsilon) {
        atEnd = true;
        nested.cold().completedLoops = loops;
        nested.position = duration;
    } else {
        const int loop = std::min(static_cast<int>(local / duration), loops - 1);
        nested.cold().completedLoops = loop;
        nested.position = local - static_cast<float>(loop) * duration;
    }
    Evaluate(nested, target, context);
    if (context.Aborted()) return;
    const bool callbacks = context.callbacks && nested.callbacks;
    if (callbacks) {
        Fire(nested, &TweenCallbacks::onUpdate);
        if (context.Aborted()) return;
    }
    if (!atEnd) {
        nested.flags &= static_cast<std::uint16_t>(~kComplete);
    } else if (!nested.Has(kComplete)) {
        nested.flags |= kComplete;
        if (callbacks) Fire(nested, &TweenCallbacks::onComplete);
    }
}

void TweenService::Finish(TweenRecord& record, const Context& context) {
    record.flags |= kComplete;
    if (record.callbacks) {
        Fire(record, &TweenCallbacks::onComplete);
        if (context.Aborted()) return;
    }
    // OnComplete may have restarted it; then it lives on.
    if (record.Has(kAutoKill) && record.Has(kComplete)) KillNow(record);
}

// Runs one callback. The callable is moved out while it runs, so a callback that replaces itself (or kills
// its tween, whose release waits for busy_ to drop) never destroys the code that is running.
void TweenService::Fire(TweenRecord& record, CallbackSlot which) {
    TweenCallbacks& callbacks = callbackPool_[record.callbacks - 1];
    if (!(callbacks.*which)) return;
    std::function<void()> callback = std::move(callbacks.*which);
    callbacks.*which = nullptr;
    const std::uint32_t version = callbacks.version;
    ++busy_;
    Invoke(callback);
    --busy_;
    // The pool is a deque and releases wait for busy_: `callbacks` is still this record's.
    if (callbacks.version == version) callbacks.*which = std::move(callback);
}

// ---- control ----------------------------------------------------------------------------------------------

void TweenService::Kill(TweenRecord& record, bool complete) {
    if (record.flags & (kKilled | kNested)) return;
    // Completing runs callbacks that may kill this tween too: its record goes back to the pool only once
    // this call is done reading it.
    ++busy_;
    if (complete) Complete(record, false);
    KillNow(record);  // nothing to do when the completion killed it
    --busy_;
    FlushReleases();
}

void TweenService::KillNow(TweenRecord& record) {
    if (record.Has(kKilled)) return;
    ++busy_;
    MarkKilled(record);
    FireKill(record);
    pendingRelease_.push_back(record.cold().slot);
    --busy_;
    FlushReleases();
}

void TweenService::MarkKilled(TweenRecord& record) {
    record.flags |= kKilled;
    if (record.kind != TweenKind::Sequence) return;
    for (SequenceItem& item : record.sequence->items)
        if (item.slot != kNoTween) MarkKilled(At(item.slot));
}

// Nested tweens' OnKill first, then the tween's own.
void TweenService::FireKill(TweenRecord& record) {
    if (record.kind == TweenKind::Sequence)
        for (std::size_t i = 0; i < record.sequence->items.size(); ++i)
            if (record.sequence->items[i].slot != kNoTween) FireKill(At(record.sequence->items[i].slot));
    if (record.callbacks) Fire(record, &TweenCallbacks::onKill);
}

// A tween whose target died: gone without a callback.
void TweenService::Drop(TweenRecord& record) {
    if (record.Has(kKilled)) return;
    MarkKilled(record);
    pendingRelease_.push_back(record.cold().slot);
    FlushReleases();
}

void TweenService::Complete(TweenRecord& record, bool withCallbacks) {
    if ((record.flags & (kKilled | kNested | kComplete)) || record.cold().loops < 0) return;
    Object* target;
    if (!LiveTarget(record, target)) {
        Drop(record);
        return;
    }
    ++busy_;
    Context context{&record, record.generation, withCallbacks};
    if ((record.Has(kStarted) || Begin(record, target, context, true)) && !record.Has(kComplete)) {
        record.cold().completedLoops = record.cold().loops;
        record.position = record.duration;
        if (record.kind == TweenKind::Sequence)
            record.sequence->lastLoop = record.cold().loops - 1;  // jump, no replay
        Evaluate(record, target, context);
        if (!context.Aborted()) Finish(record, context);
    }
    --busy_;
    FlushReleases();
}

void TweenService::Restart(TweenRecord& record, bool includeDelay) {
    if (record.flags & (kKilled | kNested)) return;
    record.flags &= static_cast<std::uint16_t>(~(kComplete | kPaused));
    record.cold().completedLoops = 0;
    if (record.Has(kCaptured)) {
        Object* target;
        if (!LiveTarget(record, target)) {
            Drop(record);
            return;
        }
        ++busy_;
        Context context{&record, record.generation, false};
        record.position = 0;
        if (record.kind == TweenKind::Sequence) {
            SequenceRewind(record, context);
            record.sequence->lastLoop = 0;
        } else {
            Evaluate(record, target, context);
        }
        --busy_;
    }
    record.position = includeDelay ? -record.cold().delay : 0.0f;
    FlushReleases();
}

void TweenService::From(TweenRecord& record, bool relative) {
    if (record.kind != TweenKind::Tweener || !record.ops || !record.ops->captureFrom) return;
    if (record.flags & (kCaptured | kKilled)) return;
    Object* target;
    if (!LiveTarget(record, target)) return;
    record.ops->captureFrom(record.tweener, target, relative);
    record.flags |= kCaptured | kFrom;
}

// ---- sequences --------------------------------------------------------------------------------------------

TweenRecord* TweenService::LockedSequence(TweenRecord& sequence) {
    if (sequence.kind == TweenKind::Sequence && !(sequence.flags & (kStarted | kNested | kKilled)))
        return &sequence;
    Log::Warning(tween_texts::kSequenceLocked);
    return nullptr;
}

void TweenService::AddTween(TweenRecord& sequence, Place place, float at, const TweenBase& tween) {
    if (!LockedSequence(sequence)) return;
    TweenRecord* nested = Resolve(tween.Slot(), tween.Generation());
    if (!nested || nested == &sequence || (nested->flags & (kNested | kKilled))) {
        Log::Warning(tween_texts::kTweenNotAddable);
        return;
    }
    nested->flags |= kNested;
    nested->flags &= static_cast<std::uint16_t>(~(kStarted | kComplete | kPaused));
    if (!nested->Has(kFrom)) nested->flags &= static_cast<std::uint16_t>(~kCaptured);
    nested->position = 0;
    nested->cold().completedLoops = 0;
    if (nested->cold().loops < 0) {
        Log::Warning(tween_texts::kEndlessInSequence);
        nested->cold().loops = 1;
        nested->flags &= static_cast<std::uint16_t>(~kLooping);
    }
    SequenceData& data = *sequence.sequence;
    const float start = place == Place::Append ? sequence.duration
                        : place == Place::Join ? data.lastAddedStart
                                               : std::max(at, 0.0f);
    const float length = nested->cold().delay + nested->duration * static_cast<float>(nested->cold().loops);
    data.items.push_back(SequenceItem{start, length, -1.0f, nested->cold().slot, {}});
    data.lastAddedStart = start;
    sequence.duration = std::max(sequence.duration, start + length);
}

void TweenService::AddInterval(TweenRecord& sequence, bool append, float at, float seconds) {
    if (!LockedSequence(sequence)) return;
    const float start = append ? sequence.duration : std::max(at, 0.0f);
    sequence.sequence->lastAddedStart = start;
    sequence.duration = std::max(sequence.duration, start + std::max(seconds, 0.0f));
}

void TweenService::AddCallback(TweenRecord& sequence, bool append, float at, std::function<void()> callback) {
    if (!LockedSequence(sequence)) return;
    const float start = append ? sequence.duration : std::max(at, 0.0f);
    sequence.sequence->items.push_back(SequenceItem{start, 0.0f, -1.0f, kNoTween, std::move(callback)});
    sequence.sequence->lastAddedStart = start;
    sequence.duration = std::max(sequence.duration, start);
}

// ---- by target --------------------------------------------------------------------------------------------

bool TweenService::Animates(TweenRecord& record, std::uint64_t targetKey) {
    if (record.Has(kHasTarget) && record.cold().target.Key() == targetKey) return true;
    if (record.kind != TweenKind::Sequence) return false;
    for (SequenceItem& item : record.sequence->items)
        if (item.slot != kNoTween && Animates(At(item.slot), targetKey)) return true;
    return false;
}

template <typename Visit>
void TweenService::ForEachRoot(Visit&& visit) {
    for (std::size_t i = 0; i < active_.size(); ++i) {  // visits may add tweens: the size is read each time
        if (i + kPrefetchAhead < active_.size()) __builtin_prefetch(&At(active_[i + kPrefetchAhead].slot));
        TweenRecord& record = At(active_[i].slot);
        if (record.generation != active_[i].generation || (record.flags & (kKilled | kNested))) continue;
        if (!visit(record)) return;
    }
}

int TweenService::KillTarget(Object* target, bool complete) {
    return target ? KillWhere(Ref<Object>(target).Key(), complete) : 0;
}

int TweenService::KillAll(bool complete) {
    return KillWhere(0, complete);
}

int TweenService::KillWhere(std::uint64_t targetKey, bool complete) {
    int killed = 0;
    // Called outside tween code, the killed records go back to the pool in batches while they are still in
    // the cache, rather than in a second pass over all of them from memory.
    const bool outermost = busy_ == 0;
    const std::size_t freeBefore = free_.size();
    ++busy_;
    ForEachRoot([&](TweenRecord& record) {
        if (targetKey == 0 || Animates(record, targetKey)) {
            ++killed;
            Kill(record, complete);
            if (outermost && pendingRelease_.size() >= kReleaseBatch) ReleaseInOrder();
        }
        return true;
    });
    --busy_;
    if (outermost) {
        ReleaseInOrder();
        // Back in kill order, so the next tweens made take these records in the order they were laid out.
        if (free_.size() > freeBefore)
            std::reverse(free_.begin() + static_cast<std::ptrdiff_t>(freeBefore), free_.end());
    }
    return killed;
}

bool TweenService::IsTweening(Object* target) {
    if (!target) return false;
    const std::uint64_t key = Ref<Object>(target).Key();
    bool found = false;
    ForEachRoot([&](TweenRecord& record) { return !(found = Animates(record, key)); });
    return found;
}

int TweenService::CountActive(bool playingOnly) {
    int count = 0;
    ForEachRoot([&](TweenRecord& record) {
        if (!playingOnly || !(record.flags & (kPaused | kComplete))) ++count;
        return true;
    });
    return count;
}

// ---- release ----------------------------------------------------------------------------------------------

void TweenService::Release(std::uint32_t slot) {
    TweenRecord& record = At(slot);
    if (record.kind == TweenKind::Sequence) {
        SequenceData* data = record.sequence;
        record.sequence = nullptr;
        for (const SequenceItem& item : data->items)
            if (item.slot != kNoTween) Release(item.slot);
        delete data;
    } else if (record.ops && record.ops->destroy) {
        record.ops->destroy(record.tweener);
    }
    if (record.callbacks) {
        TweenCallbacks& callbacks = callbackPool_[record.callbacks - 1];
        callbacks.onStart = callbacks.onUpdate = callbacks.onComplete = callbacks.onKill = nullptr;
        freeCallbacks_.push_back(record.callbacks - 1);
        record.callbacks = 0;
    }
    record.generation = 0;
    record.flags = 0;
    record.ops = nullptr;
    record.cold().target = nullptr;
    free_.push_back(slot);
}

// Releases the pending records first to last. For callers that run no tween code at the time, apart from
// their own count in busy_.
void TweenService::ReleaseInOrder() {
    ++busy_;
    for (std::size_t i = 0; i < pendingRelease_.size(); ++i)
        Release(pendingRelease_[i]);  // may grow meanwhile
    pendingRelease_.clear();
    --busy_;
}

void TweenService::FlushReleases() {
    if (busy_ > 0) return;
    ++busy_;  // destructors of callbacks' captures may call back into the kit
    while (!pendingRelease_.empty()) {
        const std::uint32_t slot = pendingRelease_.back();
        pendingRelease_.pop_back();
        Release(slot);
    }
    --busy_;
}

}  // namespace engine::tween_detail
