#pragma once
// The tween kit's state in one runtime: a pool of tween records stepped in the frame's tween phase.
//
// Records live in fixed chunks (stable addresses, reused through a free list), so making a tween allocates
// nothing once the pool has grown, and a record stays valid while code runs inside one of its callbacks.
// Handles name a record by slot and generation; a released record's generation changes, so old handles read
// as dead. Releases wait until no tween code is running (busy_), which makes killing from callbacks safe.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenerOps.h"

namespace engine::tween_detail {

enum TweenFlag : std::uint16_t {
    kCaptured = 1 << 0,  // start value read (or set by From)
    kStarted = 1 << 1,   // delay over, OnStart ran
    kComplete = 1 << 2,
    kKilled = 1 << 3,
    kPaused = 1 << 4,
    kNested = 1 << 5,  // driven by a sequence
    kUnscaled = 1 << 6,
    kRelative = 1 << 7,
    kSnapping = 1 << 8,
    kAutoKill = 1 << 9,
    kHasTarget = 1 << 10,
    kFrom = 1 << 11,
    // Mirrors of other fields, so the frame loop tells a plain mid-way tween by one test of the flags.
    kLooping = 1 << 12,    // loops != 1
    kHasUpdate = 1 << 13,  // an OnUpdate callback is set
    kNoApply = 1 << 14,    // a sequence or a delayed call: no value to set
    kElastic = 1 << 15,    // an elastic ease (its period depends on the duration)
};

enum class TweenKind : std::uint8_t { Tweener, Sequence };

struct TweenCallbacks {
    std::function<void()> onStart, onUpdate, onComplete, onKill;
    std::uint32_t version = 0;  // counts settings, so a callback that replaced itself is not put back
};
using CallbackSlot = std::function<void()> TweenCallbacks::*;

inline constexpr std::uint32_t kNoTween = 0xFFFFFFFFu;

struct SequenceItem {
    float start = 0;
    float length = 0;
    float last = -1;                 // the item's time last applied; -1: not reached yet
    std::uint32_t slot = kNoTween;   // the nested tween, or kNoTween for a callback
    std::function<void()> callback;  // a callback item's call
};

struct SequenceData {
    std::vector<SequenceItem> items;
    float lastTime = -1;  // timeline time last applied; -1: before the start
    int lastLoop = 0;
    float lastAddedStart = 0;  // where Join places the next tween
};

// The fields of a record that the frame loop does not read on its way past a playing tweener without a
// target.
struct TweenCold {
    Ref<Object> target;
    std::int32_t loops;  // -1: endless
    std::int32_t completedLoops;
    float delay;
    float period;
    std::uint32_t slot;  // the record's own slot
    LoopType loopType;
};
static_assert(sizeof(TweenCold) == 32);

// The part of a tween record the frame loop reads: its control and its values, 96 bytes (three records to two
// cache lines). The rest sits apart (cold()), in the same pool chunk.
struct alignas(32) TweenRecord {
    std::uint32_t generation;  // 0: free
    std::uint16_t flags;
    TweenKind kind;
    Ease ease;
    float position;  // seconds into the current loop; negative while the delay runs
    float duration;
    float overshoot;
    std::uint32_t callbacks;  // index + 1 into the callback pool; 0: none
    const TweenerOps* ops;    // tweeners; null for delayed calls
    union {
        TweenerData tweener;
        SequenceData* sequence;
    };

    bool Has(std::uint16_t flag) const { return (flags & flag) != 0; }
    inline TweenCold& cold();
    const TweenCold& cold() const { return const_cast<TweenRecord*>(this)->cold(); }
};
static_assert(sizeof(TweenRecord) == 96);

inline constexpr std::uint32_t kChunkBits = 10;
inline constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
inline constexpr std::uint32_t kChunkMask = kChunkSize - 1;

// A chunk of the pool: the hot parts of 1024 records, then their cold parts. Chunks are aligned to their
// size, so a record finds its chunk, and its cold part, from its own address.
struct alignas(kChunkSize * 128) TweenChunk {
    TweenRecord hot[kChunkSize];
    TweenCold cold[kChunkSize];
};
static_assert(sizeof(TweenChunk) == kChunkSize * 128);

TweenCold& TweenRecord::cold() {
    const auto address = reinterpret_cast<std::uintptr_t>(this);
    auto* chunk = reinterpret_cast<TweenChunk*>(address & ~(std::uintptr_t{sizeof(TweenChunk)} - 1));
    return chunk->cold[static_cast<std::size_t>(this - chunk->hot)];
}

class TweenService final : public RuntimeService {
public:
    TweenService();
    ~TweenService() override;
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;

