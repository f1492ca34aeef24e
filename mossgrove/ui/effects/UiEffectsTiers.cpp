// The tier objects' resting state, their level parts, and the kind marks on items and tier objects.
#include <array>
#include <optional>
#include <string>

#include "core/CoreTexts.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/OnlineTexts.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

namespace mossgrove {

using engine::GameObject;
using engine::Json;
using engine::Transform;

namespace {

// Kind k takes palette colour 10 + k, read at each use; other kinds the engine's yellow.
engine::Color KindColour(int kind) {
    // The index counts from zero: kind 1 reads element 10 and kind 3 reads element 12. The range
    // test keeps other kinds from reaching unrelated palette entries.
    if (kind >= 1 && kind <= 3) return ThemeCatalog::Palette[static_cast<std::size_t>(9 + kind)];
    return engine::Color::yellow();
}

// A null owner and a missing child both give null, so lookups can be chained and tested once at
// the end.
GameObject* ChildObject(GameObject* owner, std::string_view name) {
    if (!owner) return nullptr;
    Transform* child = owner->transform()->Find(name);
    return child ? child->gameObject() : nullptr;
}

std::optional<int> IntMember(const Json& element, std::string_view key) {
    // The membership test comes first so that at() is reached only with a key that is present; an
    // absent key becomes nullopt.
    if (!engine::HasMember(element, key)) return std::nullopt;
    return engine::AsInt(element.at(std::string(key)));
}

std::string Number(int value) {
    return std::to_string(value);
}

}  // namespace

// True means that an Image really received the colour. A null target is warned about, while a
// target without an Image just gives false.
bool UiEffects::SetKindColour(GameObject* target, int kind) {
    if (!target) {
        engine::Log::Warning(ui_texts::kKindColourNoTarget, this);
        return false;
    }
    auto* image = target->GetComponent<engine::Image>();
    if (!image) return false;
    image->SetColor(KindColour(kind));
    return true;
}

// Activates and colours the tracked marker in two places for each id: on the placed item stored
// under the pair of id and kind, and on the tier object that idTiers gives for the id alone.
// Either lookup may fail without affecting the other, and both markers take the colour of the
// `kind` passed in.
void UiEffects::MarkIdsWithKind(int kind, const std::vector<int>& ids) {
    auto mark = [&](GameObject* owner) {
        if (GameObject* marker = ChildObject(owner, ui_texts::kTrackedMarkerChild)) {
            marker->SetActive(true);
            SetKindColour(marker, kind);
        }
    };
    for (int id : ids) {
        if (auto item = placedItems.find({id, kind}); item != placedItems.end()) mark(item->second.Get());
        if (auto tier = idTiers.find(id); tier != idTiers.end()) mark(TierObject(tier->second));
    }
}

// Each element is handled on its own, so one that lacks a usable id or kind is skipped and the
// rest still count. An element with id 5 and kind 2 marks the item stored under (5, 2) in colour
// 2; if idTiers maps 5 to 3, that tier object's marker gets colour 3.
void UiEffects::MarkCellsFromJson(int /*unused*/, std::string_view json) {
    // Server text: a bad document marks nothing and never throws (this runs inside queued actions).
    engine::ParseResult parsed = engine::TryParse(json);
    if (!parsed.ok() || !parsed.value.is_array()) {
        // The parser has no error text when the document is valid JSON but not an array, so that
        // case supplies its own reason.
        const std::string why = parsed.ok() ? std::string(ui_texts::kMarkedCellsNotArray) : parsed.error;
        engine::Log::Warning(FormatText(ui_texts::kMarkedCellsBad, {why}), this);
        return;
    }
    for (const Json& element : parsed.value) {
        const std::optional<int> id = IntMember(element, ui_texts::kMarkedCellId);
        // An id of -1 and a kind of 0 are treated like absent members.
        if (!id || *id == -1) continue;
        const std::optional<int> kind = IntMember(element, ui_texts::kMarkedCellKind);
        if (!kind || *kind == 0) continue;
        if (auto item = placedItems.find({*id, *kind}); item != placedItems.end()) {
            if (GameObject* marker = ChildObject(item->second.Get(), ui_texts::kChildMarkerChild)) {
                marker->SetActive(true);
                SetKindColour(marker, *kind);
            }
        }
        // The tier object is coloured by its tier, not by the element's kind.
        if (auto tier = idTiers.find(*id); tier != idTiers.end()) {
            if (GameObject* marker = ChildObject(TierObject(tier->second), ui_texts::kChildMarkerChild)) {
                marker->SetActive(true);
                SetKindColour(marker, tier->second);
            }
        }
    }
}

// Returns one tier object to rest: it goes to the home position stored for `kindName`, and its
// badge is hidden, recounted and made transparent. A name with no stored position leaves the
// object where it is, but the badge is still cleared.
void UiEffects::ApplyNamedSprite(std::string_view kindName, GameObject* tierObject) {
    if (!tierObject) {
        engine::Log::Warning(FormatText(ui_texts::kTierNoObject, {kindName}), this);
        return;
    }
    if (auto* rect = tierObject->rectTransform()) {
        if (auto home = kindHomePositions.find(kindName); home != kindHomePositions.end()) {
            // A slide still running would carry the object away from home again.
            engine::DOKill(rect);
            rect->SetAnchoredPosition(home->second);
        }
    }
    GameObject* badge = ChildObject(tierObject, ui_texts::kBadgeChild);
    if (!badge) return;
    // Hiding the badge is not enough, since the count text and alpha would survive until it is
    // next activated; both are reset below as well.
    badge->SetActive(false);
    if (GameObject* count = ChildObject(badge, ui_texts::kBadgeCountChild)) {
        if (auto* text = count->GetComponent<engine::TextMeshProUGUI>())
            text->SetText(std::string(ui_texts::kBadgeResetCount));
    }
    if (auto* group = badge->GetComponent<engine::CanvasGroup>()) {
        engine::DOKill(group);  // a fade-in still running would show the cleared badge again
        group->SetAlpha(0);
    }
}

// Pairs each kind name with its own tier object. An unset object costs one warning and does not
// keep the other two from being reset.
void UiEffects::ResetThreeSlotSprites() {
    ApplyNamedSprite(core_texts::kKindName1, tierObject1.Get());
    ApplyNamedSprite(core_texts::kKindName2, tierObject2.Get());
    ApplyNamedSprite(core_texts::kKindName3, tierObject3.Get());
}

// Copies position, scale and rotation from each tier's reference object onto its card, then hides
// the card and its face. The reference is only read, so it has to hold the resting pose.
void UiEffects::RestoreTransformState() {
    ThemeCatalog* catalog = ThemeCatalog::Instance();
    if (!catalog) {
        engine::Log::Warning(ui_texts::kTierNoCatalog, this);
        return;
    }
    for (int tier = 1; tier <= 3; ++tier) {
        GameObject* card = catalog->GetTierObjectA(tier);
        engine::RectTransform* reference = catalog->GetTierObjectB(tier);
        // A tier lacking either object is passed over without a warning, and the loop goes on with
        // the next one.
        if (!card || !reference) continue;
        Transform* pose = card->transform();
        // Stopped before the pose is written, because a tween still running on the card would
        // overwrite the restored values on its next update.
        engine::DOKill(pose);
        if (auto* rect = card->rectTransform()) rect->SetAnchoredPosition(reference->anchoredPosition());
        pose->SetLocalScale(reference->localScale());
        pose->SetLocalRotation(reference->localRotation());
        if (GameObject* face = ChildObject(card, ui_texts::kCardFaceChild)) face->SetActive(false);
        card->SetActive(false);
    }
}

// Shows on one seat's tier object the parts that belong to `level`, and sets both flags from
// `marked`. Seat 0 is accepted and does nothing, while other seats outside 1 to 3 give a warning.
void UiEffects::ShowTierLevelParts(int seat, int level, bool marked) {
    if (seat == 0) return;
    if (seat < 1 || seat > 3) {
        engine::Log::Warning(FormatText(ui_texts::kTierBadSeat, {Number(seat)}), this);
        return;
    }
    GameObject* tierObject = TierObject(seat);
    if (!tierObject) {
        engine::Log::Warning(FormatText(ui_texts::kTierSeatUnset, {Number(seat)}), this);
        return;
    }
    // The same six parts the popup presenter shows by count.
    constexpr std::array<std::string_view, 6> kPartNames = {
        online_texts::kPartsMarkerContainer, online_texts::kPartsPair,  online_texts::kPartsSingleA,
        online_texts::kPartsSingleB,         online_texts::kPartsFlag1, online_texts::kPartsFlag2};
    // All six parts are collected before any is changed, so a missing one leaves the tier object
    // exactly as it was.
    std::array<GameObject*, 6> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        parts[i] = ChildObject(tierObject, kPartNames[i]);
        if (!parts[i]) {
            engine::Log::Warning(FormatText(ui_texts::kTierPartMissing, {Number(seat), kPartNames[i]}), this);
            return;
        }
    }
    // The names are bound by position, so their order must stay the same as in kPartNames.
    auto [steps, pair, singleA, singleB, mark1, mark2] = parts;
    Transform* stepRow = steps->transform();
    // Level 0 uses three steps, the largest number, so this one check covers the GetChild calls
    // for every level.
    if (stepRow->childCount() < 3) {
        engine::Log::Warning(FormatText(ui_texts::kTierPartTooFew, {kPartNames[0], Number(seat)}), this);
        return;
    }
    // Only switches steps on; a step past `count` keeps its current state.
    auto showSteps = [stepRow](int count) {
        for (int i = 0; i < count; ++i) stepRow->GetChild(i)->gameObject()->SetActive(true);
    };
    // The number of steps is 3 - level: level 0 shows three, level 1 two and level 2 one. The pair
    // belongs to level 2 and the singles to the lower levels; a part not named in a case is left
    // as it is.
    switch (level) {
        case 0:
            showSteps(3);
            pair->SetActive(false);
            singleA->SetActive(true);
            singleB->SetActive(true);
            break;
        case 1:
            showSteps(2);
            pair->SetActive(false);
            singleA->SetActive(true);
            break;
        case 2:
            showSteps(1);
            pair->SetActive(true);
            break;
        // An unknown level changes no steps, pair or singles, yet the flags below are still set.
        default:
            break;
    }
    mark1->SetActive(marked);
    mark2->SetActive(marked);
}

}  // namespace mossgrove
