/*
 * Ties the board to its scene data and starts it. Reflect registers the fields and the methods
 * that can be reached by name, Awake claims the scene's single board and then calls WatchClaims,
 * and the codec at the end saves, loads and copies the elements of the entries list. A new entry
 * part has to be added to Save, Load and Copy alike, under the same key in the first two.
 */
#include "match/ActionBoardView.h"
#include "screens/shop/LowBalancePanel.h"

#include "api/ApiService.h"
#include "core/LoadingOverlay.h"
#include "core/Singleton.h"
#include "engine/serial/TypeRegistry.h"
#include "online/controller/OnlineGameController.h"
#include "ui/panels/ExpandableTab.h"
#include "ui/timers/TimedRevealWidget.h"

namespace mossgrove {

// Registers members under the strings that scene data uses, so a member may be renamed in C++ as
// long as its string stays. The slot methods and buttons cover 1 to 7, 9 and 10; there is no slot
// 8. The running state, purchasing_ and each entry's countdown, is not registered.
void ActionBoardView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    // Entries.
    type.Field("panel", &ActionBoardView::panel)
        .Field("waitingIndicator", &ActionBoardView::waitingIndicator)
        .Field("entries", &ActionBoardView::entries)
        .Field("loadingOverlay", &ActionBoardView::loadingOverlay)
        .Field("slotButton4", &ActionBoardView::slotButton4)
        .Field("slotButton6", &ActionBoardView::slotButton6)
        .Field("slotButton2", &ActionBoardView::slotButton2)
        .Field("slotButton3", &ActionBoardView::slotButton3)
        .Field("slotButton1", &ActionBoardView::slotButton1)
        .Field("slotButton7", &ActionBoardView::slotButton7)
        .Field("slotButton5", &ActionBoardView::slotButton5)
        .Field("slotButton9", &ActionBoardView::slotButton9)
        .Field("slotButton10", &ActionBoardView::slotButton10)
        .Field("controller", &ActionBoardView::controller)
        .Field("api", &ActionBoardView::api)
        .Method("OpenBoard", &ActionBoardView::OpenBoard)
        .Method("CloseBoard", &ActionBoardView::CloseBoard)
        .Method("OpenSlot1", &ActionBoardView::OpenSlot1)
        .Method("OpenSlot2", &ActionBoardView::OpenSlot2)
        .Method("OpenSlot3", &ActionBoardView::OpenSlot3)
        .Method("OpenSlot4", &ActionBoardView::OpenSlot4)
        .Method("OpenSlot5", &ActionBoardView::OpenSlot5)
        .Method("OpenSlot6", &ActionBoardView::OpenSlot6)
        .Method("OpenSlot7", &ActionBoardView::OpenSlot7)
        .Method("OpenSlot9", &ActionBoardView::OpenSlot9)
        .Method("OpenSlot10", &ActionBoardView::OpenSlot10);
    // Bundles.
    type.Field("confirmPanel", &ActionBoardView::confirmPanel)
        .Field("confirmText", &ActionBoardView::confirmText)
        .Field("confirmButton", &ActionBoardView::confirmButton)
        .Field("cancelButton", &ActionBoardView::cancelButton)
        .Field("iconPrefab", &ActionBoardView::iconPrefab)
        .Field("kindSprites", &ActionBoardView::kindSprites)
        .Field("fallbackSprite", &ActionBoardView::fallbackSprite)
        .Field("originSingle", &ActionBoardView::originSingle)
        .Field("originTen", &ActionBoardView::originTen)
        .Field("originHundred", &ActionBoardView::originHundred)
        .Field("flyTarget", &ActionBoardView::flyTarget)
        .Field("kindLabels", &ActionBoardView::kindLabels)
        .Field("balanceLabel", &ActionBoardView::balanceLabel)
        .Field("punchScale", &ActionBoardView::punchScale)
        .Field("punchDuration", &ActionBoardView::punchDuration)
        .Field("iconParent", &ActionBoardView::iconParent)
        .Field("lowBalancePanel", &ActionBoardView::lowBalancePanel);
    // Tab strip.
    type.Field("tabs", &ActionBoardView::tabs);
}

TERNWICK_COMPONENT(ActionBoardView)

ActionBoardView* ActionBoardView::Instance() {
    return Singleton<ActionBoardView>::Get();
}

void ActionBoardView::Awake() {
    // Claim returns false for a board that is not kept, and that board stops here. WatchClaims
    // must stay behind this test, or a second board in the scene would watch claims as well.
    if (!Singleton<ActionBoardView>::Claim(this, WakeRule::SceneKeepFirst)) return;
    WatchClaims();
}

}  // namespace mossgrove

