// The reveal sequence of one play on the board.
#include <string>

#include "core/AudioManager.h"
#include "core/TextFormat.h"
#include "engine/json/JsonRecord.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "online/controller/OnlineGameController.h"
#include "online/PlayRecord.h"
#include "ui/effects/ChildLookup.h"
#include "ui/board/MarkerGroupView.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

namespace mossgrove {

using child_lookup::Activate;
using child_lookup::Child;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::WaitForSeconds;
namespace texts = ui_texts;

namespace {

// Plays the reveal of one play as a coroutine. RevealRoutine waits, reads and checks the payload,
// clears the board through Reset, waits again and then builds a card with NewCard. An own result
// shows its level on the card and awaits the effects one after another; the shared path picks the
// card by kind, starts the effect without waiting and soon hides parts X and Y. The UiEffects
// object can be destroyed during a wait, so it is held by Ref and checked again before it is used
// after one.
constexpr SoundId kCardCue = 33;
constexpr SoundId kSecondLevelCue = 47;
constexpr float kStartSeconds = 1.0f;
constexpr float kResetSeconds = 0.3f;
constexpr float kSharedSeconds = 0.2f;
constexpr float kSecondLevelHoldSeconds = 2.0f;

std::string Number(int value) {
    return std::to_string(value);
}

void Cue(SoundId cue) {
    // Without an AudioManager the reveal goes on silently.
    if (AudioManager* sound = AudioManager::Instance()) sound->PlaySound(cue);
}

void Deactivate(GameObject* object) {
    if (object) object->SetActive(false);
}

// Reads the play under `key`; false (the caller logs) when it is absent, not an object or does not read
// cleanly, so a bad payload changes nothing.
bool ReadPlay(const engine::Json& data, std::string_view key, PlayRecord& play) {
    auto found = data.find(key);
    if (found == data.end() || !found->is_object()) return false;
    return engine::FromJson(*found, play).ok();
}

// A reveal card and the parts the states reach for.
struct Card {
    Ref<GameObject> object;
    // The raw pointers here are used only between NewCard and the next wait. partX and partY are
    // Refs because CloseCard reads them after a wait, when the card may be gone.
    GameObject* levels = nullptr;
    GameObject* parts[3] = {};
    GameObject* picture = nullptr;
    engine::Image* image = nullptr;
    Ref<GameObject> partX;
    Ref<GameObject> partY;

