// The result row of one play on the UI-effects service.
#include <string>

#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "online/OnlineTexts.h"
#include "online/PlayRecord.h"
#include "ui/effects/ChildLookup.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

namespace mossgrove {

using child_lookup::Activate;
using child_lookup::Child;
using engine::GameObject;
namespace texts = ui_texts;

namespace {

// Decimal text of a value, for the placeholders of messages and sprite paths.
std::string Number(int value) {
    return std::to_string(value);
}

// The first `count` children of the level group under the card; false after one error when it is missing
// or has fewer children.
bool ShowLevels(GameObject* levels, int count, const engine::Object* context) {
    if (!levels) {
        engine::Log::Error(FormatText(texts::kRowsNoPart, {texts::kRowPartChildren[0]}), context);
        return false;
    }
    // Both checks come before the loop, so a group with too few children is left untouched rather
    // than shown in part. Children past `count` keep the active state they already have.
    engine::Transform* group = levels->transform();
    if (group->childCount() < count) {
        engine::Log::Error(FormatText(texts::kRowsTooFewLevels, {texts::kRowPartChildren[0], Number(count)}),
                           context);
        return false;
    }
    for (int i = 0; i < count; ++i) group->GetChild(i)->gameObject()->SetActive(true);
    return true;
}

// The seat that neither of two distinct seats 1 to 3 is, or 0.
int ThirdSeat(int a, int b) {
    // The range test matters as much as the inequality, because the subtraction below only gives a
    // seat for two different values from 1 to 3.
    if (a < 1 || a > 3 || b < 1 || b > 3 || a == b) return 0;
    // The seats 1, 2 and 3 add up to 6, so seats 1 and 3 leave 6 - 1 - 3 = 2.
    return 6 - a - b;
}

}  // namespace

// Puts one new row under the container, then fills it in one of three ways chosen by `playKind`.
// The row is active before the kind is looked at, so a later early return leaves it on screen with
// whatever was set up to that point.
void UiEffects::BuildRowsFromJson(const PlayRecord& first, const PlayRecord& second,
                                  std::string_view playKind) {
    engine::Log::Info(FormatText(texts::kRowsKind, {playKind}), this);
    ClearChildren();
    if (!rowContainer || !rowPrefab) return engine::Log::Error(texts::kRowsNoPrefab, this);
    rowContainer->SetActive(true);
    GameObject* row = engine::Instantiate(rowPrefab.Get(), rowContainer->transform());
    row->SetActive(true);

    // An absent optional seat never matches, so the flags then stay as the prefab has them. With
    // optionalSeat 2 and otherSeat 2 both flags are activated, whatever the play kind.
    if (second.optionalSeat && *second.optionalSeat == first.otherSeat) {
        Activate(Child(row, online_texts::kPartsFlag1));
        Activate(Child(row, online_texts::kPartsFlag2));
        engine::Log::Info(texts::kRowsMarked, this);
    }

    // Only these two kinds draw on the card. The placed kind uses the detail child instead, so a
    // row without a card is an error just for the first two.
    const bool usesCard = playKind == texts::kPlayKindOwn || playKind == texts::kPlayKindOther;
    GameObject* card = Child(row, texts::kRowCardChild);
    if (usesCard && !card)
        return engine::Log::Error(FormatText(texts::kRowsNoPart, {texts::kRowCardChild}), this);
    GameObject* parts[4] = {};
    for (int i = 0; i < 4; ++i) parts[i] = Child(card, texts::kRowPartChildren[i]);
    auto* cardImage = card ? card->GetComponent<engine::Image>() : nullptr;

    if (playKind == texts::kPlayKindOwn) {
        card->SetActive(true);
        if (cardImage) {
            cardImage->SetSprite(
                child_lookup::SpriteAt(FormatText(texts::kSeatSpritePath, {Number(second.seat)})));
            engine::Log::Info(FormatText(texts::kRowsSeatPicture, {Number(second.seat)}), this);
        }
        // The level picks how many level children appear and which further part goes with them:
        // level 2 shows one child and parts[1], level 1 shows two and parts[2]. Other levels keep
        // only the seat picture and end without the log line.
        if (second.level == 2) {
            if (!ShowLevels(parts[0], 1, this)) return;
            Activate(parts[1]);
        } else if (second.level == 1) {
            if (!ShowLevels(parts[0], 2, this)) return;
            Activate(parts[2]);
        } else {
            return;
        }
        engine::Log::Info(FormatText(texts::kRowsLevelParts, {Number(second.level)}), this);
    } else if (playKind == texts::kPlayKindOther) {
        // The picture is that of the seat not taking part: first seat 1 and second seat 3 show
        // seat 2. Equal or out-of-range seats stop here, before the card is changed.
        const int third = ThirdSeat(first.seat, second.seat);
        if (third == 0)
            return engine::Log::Error(
                FormatText(texts::kRowsNoThirdSeat, {Number(first.seat), Number(second.seat)}), this);
        // Here the picture is required: without an Image the level children and parts are not
        // shown either, while the own kind carries on without it.
        if (!cardImage) return;
        cardImage->SetSprite(child_lookup::SpriteAt(FormatText(texts::kSeatSpritePath, {Number(third)})));
        engine::Log::Info(FormatText(texts::kRowsSeatPicture, {Number(third)}), this);
        if (!ShowLevels(parts[0], 3, this)) return;
        Activate(parts[2]);
        Activate(parts[3]);
        engine::Log::Info(texts::kRowsOtherParts, this);
    } else if (playKind == texts::kPlayKindPlaced) {
        GameObject* detail = Child(row, texts::kRowDetailChild);
        if (!detail)
            return engine::Log::Error(FormatText(texts::kRowsNoPart, {texts::kRowDetailChild}), this);
        detail->SetActive(true);
        engine::Log::Info(texts::kRowsDetailShown, this);
        // The Image is optional; without one the detail object stays visible with no picture
        // chosen for it.
        if (auto* image = detail->GetComponent<engine::Image>()) {
            const std::string value = Number(second.detail.value);
            const std::string seat = Number(second.seat);
            image->SetSprite(child_lookup::SpriteAt(FormatText(texts::kDetailSpritePath, {value, seat})));
            engine::Log::Info(FormatText(texts::kRowsDetailPicture, {value, seat}), this);
        }
    } else {
        engine::Log::Warning(FormatText(texts::kRowsUnknownKind, {playKind}), this);
    }
}

}  // namespace mossgrove
