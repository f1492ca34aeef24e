/*
 * Turns calls on tween handles into reads and changes of the pooled records they name. A handle
 * carries only a slot and a generation, so each call looks its record up again, and a killed or
 * released tween makes it do nothing or answer false, zero or null. Playback control also refuses
 * nested tweens, while queries and several settings accept them. Simple flags and fields are
 * written here; work that evaluates a tween, fires callbacks or releases records goes to
 * TweenService.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/tween/Tweener.h"
#include "tween/PathTween.h"
#include "tween/TweenService.h"

namespace engine {

using tween_detail::TweenRecord;
using tween_detail::TweenService;
namespace flag = tween_detail;

namespace {

// The record a handle names (killed ones included), or null.
TweenRecord* Find(std::uint32_t slot, std::uint32_t generation) {
    TweenService* service = TweenService::Find();
    return service ? service->Resolve(slot, generation) : nullptr;
}
// A killed record still resolves until its release, which waits while tween code runs, so the flag
// is tested too. Inside OnKill the handle therefore already reads as inactive.
TweenRecord* FindLive(std::uint32_t slot, std::uint32_t generation) {
    TweenRecord* record = Find(slot, generation);
    return record && !record->Has(flag::kKilled) ? record : nullptr;
}
// A live top-level record: the ones control calls act on.
TweenRecord* FindControllable(std::uint32_t slot, std::uint32_t generation) {
    TweenRecord* record = FindLive(slot, generation);
    return record && !record->Has(flag::kNested) ? record : nullptr;
}
void SetFlag(TweenRecord& record, std::uint16_t which, bool on) {
    if (on)
        record.flags |= which;
    else
        record.flags &= static_cast<std::uint16_t>(~which);
}

}  // namespace

bool TweenBase::IsActive() const {
    return FindLive(slot_, generation_) != nullptr;
}

// Also true during the delay. A nested tween reports its own flags, so it can read as playing
// while its sequence is paused.
bool TweenBase::IsPlaying() const {
    TweenRecord* record = FindLive(slot_, generation_);
    return record && !(record->flags & (flag::kPaused | flag::kComplete));
}

bool TweenBase::IsComplete() const {
    TweenRecord* record = FindLive(slot_, generation_);
    return record && record->Has(flag::kComplete);
}

void TweenBase::Kill(bool complete) {
    if (TweenRecord* record = FindControllable(slot_, generation_))
        TweenService::Get().Kill(*record, complete);
}

void TweenBase::Pause() {
    if (TweenRecord* record = FindControllable(slot_, generation_)) record->flags |= flag::kPaused;
}

// Clears only the pause: a completed tween stays at its end until Restart.
void TweenBase::Play() {
    if (TweenRecord* record = FindControllable(slot_, generation_)) SetFlag(*record, flag::kPaused, false);
}

void TweenBase::TogglePause() {
    if (TweenRecord* record = FindControllable(slot_, generation_))
        SetFlag(*record, flag::kPaused, !record->Has(flag::kPaused));
}

void TweenBase::Restart(bool includeDelay) {
    if (TweenRecord* record = FindControllable(slot_, generation_))
        TweenService::Get().Restart(*record, includeDelay);
}

// withCallbacks governs only the callbacks inside a sequence; the tween's own OnComplete fires
// either way. An endless tween has no end to jump to and is left alone.
void TweenBase::Complete(bool withCallbacks) {
    if (TweenRecord* record = FindControllable(slot_, generation_))
        TweenService::Get().Complete(*record, withCallbacks);
}

float TweenBase::Duration(bool includeLoops) const {
    TweenRecord* record = FindLive(slot_, generation_);
    if (!record) return 0.0f;
    if (!includeLoops) return record->duration;
    // A negative count means endless. Otherwise 2 s with 3 loops gives 6, delay excluded.
    if (record->cold().loops < 0) return std::numeric_limits<float>::infinity();
    return record->duration * static_cast<float>(record->cold().loops);
}

float TweenBase::Elapsed(bool includeLoops) const {
    TweenRecord* record = FindLive(slot_, generation_);
    if (!record) return 0.0f;
    // At the end completedLoops equals loops while position rests at duration, so the sum below
    // would count one loop too many: 2 s with 3 loops would give 8, not 6.
    if (record->cold().loops >= 0 && record->cold().completedLoops >= record->cold().loops)
        return includeLoops ? record->duration * static_cast<float>(record->cold().loops) : record->duration;
    // Position is negative during the delay, which counts as no time elapsed.
    const float inLoop = std::max(record->position, 0.0f);
    return includeLoops ? record->duration * static_cast<float>(record->cold().completedLoops) + inLoop
                        : inLoop;
}

float TweenBase::Delay() const {
    TweenRecord* record = FindLive(slot_, generation_);
    return record ? record->cold().delay : 0.0f;
}

int TweenBase::Loops() const {
    TweenRecord* record = FindLive(slot_, generation_);
    return record ? record->cold().loops : 0;
}

int TweenBase::CompletedLoops() const {
    TweenRecord* record = FindLive(slot_, generation_);
    return record ? record->cold().completedLoops : 0;
}

Object* TweenBase::Target() const {
    TweenRecord* record = FindLive(slot_, generation_);
    return record ? record->cold().target.Get() : nullptr;
}

bool TweenBase::KeepWaiting() const {
    return Completion{slot_, generation_}.KeepWaiting();
}

// Waiting ends on completion or on a kill, so an endless tween holds the waiter until it is
// killed; a paused one keeps it waiting.
bool TweenBase::Completion::KeepWaiting() const {
    TweenRecord* record = FindLive(slot, generation);
    return record && !record->Has(flag::kComplete);
}

// ---- settings ---------------------------------------------------------------------------------------------

void TweenBase::SetEaseImpl(Ease ease, float overshootOrAmplitude, float period) {
    TweenRecord* record = FindLive(slot_, generation_);
    if (record) TweenService::Get().SetEase(*record, ease, overshootOrAmplitude, period);
}

void TweenBase::SetDelayImpl(float seconds) {
    TweenRecord* record = FindLive(slot_, generation_);
    // Nested tweens are locked: their place on the timeline was measured when they were added.
    if (!record || (record->flags & (flag::kStarted | flag::kNested))) return;
    // The comparison is false for NaN, so NaN becomes 0 just as negatives do.
    record->cold().delay = seconds > 0.0f ? seconds : 0.0f;
    // The delay is stored as negative position: 1.5 s starts at -1.5 and the tween begins on
    // reaching 0. After the start this write would throw away progress, hence the kStarted test
    // above.
    record->position = -record->cold().delay;
}

void TweenBase::SetLoopsImpl(int loops, LoopType type) {
    TweenRecord* record = FindLive(slot_, generation_);
    if (!record || record->Has(flag::kNested)) return;
    // Every negative count becomes -1, and 0 becomes a single loop.
    record->cold().loops = loops < 0 ? -1 : std::max(loops, 1);
    // Keeps looping tweens off the short path in AfterUpdate, which does not handle loops.
    SetFlag(*record, flag::kLooping, record->cold().loops != 1);
    record->cold().loopType = type;
}

void TweenBase::SetUpdateImpl(bool ignoreTimeScale) {
    if (TweenRecord* record = FindLive(slot_, generation_))
        SetFlag(*record, flag::kUnscaled, ignoreTimeScale);
}

void TweenBase::SetAutoKillImpl(bool autoKill) {
    // With this off, a finished tween keeps its record and can be restarted until something kills
    // it.
    if (TweenRecord* record = FindLive(slot_, generation_)) SetFlag(*record, flag::kAutoKill, autoKill);
}

void TweenBase::SetTargetImpl(Object* target) {
    TweenRecord* record = FindLive(slot_, generation_);
    if (!record) return;
    record->cold().target = target;
    // The flag tells a tween that has no target, which runs on, from one whose target died, which
    // is dropped.
    SetFlag(*record, flag::kHasTarget, target != nullptr);
}

void TweenBase::SetCallbackImpl(Callback which, std::function<void()> callback) {
    TweenRecord* record = FindLive(slot_, generation_);
    if (!record) return;
    tween_detail::TweenCallbacks& callbacks = TweenService::Get().CallbacksOf(*record);
    // Fire moves a callable out while it runs and puts it back only if the version is unchanged,
    // so this keeps a replacement set from inside the callback.
    ++callbacks.version;
    switch (which) {
        case Callback::Start:
            callbacks.onStart = std::move(callback);
            break;
        case Callback::Update:
            // Tested before the move below empties the callback. The flag sends the record through
            // Step, which fires OnUpdate.
            SetFlag(*record, flag::kHasUpdate, static_cast<bool>(callback));
            callbacks.onUpdate = std::move(callback);
            break;
        case Callback::Complete:
            callbacks.onComplete = std::move(callback);
            break;
        case Callback::Kill:
            callbacks.onKill = std::move(callback);
            break;
    }
}

// ---- tweener ----------------------------------------------------------------------------------------------

Tweener Tweener::SetRelative(bool relative) {
    TweenRecord* record = FindLive(slot_, generation_);
    // The flag is read once, at capture. From captures at once, so calling this after From has no
    // effect.
    if (record && !record->Has(flag::kCaptured)) SetFlag(*record, flag::kRelative, relative);
    return *this;
}

Tweener Tweener::From(bool relative) {
    if (TweenRecord* record = FindLive(slot_, generation_)) TweenService::Get().From(*record, relative);
    return *this;
}

Tweener Tweener::SetLookAt(float lookAhead) {
    TweenRecord* record = FindLive(slot_, generation_);
    // Tweener storage is raw bytes whose meaning depends on ops, so only a path tween may be
    // passed on.
    if (record && record->ops == &tween_detail::PathOps())
        tween_detail::SetPathLookAhead(record->tweener, lookAhead);
    return *this;
}

}  // namespace engine
