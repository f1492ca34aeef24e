/*
 * Implements the sequence-building calls as thin forwards to TweenService. A Sequence is only a
 * handle, so each call first resolves slot and generation to a live record and then returns the
 * handle by value for chaining. If the record is gone, the call does nothing and the chain carries
 * on.
 */
#include "engine/tween/Sequence.h"

#include "tween/TweenService.h"

namespace engine {

using tween_detail::TweenRecord;
using tween_detail::TweenService;

namespace {

TweenRecord* FindSequence(std::uint32_t slot, std::uint32_t generation) {
    TweenService* service = TweenService::Find();
    TweenRecord* record = service ? service->Resolve(slot, generation) : nullptr;
    // A handle that resolves to another kind of tween is treated like a dead one, so the Add calls
    // below receive sequence records only.
    return record && record->kind == tween_detail::TweenKind::Sequence ? record : nullptr;
}

}  // namespace

Sequence Sequence::Append(const TweenBase& tween) {
    if (TweenRecord* record = FindSequence(slot_, generation_))
        TweenService::Get().AddTween(*record, TweenService::Place::Append, 0.0f, tween);
    return *this;
}

Sequence Sequence::Join(const TweenBase& tween) {
    if (TweenRecord* record = FindSequence(slot_, generation_))
        TweenService::Get().AddTween(*record, TweenService::Place::Join, 0.0f, tween);
    return *this;
}

Sequence Sequence::Insert(float atPosition, const TweenBase& tween) {
    if (TweenRecord* record = FindSequence(slot_, generation_))
        TweenService::Get().AddTween(*record, TweenService::Place::Insert, atPosition, tween);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
    if (TweenRecord* record = FindSequence(slot_, generation_))
        TweenService::Get().AddInterval(*record, true, 0.0f, seconds);
    return *this;
}

Sequence Sequence::InsertInterval(float atPosition, float seconds) {
    if (TweenRecord* record = FindSequence(slot_, generation_))
        TweenService::Get().AddInterval(*record, false, atPosition, seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenRecord* record = FindSequence(slot_, generation_))
        TweenService::Get().AddCallback(*record, true, 0.0f, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (TweenRecord* record = FindSequence(slot_, generation_))
        TweenService::Get().AddCallback(*record, false, atPosition, std::move(callback));
    return *this;
}

}  // namespace engine
