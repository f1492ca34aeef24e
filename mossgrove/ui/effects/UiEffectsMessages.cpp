// The UI-effects service's routines for plays and messages: the marker bursts, the reward flights to a
// counter or a label, the chat rows and the speech bubbles.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "core/AudioManager.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/math/Mathf.h"
#include "engine/media/Sprite.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "ui/sprites/SpriteSequencePlayer.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;
using engine::Ease;
using engine::GameObject;
using engine::Ref;
using engine::Routine;
using engine::Transform;
using engine::Vector3;

namespace {

// Runs the coroutines for marker bursts, reward flights, chat rows and speech bubbles. Each Create
// method wraps the service in a Ref and passes its arguments to one routine here, which checks the
// parts it needs and ends early when one is missing. The Refs let code that runs after a wait or a
// tween notice that an object has gone. Text from other players is cut to a cap and shown with
// rich text off. Bubble routines share a show count in the service, so an older one does not close
// a bubble that a newer message has refilled.
constexpr int kBurstCue1 = 37;
constexpr int kBurstCue2 = 38;
constexpr float kBurstGap = 0.3f;
constexpr float kShrinkTime = 0.3f;
constexpr int kBatchSize = 60;
constexpr float kFlightSpread = 15.0f;
constexpr float kFlightStartScale = 1.2f;
constexpr int kLandCue = 62;
constexpr float kLabelPunch = 1.3f;
constexpr float kLabelPunchHalf = 0.2f;
constexpr int kBubbleArrivalCue = 58;
constexpr int kBubbleShownCue = 57;
constexpr float kBubblePop = 0.3f;
constexpr float kBubbleSeconds = 3.0f;

// Silent when there is no AudioManager.
void Cue(int cue, bool oneShot = false) {
    AudioManager* sound = AudioManager::Instance();
    if (!sound) return;
    if (oneShot)
        sound->PlayOneShot(cue);
    else
        sound->PlaySound(cue);
}

// Gives null for a null parent, so calls can be nested to walk down two levels, as ChatRowRoutine
// does.
GameObject* DirectChild(GameObject* parent, std::string_view name) {
    Transform* found = parent ? parent->transform()->Find(name) : nullptr;
    return found ? found->gameObject() : nullptr;
}

// Three decimals, so 1.5 becomes "1.500". A number too long for the buffer gives an empty string.
std::string Seconds(double value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

// Peer text cut to the cap, never inside a UTF-8 sequence.
std::string CapPeerText(std::string_view text) {
    // The cap counts bytes, not characters.
    if (text.size() <= texts::kChatTextCap) return std::string(text);
    // text[end] is the first byte to drop. If it continues a character, the cut moves back to that
    // character's lead byte, which is dropped too. With a cap of 4, "abc" plus a two-byte letter
    // has its continuation byte at index 4, so end becomes 3 and "abc" remains. The size check
    // above keeps the index in range.
    std::size_t end = texts::kChatTextCap;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) --end;
    return std::string(text.substr(0, end));
}

void ShowPeerText(engine::TextMeshProUGUI* label, std::string text) {
    // With rich text off, tags in the message appear as plain characters and cannot restyle the
    // label.
    label->SetRichText(false);
    label->SetText(std::move(text));
}

// Grows the label and settles it back at scale one, each half over `half` seconds.
void Punch(engine::TextMeshProUGUI* label, float scale, float half, bool unscaled) {
    Transform* t = label->transform();
    // A punch that starts during an earlier one replaces it. It grows from whatever scale the
    // label has then and still ends at one, because the second half has a fixed target.
    engine::DOTween::Kill(t);
    engine::DOTween::Sequence()
        .Append(engine::DOScale(t, scale, half).SetEase(Ease::OutQuad))
        .Append(engine::DOScale(t, 1.0f, half).SetEase(Ease::InQuad))
        .SetUpdate(unscaled);
}

// The caller must destroy the item. A prefab without an Image still flies, just without the icon.
GameObject* SpawnFlyItem(GameObject* prefab, Vector3 at, Transform* parent, engine::Sprite* icon,
                         float scale) {
    GameObject* item = engine::Instantiate(prefab, at, engine::Quaternion::identity(), parent);
    if (auto* image = item->GetComponent<engine::Image>()) image->SetSprite(icon);
    item->transform()->SetLocalScale(Vector3::one() * scale);
    return item;
}

// The room player in that seat, first in list order; null (with a warning) when there is none.
const RoomPlayerEntry* FindRoomPlayer(UiEffects& owner, int seat) {
    // The result points into the controller's own list, so it must not be kept across a wait,
    // during which the list may change. Both callers are done with it before any co_await.
    if (OnlineGameController* controller = owner.onlineController.Get())
        for (const RoomPlayerEntry& player : controller->roomPlayers)
            if (player.seat == seat) return &player;
    engine::Log::Warning(FormatText(texts::kChatNoPlayer, {std::to_string(seat)}), &owner);
    return nullptr;
}

// Finds the object to mark, then plays two bursts on it. The own kind goes from entry number to
// tier to tier object; the placed kind looks up the pair of entry and kind numbers. Any other kind
// finds no target and ends with the warning.
Routine MarkerRoutine(Ref<UiEffects> owner, int kindNumber, int entryNumber, std::string kind) {
    Ref<GameObject> target;
    if (kind == texts::kPlayKindOwn) {
        const auto tier = owner->idTiers.find(entryNumber);
        if (tier != owner->idTiers.end() && owner->TierObject(tier->second)) {
            target = owner->TierObject(tier->second);
            engine::Log::Info(
                FormatText(texts::kMarkerOnTier, {std::to_string(tier->second), std::to_string(entryNumber)}),
                owner.Get());
        }
    } else if (kind == texts::kPlayKindPlaced) {
        const auto item = owner->placedItems.find({entryNumber, kindNumber});
        if (item != owner->placedItems.end() && item->second) {
            target = item->second;
            engine::Log::Info(
                FormatText(texts::kMarkerOnItem, {std::to_string(kindNumber), std::to_string(entryNumber)}),
                owner.Get());
        }
    }
    if (!target) {
        engine::Log::Warning(FormatText(texts::kMarkerNoTarget,
                                        {kind, std::to_string(entryNumber), std::to_string(kindNumber)}),
                             owner.Get());
        co_return;
    }
    Cue(kBurstCue1);
    Cue(kBurstCue2);
    // Builds one burst: the player on the `animation` child runs, and its callback shows the
    // `marker` child. The callback holds a Ref, so a marker destroyed meanwhile is skipped.
    auto burst = [&target](std::string_view animation, std::string_view marker) {
        GameObject* child = DirectChild(target.Get(), animation);
        Ref<SpriteSequencePlayer> player(child ? child->GetComponent<SpriteSequencePlayer>() : nullptr);
        Ref<GameObject> shown(DirectChild(target.Get(), marker));
        return SpriteSequencePlayer::PlayAndWait(
            player,
            [shown] {
                if (shown) shown->SetActive(true);
            },
            false);
    };
    // The first burst is started but not awaited, so the second begins 0.3 seconds later even if
    // the first is still playing. The routine itself ends with the second.
    owner->StartCoroutine(burst(texts::kMarkerAnimationChild1, texts::kTrackedMarkerChild));
    co_await engine::WaitForSeconds{kBurstGap};
    // The target may have been destroyed during the gap, and the next burst reads it again.
    if (!target) co_return;
    co_await burst(texts::kMarkerAnimationChild2, texts::kChildMarkerChild);
}

Routine TimedFlightRoutine(Ref<UiEffects> owner, std::string counterKey, Ref<engine::Sprite> icon,
                           Ref<Transform> from, Ref<Transform> to, int count, Ref<Transform> parent,
                           float duration) {
    if (count < 1) co_return;
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    engine::Log::Info(
        FormatText(texts::kFlightStart, {Seconds(start), std::to_string(count), Seconds(duration)}),
        owner.Get());
    if (!owner->flyItemPrefab || !from || !to) {
        engine::Log::Warning(texts::kFlightNoPrefab, owner.Get());
        co_return;
    }
    // Only this key changes a counter on landing; with any other key the items just fly. Without a
    // controller they fly too, but nothing is added.
    const bool counts = counterKey == texts::kBalanceCounterKey;
    if (counts && !owner->onlineController)
        engine::Log::Warning(FormatText(texts::kFlightNoController, {counterKey}), owner.Get());

    const float finalWait = kShrinkTime + 0.05f;
    // Splits the duration into launches, flight and shrinking. For 2 seconds and 11 items, the
    // flight is 1.2 capped to 0.7, the spread is 2 - 0.7 - 0.35 = 0.95, and the interval is 0.095.
    // The last item then leaves at about 0.95, lands at 1.65 and has shrunk by 1.95.
    const float flight = engine::Mathf::Clamp(duration * 0.6f, 0.05f, 0.7f);
    // A short duration leaves no room to spread: 0.5 seconds gives a flight of 0.3 and a negative
    // rest, which becomes 0. The inner max keeps the limits in order for a negative duration.
    const float spread = engine::Mathf::Clamp(duration - flight - finalWait, 0.0f, std::max(0.0f, duration));
    // The count test avoids dividing by zero for a single item; the lower bound keeps the wait
    // above zero.
    const float interval = std::max(count > 1 ? spread / static_cast<float>(count - 1) : 0.0f, 0.001f);
    int batch = 0;
    for (int i = 0; i < count; ++i) {
        // Checked again on every pass, because anything may have been destroyed during the waits.
        // Items already launched finish through their own tweens.
        if (!owner || !owner->flyItemPrefab || !from || !to) co_return;
        GameObject* item = SpawnFlyItem(owner->flyItemPrefab.Get(), from->position(), parent.Get(),
                                        icon.Get(), kFlightStartScale);
        Transform* moving = item->transform();
        // Shifts each start by up to 15 units in x and y, so the items do not fly as one stack.
        moving->SetPosition(moving->position() + Vector3(engine::Random::Range(-kFlightSpread, kFlightSpread),
                                                         engine::Random::Range(-kFlightSpread, kFlightSpread),
                                                         0));
        Ref<Transform> landed(moving);
        // The destination is read at launch, so an item does not follow a target that moves later.
        // Unscaled time keeps it flying while the time scale is 0.
        engine::DOMove(moving, to->position(), flight)
            .SetEase(Ease::InOutQuad)
            .SetUpdate(true)
            .OnComplete([owner, landed, counterKey, counts] {
                // An item destroyed in flight is not counted.
                if (!landed) return;
                engine::DOScale(landed.Get(), 0.0f, kShrinkTime).SetUpdate(true).OnComplete([landed] {
                    if (landed) engine::Object::Destroy(landed->gameObject());
                });
                if (!counts || !owner || !owner->onlineController) return;
                // The player store's counter is the truth; without a profile the label's number stands in.
                engine::TextMeshProUGUI* label = owner->balanceLabel.Get();
                int local = label ? OnlineGameController::ParseCounterText(label->text()) : 0;
                // `stored` may refer to `local`, so both must stay in this callback and the
                // reference must not be kept.
                int& stored = OnlineGameController::CounterValue(counterKey, local);
                owner->onlineController->AddToCounter(counterKey, stored, 1);
                if (label) {
                    // Written from the stored value after the add, so the label follows the
                    // counter and not its own earlier text.
                    label->SetText(std::to_string(stored));
                    Punch(label, owner->punchScale, owner->punchDuration, true);
                }
            });
        // After 60 launches the routine gives up one more frame on top of the interval.
        if (++batch >= kBatchSize) {
            batch = 0;
            co_await engine::NextFrame{};
        }
        // Real time matches the unscaled tweens, so launches and flights keep the same pace.
        co_await engine::WaitForSecondsRealtime{interval};
    }
    co_await engine::WaitForSecondsRealtime{finalWait + 0.01f};
    const double end = engine::Time::realtimeSinceStartupAsDouble();
    engine::Log::Info(FormatText(texts::kFlightEnd, {Seconds(end), Seconds(end - start), Seconds(duration)}),
                      owner.Get());
}

// The whole text as a decimal int, or nothing.
std::optional<long long> ParseWhole(std::string_view text) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: from_chars reads "12k" as 12 and stops at the k, which only the end
    // test catches, while empty text gives an error.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// One item carries the whole amount to the target, and the number in the label is raised after it
// arrives. Unlike the timed flight, it runs on scaled time.
Routine SingleFlightRoutine(Ref<UiEffects> owner, Ref<engine::Sprite> icon, Ref<Transform> target, int amount,
                            Ref<engine::TextMeshProUGUI> label, Ref<engine::RectTransform> parent,
                            float duration, float startScale, float endScale) {
    if (amount < 1) co_return;
    if (!owner->flyItemPrefab || !parent || !target) {
        engine::Log::Warning(texts::kFlightNoPrefab, owner.Get());
        co_return;
    }
    GameObject* item =
        SpawnFlyItem(owner->flyItemPrefab.Get(), parent->position(), parent.Get(), icon.Get(), startScale);
    Ref<GameObject> flying(item);
    engine::Sequence flight =
        engine::DOTween::Sequence()
            .Join(engine::DOMove(item->transform(), target->position(), duration).SetEase(Ease::InOutQuad))
            .Join(engine::DOScale(item->transform(), endScale, duration).SetEase(Ease::InOutQuad));
    co_await flight.WaitForCompletion();
    // The item may have been destroyed during the flight; the cue and the label update go ahead
    // all the same.
    if (flying) engine::Object::Destroy(flying.Get());
    Cue(kLandCue, true);
    if (!label) co_return;
    const std::optional<long long> shown = ParseWhole(label->text());
    // Text that is not a plain whole number, such as "1,200", stays as it is.
    if (!shown) co_return;
    // Adding in long long avoids int overflow, and the result is capped: 2147483600 plus 100 shows
    // 2147483647.
    const long long sum = std::min<long long>(*shown + amount, std::numeric_limits<int>::max());
    label->SetText(std::to_string(sum));
    Punch(label.Get(), kLabelPunch, kLabelPunchHalf, false);
}

Routine ChatRowRoutine(Ref<UiEffects> owner, ChatMessageRecord record) {
    if (record.seat == 0) {
        engine::Log::Error(texts::kChatNoSeat, owner.Get());
        co_return;
    }
    engine::Log::Info(FormatText(texts::kChatRow, {std::to_string(record.seat)}), owner.Get());
    const RoomPlayerEntry* player = FindRoomPlayer(*owner, record.seat);
    // A player who is not found has already been logged; one with hidden messages ends the routine
    // silently.
    if (!player || player->hideMessages) co_return;
    if (!owner->messageRowPrefab || !owner->messageContainer) {
        engine::Log::Warning(texts::kChatNoRowParts, owner.Get());
        co_return;
    }
    GameObject* row =
        engine::Instantiate(owner->messageRowPrefab.Get(), owner->messageContainer->transform());
    // A row without the name or body child is still shown, with that text left as the prefab has
    // it.
    if (GameObject* name = DirectChild(row, texts::kChatNameChild))
        if (auto* text = name->GetComponent<engine::TextMeshProUGUI>()) {
            text->SetColor(ThemeCatalog::GetColorByKind(record.seat));
            ShowPeerText(text, CapPeerText(record.sender.name));
        }
    // The message is cut before its tokens are replaced, so the cap limits what was received, not
    // the length of the final text.
    if (GameObject* body = DirectChild(DirectChild(row, texts::kChatBodyChild), texts::kChatBodyTextChild))
        if (auto* text = body->GetComponent<engine::TextMeshProUGUI>())
            ShowPeerText(text, ThemeCatalog::ReplaceFixedTokens(CapPeerText(record.message)));
}

Routine BubbleRoutine(Ref<UiEffects> owner, ChatMessageRecord record) {
    if (record.seat == 0) {
        engine::Log::Error(texts::kChatNoSeat, owner.Get());
        co_return;
    }
    const std::string seat = std::to_string(record.seat);
    engine::Log::Info(FormatText(texts::kBubbleShow, {seat}), owner.Get());
    // Comes before the player lookup, so this cue is heard even when the sender's messages are
    // hidden.
    Cue(kBubbleArrivalCue);
    const RoomPlayerEntry* player = FindRoomPlayer(*owner, record.seat);
    if (!player || player->hideMessages) co_return;
    GameObject* bubbleObject = DirectChild(player->entry.Get(), texts::kBubbleChild);
    if (!bubbleObject) {
        engine::Log::Warning(FormatText(texts::kBubbleMissing, {seat}), owner.Get());
        co_return;
    }
    GameObject* textObject = DirectChild(bubbleObject, texts::kBubbleTextChild);
    auto* text = textObject ? textObject->GetComponent<engine::TextMeshProUGUI>() : nullptr;
    if (!text) {
        engine::Log::Warning(FormatText(texts::kBubbleNoText, {seat}), owner.Get());
        co_return;
    }
    ShowPeerText(text, ThemeCatalog::ReplaceFixedTokens(CapPeerText(record.message)));
    // The size depends on the text as shown, after cutting and token replacement, so it is read
    // back from the label.
    text->SetFontSize(ThemeCatalog::MatchesFixedPattern(text->text()) ? texts::kBubbleChoiceSize
                                                                      : texts::kBubbleTextSize);
    bubbleObject->SetActive(true);
    UiEffects::AnimateScale(bubbleObject->transform(), kBubblePop);
    Cue(kBubbleShownCue);

    const int bubbleId = bubbleObject->GetInstanceID();
    // Numbers this showing of the bubble. If a second message arrives within the 3 seconds, the
    // count goes from 1 to 2; the first routine wakes with 1, sees 2 and leaves, and the second
    // closes the bubble.
    const unsigned showing = ++owner->bubbleShows[bubbleId];
    Ref<GameObject> bubble(bubbleObject);
    co_await engine::WaitForSeconds{kBubbleSeconds};
    // A later message refilled the bubble: its own routine closes it after its full time.
    if (!owner || owner->bubbleShows[bubbleId] != showing) co_return;
    // Dropping the entry lets the next message start again from 1. The key is a plain id, so this
    // works even if the bubble has been destroyed.
    owner->bubbleShows.erase(bubbleId);
    if (bubble) UiEffects::AnimateScaleOut(bubble->transform(), kBubblePop, {});
}

}  // namespace

