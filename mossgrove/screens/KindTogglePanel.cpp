/*
 * Runs a timed choice panel: SelectItem shows an entry and starts the countdown, Send emits the
 * entry's key, and ApplyKindAndShow lowers a counter and closes the panel. These steps share
 * selectedKey_, which holds kRecordDefaultText while nothing is selected, a value Send refuses.
 * SetSentState switches the send button between its two looks, and timerTween_ drains the fill
 * bar. The codec at the end saves, loads and copies the entries.
 */
#include "screens/KindTogglePanel.h"

#include <string>

#include "core/CoreTexts.h"
#include "core/NamedCounters.h"
#include "core/PlayerStore.h"
#include "core/Singleton.h"
#include "core/ThemeCatalog.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/UiShortcuts.h"
#include "online/SocketManager.h"
#include "online/controller/OnlineGameController.h"
#include "screens/ScreensTexts.h"

namespace mossgrove {

namespace texts = screens_texts;
using engine::Log;

namespace {

// Accepts null, so callers can pass the Get() of a reference that the scene left unset.
void SetShown(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

}  // namespace

void KindTogglePanel::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("entries", &KindTogglePanel::entries)
        .Field("typeInterval", &KindTogglePanel::typeInterval)
        .Field("descriptionText", &KindTogglePanel::descriptionText)
        .Field("panel", &KindTogglePanel::panel)
        .Field("pictureImage", &KindTogglePanel::pictureImage)
        .Field("sendButton", &KindTogglePanel::sendButton)
        .Field("sendArea", &KindTogglePanel::sendArea)
        .Field("confirmedMarker", &KindTogglePanel::confirmedMarker)
        .Field("unsentSprite", &KindTogglePanel::unsentSprite)
        .Field("sentSprite", &KindTogglePanel::sentSprite)
        .Field("onlineController", &KindTogglePanel::onlineController)
        .Field("timerFill", &KindTogglePanel::timerFill)
        .Method("Send", &KindTogglePanel::Send)
        .Method("StartTimer", &KindTogglePanel::StartTimer)
        .Method("HidePanel", &KindTogglePanel::HidePanel);
}

KindTogglePanel* KindTogglePanel::Instance() { return Singleton<KindTogglePanel>::Get(); }

void KindTogglePanel::Awake() {
    // A copy that fails to claim the instance stops here with selectedKey_ still empty, which is
    // why Send tests for an empty key as well as for the default text.
    if (!Singleton<KindTogglePanel>::Claim(this, WakeRule::SceneKeepFirst)) return;
    selectedKey_ = std::string(core_texts::kRecordDefaultText);
    // Looked up once and kept for SetSentState; without a send button it stays null and the sprite
    // change is skipped.
    if (sendButton) sendButtonImage_ = sendButton->gameObject()->GetComponent<engine::Image>();
}

void KindTogglePanel::OnDisable() {
    // Ends the drain, so the tween does not go on changing timerFill while the panel is disabled.
    timerTween_.Kill();
}

void KindTogglePanel::OnDestroy() {
    timerTween_.Kill();
}

void KindTogglePanel::SelectItem(const std::string& key, bool show) {
    // With two entries of the same key the first supplies the picture and description, while the
    // marker loop below switches on the markers of both.
    const KindEntry* entry = nullptr;
    for (const KindEntry& candidate : entries)
        if (candidate.key == key) {
            entry = &candidate;
            break;
        }
    if (!entry) {
        selectedKey_ = std::string(core_texts::kRecordDefaultText);
        if (panel) panel->SetActive(false);
        return;
    }
    selectedKey_ = key;
    if (pictureImage) pictureImage->SetSprite(entry->picture.Get());
    for (const KindEntry& each : entries)
        if (each.marker) each.marker->SetActive(each.key == key);
    if (show) {
        if (panel) panel->SetActive(true);
        // Makes the button usable again after an earlier Send. A selection with show false does
        // not come through here and leaves the button as it was.
        SetSentState(false);
        // Replaces the previous entry's description before the new one starts to be typed.
        if (descriptionText) descriptionText->SetText(std::string(core_texts::kRecordDefaultText));
        ThemeCatalog::StartRoutineOnEffects(descriptionText.Get(), entry->description, typeInterval);
    } else if (panel) {
        panel->SetActive(false);
    }
    engine::Ref<KindTogglePanel> self(this);
    // Hides the panel independently of the fill bar: StartTimer returns early when timerFill is
    // unset, and the panel still closes through this routine. The callback tests its reference
    // because the panel may be gone after the wait.
    StartCoroutine(ThemeCatalog::CreateTimedRoutine(texts::kKindToggleSeconds, [self](const std::string&) {
        if (self) self->HidePanel();
    }));
    StartTimer();
}

void KindTogglePanel::StartTimer() {
    if (!timerFill) return Log::Warning(texts::kKindToggleNoTimer, this);
    timerFill->SetFillAmount(1);
    // The previous tween has to go before a new one starts, or both would write the same fill
    // amount.
    timerTween_.Kill();
    engine::Ref<KindTogglePanel> self(this);
    // The linear ease makes the bar show the share of time left: 9 seconds into 45 it stands at
    // 0.8.
    timerTween_ = engine::DOFillAmount(timerFill.Get(), 0.0f, texts::kKindToggleSeconds)
                      .SetEase(engine::Ease::Linear)
                      .SetUpdate(true)
                      .OnComplete([self] {
                          if (!self) return;
                          Log::Info(texts::kKindToggleTimedOut, self.Get());
                          self->HidePanel();
                      });
}

// Both states show the button and the send area and hide the confirmation; they differ in the
// sprite and in whether the button reacts.
void KindTogglePanel::SetSentState(bool sent) {
    if (sendButton) {
        sendButton->SetInteractable(!sent);
        sendButton->gameObject()->SetActive(true);
    }
    if (sendButtonImage_) sendButtonImage_->SetSprite(sent ? sentSprite.Get() : unsentSprite.Get());
    SetShown(sendArea.Get(), true);
    SetShown(confirmedMarker.Get(), false);
}

void KindTogglePanel::Send() {
    if (selectedKey_.empty() || selectedKey_ == core_texts::kRecordDefaultText) return;
    SocketManager* socket = SocketManager::GetInstance();
    // Comes before the button is locked, so the player can press again once there is a socket.
    if (!socket) return Log::Warning(texts::kKindToggleNoSocket, this);
    // Locking the button is what holds the player to one send per selection.
    SetSentState(true);
    socket->Emit(texts::kKindSelectedEvent, engine::Json(selectedKey_));
}

void KindTogglePanel::ApplyKindAndShow(const std::string& kind) {
    // Stays null for any other kind, or while there are no prices. No counter changes then, but
    // the confirmation steps below still run.
    int* counter = nullptr;
    std::string_view name;
    if (PlayerStore::prices && kind == core_texts::kNamedCounterKey12) {
        counter = &PlayerStore::prices->kindACount;
        name = core_texts::kNamedCounterKey12;
    } else if (PlayerStore::prices && kind == core_texts::kNamedCounterKey13) {
        counter = &PlayerStore::prices->kindBCount;
        name = core_texts::kNamedCounterKey13;
    }
    if (counter) {
        // With a controller the change goes through AddToCounter under the counter's name. Without
        // one the number is lowered here and stops at zero: 3 becomes 2, 0 stays 0.
        if (onlineController)
            onlineController->AddToCounter(name, *counter, -1);
        else if (*counter > 0)
            --*counter;
    }
    SetShown(confirmedMarker.Get(), true);
    // The button and send area stay off until SetSentState turns them on again at the next shown
    // selection.
    if (sendButton) sendButton->gameObject()->SetActive(false);
    SetShown(sendArea.Get(), false);
    if (panel) panel->SetActive(false);
}

// Leaves selectedKey_ and the running tween alone; this switches off just the panel object.
void KindTogglePanel::HidePanel() {
    if (panel) panel->SetActive(false);
}

TERNWICK_COMPONENT(KindTogglePanel)

}  // namespace mossgrove