    void ShowLevel(int index) const {
        // Levels the template lacks are skipped. Only the upper bound is checked, so index must
        // not be negative.
        if (levels && index < levels->transform()->childCount())
            levels->transform()->GetChild(index)->gameObject()->SetActive(true);
    }
    int levelCount() const { return levels ? levels->transform()->childCount() : 0; }
};

// A new reveal card as the first child of revealParent, held in revealInstance; the one before it goes.
// False after one error when the template is missing or the card has no picture image; a card that cannot
// be dressed is removed, so only dressed cards stay.
bool NewCard(UiEffects& effects, std::string_view pictureChild, Card& card) {
    // Goes before the template check, so the old card is removed even when no new one can be made.
    if (effects.revealInstance) engine::Object::Destroy(effects.revealInstance.Get());
    if (!effects.revealTemplate || !effects.revealParent) {
        engine::Log::Error(texts::kRevealNoTemplate, &effects);
        return false;
    }
    GameObject* object = engine::Instantiate(effects.revealTemplate.Get(), effects.revealParent->transform());
    object->transform()->SetAsFirstSibling();
    // A clone takes over the template's active state, so it is switched on here in case the
    // template is kept inactive.
    object->SetActive(true);
    effects.revealInstance = object;
    card.object = object;
    card.levels = Child(object, texts::kRevealLevelsChild);
    for (int i = 0; i < 3; ++i) card.parts[i] = Child(object, texts::kRevealPartChildren[i]);
    card.partX = Child(object, texts::kRevealPartXChild);
    card.partY = Child(object, texts::kRevealPartYChild);
    card.picture = Child(object, pictureChild);
    card.image = card.picture ? card.picture->GetComponent<engine::Image>() : nullptr;
    if (card.image) return true;
    engine::Log::Error(texts::kRevealNoPicture, &effects);
    // Hidden first, so the card does not show if its destruction waits for the end of the frame.
    object->SetActive(false);
    engine::Object::Destroy(object);
    effects.revealInstance = nullptr;
    return false;
}

void ShowPicture(const Card& card, engine::Sprite* sprite) {
    // Needs a card for which NewCard returned true; picture and image are not checked here.
    card.picture->SetActive(true);
    card.image->SetSprite(sprite);
}

void HideMarkers(GameObject* holder) {
    Deactivate(Child(holder, texts::kTrackedMarkerChild));
    Deactivate(Child(holder, texts::kChildMarkerChild));
}

Transform* CenterAnchor(const UiEffects& effects) {
    const OnlineGameController* controller = effects.onlineController.Get();
    return controller && controller->centerAnchor ? controller->centerAnchor->transform() : nullptr;
}

engine::Routine AnchorEffect(const UiEffects& effects, const Ref<GameObject>& anchor) {
    return UiEffects::CreateEffectRoutine(anchor ? anchor->transform() : nullptr,
                                          effects.anchorEffectPrefab.Get(), {});
}

// Hides part X and part Y of the card, which the sequence then forgets.
void CloseCard(Card& card) {
    Deactivate(card.partX.Get());
    Deactivate(card.partY.Get());
    card.partX = nullptr;
    card.partY = nullptr;
}

// Clears the last presentation; false after one error when the board's holder is missing.
bool Reset(UiEffects& effects) {
    OnlineGameController* controller = effects.onlineController.Get();
    if (!controller) {
        engine::Log::Error(texts::kRevealNoController, &effects);
        return false;
    }
    // This and the steps down to the markers come before the holder check, so they have taken
    // effect even when Reset then returns false.
    Deactivate(controller->resultObject.Get());
    effects.RestoreTransformState();
    effects.DestroySpawnedPieces();
    if (MarkerGroupView* markers = MarkerGroupView::Instance()) Deactivate(markers->container.Get());
    GameObject* holder = Child(controller->boardObject.Get(), texts::kBoardHolderChild);
    if (!holder) {
        engine::Log::Error(texts::kRevealNoHolder, &effects);
        return false;
    }
    // Switches off the holder's direct children; the holder itself stays as it is.
    for (Transform* child : holder->transform()->children()) child->gameObject()->SetActive(false);
    return true;
}

// Both parameters are taken by value, so they live in the coroutine's frame and stay valid after
// the caller has returned.
engine::Routine RevealRoutine(Ref<UiEffects> self, engine::Json data) {
    co_await WaitForSeconds{kStartSeconds};
    if (!self) co_return;

    // Read everything before anything changes.
    const bool flag = engine::GetBool(data, texts::kRevealFlagKey, false);
    const std::string kind = engine::GetString(data, texts::kRevealKindKey);
    if (kind.empty()) {
        engine::Log::Warning(texts::kRevealNoKind, self.Get());
        co_return;
    }
    PlayRecord a, b, c;
    // Plays A and B are required, and the first one that does not read is logged and ends the
    // reveal.
    for (auto [key, play] : {std::pair{texts::kRevealPlayAKey, &a}, std::pair{texts::kRevealPlayBKey, &b}}) {
        if (!ReadPlay(data, key, *play)) {
            engine::Log::Error(FormatText(texts::kRevealBadPlay, {key}), self.Get());
            co_return;
        }
    }
    // Zero stands for no seat, and the comparisons below need one.
    if (a.optionalSeat == 0) {
        engine::Log::Error(texts::kRevealNoSeat, self.Get());
        co_return;
    }
    // A missing play C or an unset flag ends the reveal without a log entry. Nothing has been
    // changed up to here.
    if (!ReadPlay(data, texts::kRevealPlayCKey, c) || !flag) co_return;
    // Seats 2 in A and 3 in B make an own result; 2 in both leads to the shared path. An own
    // result goes on only with the own kind.
    const bool ownResult = a.optionalSeat != b.otherSeat;
    if (ownResult && kind != texts::kPlayKindOwn) co_return;

    if (!Reset(*self)) co_return;
    co_await WaitForSeconds{kResetSeconds};
    if (!self) co_return;

    // Valid until the next wait; after one, self has to be checked and used again.
    UiEffects& effects = *self;
    Deactivate(effects.revealHideOnStart.Get());
    Transform* shakeParent = effects.revealParent ? effects.revealParent->transform() : nullptr;
    Card card;

    if (kind == texts::kPlayKindOwn && ownResult) {
        if (!NewCard(effects, texts::kRevealPictureChild, card)) co_return;
        ShowPicture(card, child_lookup::SpriteAt(FormatText(texts::kSeatSpritePath, {Number(a.seat)})));
        Cue(kCardCue);
        // Held by Ref because it is read only after the centre effect has been awaited.
        Ref<GameObject> anchor;
        // The card shows 4 - level levels: three for level 1, two for level 2, one for level 3.
        // The anchor number equals that count.
        switch (a.level) {
            case 1:
                for (int i = 0; i < 3; ++i) card.ShowLevel(i);
                Deactivate(card.parts[0]);
                Activate(card.parts[1]);
                Activate(card.parts[2]);
                anchor = effects.effectAnchor3;
                break;
            case 2:
                card.ShowLevel(0);
                card.ShowLevel(1);
                Deactivate(card.parts[0]);
                Activate(card.parts[1]);
                anchor = effects.effectAnchor2;
                break;
            case 3:
                card.ShowLevel(0);
                Activate(card.parts[0]);
                anchor = effects.effectAnchor1;
                break;
            default:
                co_return;
        }
        const int level = a.level;
        // Passes one less than the level, so level 2 gives 1; the shared path passes the level
        // unchanged.
        effects.ShowTierLevelParts(a.seat, level - 1, false);
        // Not awaited, so the shake runs beside the centre effect, while the anchor effect starts
        // only after that one has ended.
        UiEffects::BuildShakeSequence(shakeParent);
        co_await UiEffects::CreateEffectRoutine(CenterAnchor(effects), effects.centerEffectPrefab.Get(), {});
        if (!self) co_return;
        co_await AnchorEffect(*self, anchor);
        // Only level 2 goes on to the second cue and its hold, which keeps the routine running 2 s
        // longer.
        if (!self || level != 2) co_return;
        Cue(kSecondLevelCue);
        co_await WaitForSeconds{kSecondLevelHoldSeconds};
        co_return;
    }

    // A and B already agree at this point, so this asks that C names the same seat too.
    if (c.optionalSeat != b.otherSeat) co_return;
    if (kind == texts::kPlayKindOwn) {
        if (!NewCard(effects, texts::kRevealPictureChild, card)) co_return;
        ShowPicture(card, child_lookup::SpriteAt(FormatText(texts::kSeatSpritePath, {Number(a.seat)})));
        Activate(card.partX.Get());
        Activate(card.partY.Get());
        Cue(kCardCue);
        // Shows one level fewer than an own result: two for level 1, one for level 2, none for
        // level 3. Another level ends the reveal before the shake and the effect.
        if (a.level == 1) {
            if (card.levelCount() > 1) {
                card.ShowLevel(0);
                card.ShowLevel(1);
            }
            Activate(card.parts[1]);
        } else if (a.level == 2) {
            card.ShowLevel(0);
            Activate(card.parts[0]);
        } else if (a.level != 3) {
            co_return;
        }
        effects.ShowTierLevelParts(a.seat, a.level, false);
    } else if (kind == texts::kPlayKindOther) {
        if (!NewCard(effects, texts::kRevealPictureChild, card)) co_return;
        // Seats 1, 2 and 3 add up to 6, so two different seats leave the third: 1 and 3 give 2.
        const int left = 6 - a.seat - b.seat;
        ShowPicture(card, child_lookup::SpriteAt(FormatText(texts::kOtherSeatSpritePath, {Number(left)})));
        Activate(card.partX.Get());
        Activate(card.partY.Get());
        Cue(kCardCue);
        // Shows all three levels or, on a card with fewer, none.
        if (card.levelCount() > 2)
            for (int i = 0; i < 3; ++i) card.ShowLevel(i);
        Activate(card.parts[1]);
        Activate(card.parts[2]);
        // Seats outside 1 to 3 name no tier object.
        HideMarkers(effects.TierObject(left));
    } else if (kind == texts::kPlayKindPlaced) {
        if (!NewCard(effects, texts::kRevealPlacedPictureChild, card)) co_return;
        ShowPicture(card, child_lookup::SpriteAt(FormatText(texts::kDetailSpritePath,
                                                            {Number(a.detail.value), Number(a.seat)})));
        Activate(card.partX.Get());
        Activate(card.partY.Get());
        Cue(kCardCue);
        // The key is the pair of B's other seat and A's seat, in that order. Without a match an
        // error is logged, but the shake and the effect below still run.
        auto placed = effects.placedItems.find({b.otherSeat, a.seat});
        if (placed != effects.placedItems.end() && placed->second)
            HideMarkers(placed->second.Get());
        else
            engine::Log::Error(FormatText(texts::kRevealNoPlaced, {Number(b.otherSeat), Number(a.seat)}),
                               &effects);
    } else {
        co_return;
    }
    UiEffects::BuildShakeSequence(shakeParent);
    // Started as its own coroutine, so it can outlast this routine, which needs only 0.2 s more.
    effects.StartCoroutine(
        UiEffects::CreateEffectRoutine(CenterAnchor(effects), effects.centerEffectPrefab.Get(), {}));
    co_await WaitForSeconds{kSharedSeconds};
    // Needs no check of self, as it touches nothing but the Refs in the local card. The card stays
    // on screen; only parts X and Y go.
    CloseCard(card);
}

}  // namespace

engine::Routine UiEffects::CreateRevealSequenceRoutine(engine::Json play) {
    // The payload is moved into the routine, which then owns it for the whole sequence.
    return RevealRoutine(Ref<UiEffects>(this), std::move(play));
}

}  // namespace mossgrove