    // The current runtime's kit, made on first use.
    static TweenService& Get();
    // The kit if one exists (handles use this: no runtime or no kit means no live tween).
    static TweenService* Find() { return current_; }

    void AfterUpdate() override;

    std::uint32_t Create(TweenKind kind, Object* target, float duration);
    TweenRecord& At(std::uint32_t slot) { return chunks_[slot >> kChunkBits]->hot[slot & kChunkMask]; }
    // The live-or-killed record a handle names, or null once it was released.
    TweenRecord* Resolve(std::uint32_t slot, std::uint32_t generation);
    TweenCallbacks& CallbacksOf(TweenRecord& record);
    void SetEase(TweenRecord& record, Ease ease, float overshoot, float period);

    void Kill(TweenRecord& record, bool complete);
    void Complete(TweenRecord& record, bool withCallbacks);
    void Restart(TweenRecord& record, bool includeDelay);
    void From(TweenRecord& record, bool relative);

    // Sequence building; a sequence that has started or is nested refuses items with a warning.
    enum class Place { Append, Join, Insert };
    void AddTween(TweenRecord& sequence, Place place, float at, const TweenBase& tween);
    void AddInterval(TweenRecord& sequence, bool append, float at, float seconds);
    void AddCallback(TweenRecord& sequence, bool append, float at, std::function<void()> callback);

    int KillTarget(Object* target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(Object* target);
    int CountActive(bool playingOnly);

    Ease defaultEase = Ease::OutQuad;
    float defaultOvershoot = kDefaultOvershoot;
    float defaultPeriod = 0.0f;

private:
    struct ActiveEntry {  // 8 bytes: the frame loop reads one per tween
        std::uint32_t slot;
        std::uint32_t generation;
    };
    // What a step works for: the top-level tween, whether it may still go on, whether nested callbacks run.
    struct Context {
        TweenRecord* root;
        std::uint32_t generation;
        bool callbacks;
        bool Aborted() const { return root->generation != generation || root->Has(kKilled); }
    };

    bool LiveTarget(TweenRecord& record, Object*& target);
    void Step(TweenRecord& record, float dt);
    bool Begin(TweenRecord& record, Object* target, const Context& context, bool fireStart);
    void Capture(TweenRecord& record, Object* target);
    bool Advance(TweenRecord& record, float position);
    void Evaluate(TweenRecord& record, Object* target, Context& context);
    void EvaluateSequence(TweenRecord& record, int loopIndex, Context& context);
    void SequenceGoto(TweenRecord& record, float time, Context& context);
    void SequenceRewind(TweenRecord& record, Context& context);
    void ItemGoto(SequenceItem& item, float time, Context& context);
    void Finish(TweenRecord& record, const Context& context);
    void Fire(TweenRecord& record, CallbackSlot which);
    void FireKill(TweenRecord& record);
    void KillNow(TweenRecord& record);
    void Drop(TweenRecord& record);
    void MarkKilled(TweenRecord& record);
    bool Animates(TweenRecord& record, std::uint64_t targetKey);
    int KillWhere(std::uint64_t targetKey, bool complete);  // key 0: every tween
    // Calls visit(record) for each live top-level tween in creation order, until it returns false.
    template <typename Visit>
    void ForEachRoot(Visit&& visit);
    TweenRecord* LockedSequence(TweenRecord& sequence);
    void Release(std::uint32_t slot);
    void FlushReleases();
    void ReleaseInOrder();

    std::vector<std::unique_ptr<TweenChunk>> chunks_;
    std::uint32_t used_ = 0;  // slots ever handed out
    std::vector<std::uint32_t> free_;
    std::vector<ActiveEntry> active_;  // top-level tweens in creation order (stale entries dropped lazily)
    std::deque<TweenCallbacks> callbackPool_;
    std::vector<std::uint32_t> freeCallbacks_;
    std::vector<std::uint32_t> pendingRelease_;
    int busy_ = 0;

    static TweenService* current_;
};

}  // namespace engine::tween_detail