// ---- Scene file codec of the entries ----

namespace engine {

namespace {

// Loads one optional part. A missing key leaves the field as it was, so a scene file can list just
// the parts an entry has. The contains test comes first so that in[name] is evaluated only for a
// member that exists. A key that is present, whatever its value, goes to the Ref codec.
template <typename T>
void LoadRef(Ref<T>& field, const Json& in, const char* name, SerialReader& reader) {
    if (in.contains(name)) FieldCodec<Ref<T>>::Load(field, in[name], reader);
}

}  // namespace

// Writes all nine scene references, set or not. The countdown is left out because it is a
// coroutine handle that means something only while the game runs. The keys must match those in
// Load: one that differs raises no mismatch there, and the part just stays unset after loading.
Json FieldCodec<mossgrove::RewardEntryView>::Save(const mossgrove::RewardEntryView& value, SerialWriter& writer) {
    return Json{{"kindObject", FieldCodec<Ref<GameObject>>::Save(value.kindObject, writer)},
                {"revealWidget", FieldCodec<Ref<mossgrove::TimedRevealWidget>>::Save(value.revealWidget, writer)},
                {"claimButton", FieldCodec<Ref<GameObject>>::Save(value.claimButton, writer)},
                {"waitingObject", FieldCodec<Ref<GameObject>>::Save(value.waitingObject, writer)},
                {"dayText", FieldCodec<Ref<TextMeshProUGUI>>::Save(value.dayText, writer)},
                {"timeText", FieldCodec<Ref<TextMeshProUGUI>>::Save(value.timeText, writer)},
                {"countText", FieldCodec<Ref<TextMeshProUGUI>>::Save(value.countText, writer)},
                {"progressImage", FieldCodec<Ref<Image>>::Save(value.progressImage, writer)},
                {"statusText", FieldCodec<Ref<TextMeshProUGUI>>::Save(value.statusText, writer)}};
}

// Overlays the given parts on the entry instead of resetting it: an object holding only
// claimButton replaces that reference and keeps the other eight. The countdown is not touched.
void FieldCodec<mossgrove::RewardEntryView>::Load(mossgrove::RewardEntryView& value, const Json& in,
                                                  SerialReader& reader) {
    // Anything but an object is reported once and leaves the entry unchanged; the member lookups
    // below rely on this test.
    if (!in.is_object()) return reader.Mismatch("expected an object of entry parts");
    LoadRef(value.kindObject, in, "kindObject", reader);
    LoadRef(value.revealWidget, in, "revealWidget", reader);
    LoadRef(value.claimButton, in, "claimButton", reader);
    LoadRef(value.waitingObject, in, "waitingObject", reader);
    LoadRef(value.dayText, in, "dayText", reader);
    LoadRef(value.timeText, in, "timeText", reader);
    LoadRef(value.countText, in, "countText", reader);
    LoadRef(value.progressImage, in, "progressImage", reader);
    LoadRef(value.statusText, in, "statusText", reader);
}

// Copies each reference through its own codec with the same clone map, so all nine parts are
// resolved against one table. The countdown is skipped on purpose: with a shared handle, two
// entries would own one coroutine, and stopping it for one would stop it for the other.
void FieldCodec<mossgrove::RewardEntryView>::Copy(const mossgrove::RewardEntryView& from,
                                                  mossgrove::RewardEntryView& to, const CloneMap& map) {
    FieldCodec<Ref<GameObject>>::Copy(from.kindObject, to.kindObject, map);
    FieldCodec<Ref<mossgrove::TimedRevealWidget>>::Copy(from.revealWidget, to.revealWidget, map);
    FieldCodec<Ref<GameObject>>::Copy(from.claimButton, to.claimButton, map);
    FieldCodec<Ref<GameObject>>::Copy(from.waitingObject, to.waitingObject, map);
    FieldCodec<Ref<TextMeshProUGUI>>::Copy(from.dayText, to.dayText, map);
    FieldCodec<Ref<TextMeshProUGUI>>::Copy(from.timeText, to.timeText, map);
    FieldCodec<Ref<TextMeshProUGUI>>::Copy(from.countText, to.countText, map);
    FieldCodec<Ref<Image>>::Copy(from.progressImage, to.progressImage, map);
    FieldCodec<Ref<TextMeshProUGUI>>::Copy(from.statusText, to.statusText, map);
}

}  // namespace engine