// ---- Scene file codec of the entries ----

namespace engine {

// These four names must match the ones Load reads, or a saved field would not come back.
Json FieldCodec<mossgrove::KindEntry>::Save(const mossgrove::KindEntry& value, SerialWriter& writer) {
    return Json{{"key", value.key},
                {"description", value.description},
                {"picture", FieldCodec<Ref<Sprite>>::Save(value.picture, writer)},
                {"marker", FieldCodec<Ref<GameObject>>::Save(value.marker, writer)}};
}

void FieldCodec<mossgrove::KindEntry>::Load(mossgrove::KindEntry& value, const Json& in, SerialReader& reader) {
    // Anything but an object is reported and leaves the entry untouched. Below, a name that is
    // absent leaves its field at the value it already had.
    if (!in.is_object()) return reader.Mismatch("expected {\"key\", \"description\", \"picture\", \"marker\"}");
    if (in.contains("key")) FieldCodec<std::string>::Load(value.key, in["key"], reader);
    if (in.contains("description")) FieldCodec<std::string>::Load(value.description, in["description"], reader);
    if (in.contains("picture")) FieldCodec<Ref<Sprite>>::Load(value.picture, in["picture"], reader);
    if (in.contains("marker")) FieldCodec<Ref<GameObject>>::Load(value.marker, in["marker"], reader);
}

void FieldCodec<mossgrove::KindEntry>::Copy(const mossgrove::KindEntry& from, mossgrove::KindEntry& to,
                                            const CloneMap& map) {
    // Texts are copied directly; the two references go through their own codec, which is given the
    // clone map.
    to.key = from.key;
    to.description = from.description;
    FieldCodec<Ref<Sprite>>::Copy(from.picture, to.picture, map);
    FieldCodec<Ref<GameObject>>::Copy(from.marker, to.marker, map);
}

}  // namespace engine