// Plays the two marker bursts. The text is moved into the routine, which outlives this call and so
// must own it.
Routine UiEffects::CreateSoundSequenceRoutine(int kindNumber, int entryNumber, std::string kind) {
    return MarkerRoutine(Ref<UiEffects>(this), kindNumber, entryNumber, std::move(kind));
}

// Sends `count` items one after another; with the balance key, each landing adds one to the
// counter.
Routine UiEffects::CreateTimedRandomRoutine(std::string counterKey, Ref<engine::Sprite> icon,
                                            Ref<Transform> from, Ref<Transform> to, int count,
                                            Ref<Transform> parent, float duration) {
    return TimedFlightRoutine(Ref<UiEffects>(this), std::move(counterKey), icon, from, to, count, parent,
                              duration);
}

Routine UiEffects::CreateSpawnTweenRoutine(Ref<engine::Sprite> icon, Ref<Transform> target, int amount,
                                           Ref<engine::TextMeshProUGUI> label,
                                           Ref<engine::RectTransform> parent, float duration,
                                           float startScale, float endScale) {
    return SingleFlightRoutine(Ref<UiEffects>(this), icon, target, amount, label, parent, duration,
                               startScale, endScale);
}

// Adds one row to the message container for the record.
Routine UiEffects::CreateCloneSequenceRoutine(ChatMessageRecord record) {
    return ChatRowRoutine(Ref<UiEffects>(this), std::move(record));
}

// Shows the record in the sender's speech bubble. The show counts live in this object, so messages
// for one bubble must go through the same service.
Routine UiEffects::CreateTextCycleRoutine(ChatMessageRecord record) {
    return BubbleRoutine(Ref<UiEffects>(this), std::move(record));
}

}  // namespace mossgrove
