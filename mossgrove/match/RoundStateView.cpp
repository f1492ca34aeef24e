/*
 * Applies the outcome of helper requests to the round's screen, sends aimed helpers and choices
 * through the socket, and draws the state of four helper buttons. A confirmed reply lowers a
 * counter through the controller, changes the input, the choices or the percentage rows, and then
 * gives the buttons their default look. Helper 2 takes a longer path: its overlay buttons lead to
 * ShowChoiceAndSubmit, which brings the input back and submits the chosen text. Awake fills
 * helperStates, where SetHelperButton later records whether a button is usable, so Awake has to
 * come first.
 */
#include "match/RoundStateView.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "core/AudioManager.h"
#include "core/PlayerStore.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/media/Sprite.h"
#include "engine/runtime/Log.h"
#include "engine/serial/Resources.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "match/MatchTexts.h"
#include "match/PlayerResponsePanel.h"
#include "online/SocketManager.h"
#include "online/controller/OnlineGameController.h"
#include "ui/animators/SwingAnimator.h"
#include "ui/effects/PanelTransitions.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace texts = match_texts;
using engine::GameObject;
using engine::Log;

namespace {

constexpr SoundId kHelperCue = 25;
constexpr SoundId kHelper1Cue = 21;
constexpr SoundId kHelper2Cue = 22;
constexpr SoundId kHelper3Cue = 23;
constexpr SoundId kHelper4Cue = 59;
constexpr float kPercentFadeSeconds = 0.3f;
constexpr float kHelpersFadeSeconds = 0.5f;

// Starts both sounds in the order given, one straight after the other. Without an audio manager
// the helpers still work, only silently.
void PlayCues(SoundId first, SoundId second) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(first);
        audio->PlaySound(second);
    }
}

// Accepts a null parent, so lookups can be chained on objects that may be missing from the scene.
GameObject* ChildNamed(const GameObject* parent, std::string_view name) {
    engine::Transform* child = parent ? parent->transform()->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

template <typename T>
T* ChildComponent(const GameObject* parent, std::string_view name) {
    GameObject* child = ChildNamed(parent, name);
    return child ? child->GetComponent<T>() : nullptr;
}

// Takes null as nothing to do, which lets callers pass optional scene objects unchecked.
void SetActive(GameObject* target, bool active) {
    if (target) target->SetActive(active);
}

std::string LowerCase(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold for bytes above 127. Letters are changed byte by byte.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// 55.5 -> "55.5", 40 -> "40": at most one decimal, '.' as its point whatever the player's culture.
std::string PercentText(float value) {
    char buffer[32];
    // Rounding comes before the check for a zero decimal: 33.26 becomes "33.3", while 99.96
    // becomes "100.0" and is then shortened to "100". The suffix is added last, so the check sees
    // the digits alone.
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    std::string text = buffer;
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
    return text + std::string(texts::kPercentSuffix);
}

}  // namespace

// The four registered methods take no arguments. The names are strings of their own, so renaming a
// member leaves its registered name unchanged.
void RoundStateView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("helper1Button", &RoundStateView::helper1Button)
        .Field("helper3Button", &RoundStateView::helper3Button)
        .Field("helper2Button", &RoundStateView::helper2Button)
        .Field("helper4Button", &RoundStateView::helper4Button)
        .Field("iconsAnchor", &RoundStateView::iconsAnchor)
        .Field("answerInput", &RoundStateView::answerInput)
        .Field("helpersPanel", &RoundStateView::helpersPanel)
        .Field("overlayPanel", &RoundStateView::overlayPanel)
        .Field("shakeTarget", &RoundStateView::shakeTarget)
        .Field("controller", &RoundStateView::controller)
        .Method("SendSelectedChoice", &RoundStateView::SendSelectedChoice)
        .Method("HideOverlay", &RoundStateView::HideOverlay)
        .Method("ShowOutcomeA", &RoundStateView::ShowOutcomeA)
        .Method("ShowOutcomeB", &RoundStateView::ShowOutcomeB);
}

RoundStateView* RoundStateView::Instance() {
    return Singleton<RoundStateView>::Get();
}

void RoundStateView::Awake() {
    // A view that does not get the claim stops here and keeps helperStates empty.
    if (!Singleton<RoundStateView>::Claim(this, WakeRule::SceneKeepFirst)) return;
    // Every helper button starts usable; the match set-up's marks decide.
    for (engine::Button* button : {helper1Button.Get(), helper3Button.Get(), helper2Button.Get(), helper4Button.Get()})
        if (button && std::none_of(helperStates.begin(), helperStates.end(),
                                   [button](const HelperState& state) { return state.button.Get() == button; }))
            helperStates.push_back({button, true});
}

// ---- Confirmed helpers ----

void RoundStateView::LowerCount(std::string_view key) {
    // The count is read from the player's stored counters and handed to the controller with a
    // change of -1; nothing is written here. A missing controller, missing counters or an unknown
    // key ends in a warning, and the caller carries on.
    OnlineGameController* owner = controller.Get();
    if (!owner) return Log::Warning(FormatText(texts::kHelperNoController, {key}), this);
    int* count = PlayerStore::prices ? CounterField(*PlayerStore::prices, key) : nullptr;
    if (!count) return Log::Warning(FormatText(texts::kHelperNoCounters, {key}), this);
    owner->AddToCounter(key, *count, -1);
}

// Restores the default sprite and stops the swing of the buttons under the panel. Counts, labels
// and the usable marks in helperStates stay as they are, so this is a change of look and not of
// state.
void RoundStateView::ResetHelperButtons() {
    if (!helpersPanel) return;
    for (engine::Button* button : helpersPanel->GetComponentsInChildren<engine::Button>()) {
        ResetHelperButton(button);
        if (auto* swing = button->gameObject()->GetComponent<SwingAnimator>()) swing->StopSwing();
    }
}

// Puts the text from the reply into the answer field without submitting it. The counter goes down
// as soon as success is known, before the data is read, so a reply without text still counts as a
// use and leaves the field alone.
void RoundStateView::ApplyHelper1(bool succeeded, const engine::Json& data) {
    if (!succeeded) return Log::Warning(FormatText(texts::kHelperNotConfirmed, {"1"}), this);
    LowerCount(core_texts::kNamedCounterKey1);
    const std::string text = engine::GetString(data, texts::kHelper1TextKey);
    if (text.empty()) return Log::Warning(texts::kHelperNoText, this);
    if (answerInput) answerInput->SetText(text);
    PlayCues(kHelperCue, kHelper1Cue);
    ResetHelperButtons();
    Log::Info(FormatText(texts::kHelperApplied, {"1"}), this);
}

// Swaps the answer input for an overlay of alternatives, one per overlay child. The input and the
// helper button hidden here come back in ShowChoiceAndSubmit, so whatever is hidden in one place
// must be shown again in the other.
void RoundStateView::ApplyHelper2(bool succeeded, const engine::Json& data) {
    if (!succeeded) return Log::Warning(FormatText(texts::kHelperNotConfirmed, {"2"}), this);
    LowerCount(core_texts::kNamedCounterKey2);
    SetActive(overlayPanel.Get(), true);
    if (OnlineGameController* owner = controller.Get()) {
        SetActive(owner->inputGroup.Get(), false);
        SetActive(ChildNamed(owner->inputArea.Get(), texts::kInputChild), false);
    }
    if (helper2Button) helper2Button->gameObject()->SetActive(false);
    PlayCues(kHelperCue, kHelper2Cue);
    // A count of 0 with enabled false marks the button unusable and gives it the empty text rather
    // than the locked one.
    SetHelperButton(helper2Button.Get(), 0, false);

    const engine::Json& alternatives = engine::GetArray(data, texts::kHelper2AlternativesKey);
    if (alternatives.empty()) return Log::Warning(texts::kHelperNoAlternatives, this);
    engine::Transform* overlay = overlayPanel ? overlayPanel->transform() : nullptr;
    const std::size_t slots = overlay ? static_cast<std::size_t>(overlay->childCount()) : 0;
    // Alternatives pair with overlay children by position, and the shorter side sets the limit:
    // with 5 alternatives and 4 children the fifth is dropped. Without an overlay there are 0
    // slots and the loop does not run.
    for (std::size_t i = 0; i < alternatives.size() && i < slots; ++i) {
        const engine::Json& element = alternatives[i];
        // An element that is not a string is shown as its JSON text, so the number 42 becomes
        // "42".
        const std::string text = element.is_string() ? element.get<std::string>() : engine::Dump(element);
        GameObject* child = overlay->GetChild(static_cast<int>(i))->gameObject();
        if (auto* label = ChildComponent<engine::TextMeshProUGUI>(child, texts::kOverlayLabelChild))
            label->SetText(text);
        if (auto* button = child->GetComponent<engine::Button>()) {
            // Listeners from an earlier reply are removed first; otherwise one click would submit
            // the old text as well as the new one.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(InvokeRoundStateStepLambda(this, text));
        }
    }
    ResetHelperButtons();
    Log::Info(FormatText(texts::kHelperApplied, {"2"}), this);
}

// Leaves visible only the choices whose indices the reply lists. With four choices and the list 0,
// 2, children 0 and 2 are switched on and 1 and 3 off.
void RoundStateView::ApplyHelper3(bool succeeded, const engine::Json& data) {
    if (!succeeded) return Log::Warning(FormatText(texts::kHelperNotConfirmed, {"3"}), this);
    LowerCount(core_texts::kNamedCounterKey3);
    // The key is tested first because data is const, so indexing cannot add a missing key.
    const engine::Json* list = data.is_object() && data.contains(texts::kHelper3KeepKey)
                                   ? &data[std::string(texts::kHelper3KeepKey)]
                                   : nullptr;
    std::vector<int> keep;
    // Stops at the first element that is not an integer and then rejects the whole list, so
    // choices are never hidden on a half-read reply. An empty array counts as readable and
    // switches off every choice.
    bool readable = list && list->is_array();
    for (std::size_t i = 0; readable && i < list->size(); ++i) {
        std::optional<int> index = engine::AsInt((*list)[i]);
        if (index) keep.push_back(*index);
        readable = index.has_value();
    }
    if (!readable) return Log::Error(texts::kHelperNoIndices, this);
    OnlineGameController* owner = controller.Get();
    GameObject* group = ChildNamed(owner ? owner->choicesBoard.Get() : nullptr, texts::kChoicesGroupChild);
    if (!group) return Log::Error(texts::kHelperNoChoicesGroup, this);
    PlayCues(kHelper3Cue, kHelperCue);
    if (shakeTarget) UiEffects::BuildShakeSequence(shakeTarget->transform());
    engine::Transform* choices = group->transform();
    // Each child is set either way, so a choice hidden earlier comes back when its index is in the
    // list.
    for (int i = 0; i < choices->childCount(); ++i)
        choices->GetChild(i)->gameObject()->SetActive(std::find(keep.begin(), keep.end(), i) != keep.end());
    ResetHelperButtons();
    Log::Info(FormatText(texts::kHelperApplied, {"3"}), this);
}

// The shape of the data is checked before the success flag, unlike in the other three: a reply
// without a percentage array is logged as an error even when the helper was refused. The counter
// is lowered only after both checks pass.
void RoundStateView::ApplyHelper4(bool succeeded, const engine::Json& data) {
    const bool present = data.is_object() && data.contains(texts::kHelper4PercentKey) &&
                         data[std::string(texts::kHelper4PercentKey)].is_array();
    if (!present) return Log::Error(texts::kHelperNoPercentages, this);
    if (!succeeded) return Log::Warning(FormatText(texts::kHelperNotConfirmed, {"4"}), this);
    LowerCount(core_texts::kNamedCounterKey4);
    OnlineGameController* owner = controller.Get();
    GameObject* panel = owner ? owner->percentPanel.Get() : nullptr;
    if (!panel) return Log::Error(texts::kHelperNoPercentPanel, this);
    PlayCues(kHelper4Cue, kHelperCue);
    const engine::Json& values = data[std::string(texts::kHelper4PercentKey)];
    engine::Transform* rows = panel->transform();
    // Values and rows pair by position up to the shorter of the two.
    for (std::size_t i = 0; i < values.size() && i < static_cast<std::size_t>(rows->childCount()); ++i) {
        // A value that is not a number counts as 0, so the values after it keep their rows.
        const float value = values[i].is_number() ? values[i].get<float>() : 0.0f;
        GameObject* row = rows->GetChild(static_cast<int>(i))->gameObject();
        // The fill amount runs from 0 to 1 while the reply holds percent: 55.5 fills 0.555 of the
        // bar and is written with "55.5" beside it.
        if (auto* bar = ChildComponent<engine::Image>(row, texts::kPercentBarChild)) bar->SetFillAmount(value / 100);
        if (auto* label = ChildComponent<engine::TextMeshProUGUI>(row, texts::kPercentValueChild))
            label->SetText(PercentText(value));
    }
    // The rows are filled before the fade starts, so the panel does not appear with old figures.
    PanelTransitions::FadeIn(panel, kPercentFadeSeconds);
    ResetHelperButtons();
    Log::Info(FormatText(texts::kHelperApplied, {"4"}), this);
}

// ---- Aimed helpers ----

std::optional<int> RoundStateView::FindTargetPlayer(const GameObject* target) {
    UiEffects* effects = UiEffects::Instance();
    // A null target is turned away before the loops, as it would otherwise match the first slot
    // that holds no object.
    if (!target || !effects) return std::nullopt;
    for (const auto& [id, slot] : effects->playerSlotsById)
        if (slot.Get() == target) return id;
    for (const auto& [id, seat] : effects->idTiers)
        if (effects->TierObject(seat) == target) return id;
    return std::nullopt;
}

// Finds the player, checks the connection, sends, and only then lowers the counter, so a helper
// that could not be aimed or sent costs nothing. The counter goes down without waiting for a
// reply, in contrast to the confirmed helpers.
void RoundStateView::UseTargetedHelper(GameObject* target, std::string_view key, std::string_view eventName) {
    Log::Info(FormatText(texts::kHelperAimed, {key, target ? target->GetName() : std::string()}), this);
    std::optional<int> player = FindTargetPlayer(target);
    if (!player) return Log::Warning(FormatText(texts::kHelperNoTarget, {key}), this);
    SocketManager* socket = SocketManager::Instance();
    if (!socket || !socket->IsConnected()) return Log::Warning(FormatText(texts::kHelperNotSent, {key}), this);
    engine::Json message = engine::Json::object();
    // The message names the player by id and the helper by the same key that LowerCount uses.
    message[std::string(texts::kTargetPlayerKey)] = *player;
    message[std::string(texts::kTargetHelperKey)] = key;
    socket->Emit(eventName, std::move(message));
    LowerCount(key);
}

// Ties a counter key to its event name; the two must stay paired, or the use would be taken from
// another helper's counter.
void RoundStateView::UseTargetedHelper1(GameObject* target) {
    UseTargetedHelper(target, core_texts::kNamedCounterKey5, texts::kTargetedHelper1Event);
}

void RoundStateView::UseTargetedHelper2(GameObject* target) {
    UseTargetedHelper(target, core_texts::kNamedCounterKey6, texts::kTargetedHelper2Event);
}

// Needs no player id: the message is the object's name in lower case, sent as a bare JSON string,
// so an object named "Left" is sent as "left". Renaming such an object in the scene therefore
// changes what is sent.
void RoundStateView::UseNamedHelper(GameObject* target) {
    const std::string name = target ? target->GetName() : std::string();
    Log::Info(FormatText(texts::kHelperAimed, {core_texts::kNamedCounterKey8, name}), this);
    SocketManager* socket = SocketManager::Instance();
    if (!target || !socket || !socket->IsConnected())
        return Log::Warning(FormatText(texts::kHelperNotSent, {core_texts::kNamedCounterKey8}), this);
    socket->Emit(texts::kNamedHelperEvent, engine::Json(LowerCase(name)));
    LowerCount(core_texts::kNamedCounterKey8);
}

// Takes no argument and asks the event system what is selected now, so the button pressed must be
// the selected object when this runs. With nothing selected, or an object without a name, it ends
// without a log entry.
void RoundStateView::SendSelectedChoice() {
    engine::EventSystem* events = engine::EventSystem::current();
    GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (!selected || selected->GetName().empty()) return;
    Log::Info(FormatText(texts::kSelectedChoice, {selected->GetName()}), this);
    SocketManager* socket = SocketManager::Instance();
    if (!socket) return Log::Warning(texts::kChoiceNoSocket, this);
    socket->Emit(texts::kChoiceEvent, engine::Json(LowerCase(selected->GetName())));
}

// Runs when an overlay button from ApplyHelper2 is clicked. The overlay closes and the input
// returns before the text is checked, so an empty alternative still gives the player the input
// back.
void RoundStateView::ShowChoiceAndSubmit(const std::string& text) {
    Log::Info(FormatText(texts::kAlternativeChosen, {text}), this);
    SetActive(overlayPanel.Get(), false);
    if (OnlineGameController* owner = controller.Get()) {
        SetActive(owner->inputGroup.Get(), true);
        SetActive(ChildNamed(owner->inputArea.Get(), texts::kInputChild), true);
    }
    if (text.empty()) return Log::Warning(texts::kAlternativeEmpty, this);
    // The text goes into the field ahead of SubmitInput, which is given no text of its own.
    if (answerInput) answerInput->SetText(text);
    if (helper2Button) helper2Button->gameObject()->SetActive(true);
    if (PlayerResponsePanel* panel = PlayerResponsePanel::Instance()) panel->SubmitInput();
    Log::Info(texts::kAlternativeSubmitted, this);
}

// Closes the overlay alone; the input comes back through ShowChoiceAndSubmit.
void RoundStateView::HideOverlay() {
    if (!overlayPanel) return Log::Warning(texts::kNoOverlay, this);
    overlayPanel->SetActive(false);
}

// ---- Layouts and marks ----

void RoundStateView::ShowLayout(bool layoutA) {
    if (helpersPanel) {
        helpersPanel->SetActive(true);
        // The panel carries no behaviour of its own: this view runs its fade.
        if (engine::CanvasGroup* group = helpersPanel->GetComponent<engine::CanvasGroup>()) {
            // Starting from 0 lets the panel fade in from nothing. A coroutine needs an active,
            // enabled behaviour, so otherwise the panel is shown at full strength at once and does
            // not stay invisible.
            group->SetAlpha(0);
            if (isActiveAndEnabled())
                StartCoroutine(PanelTransitions::FadeInRoutine(group, kHelpersFadeSeconds));
            else
                group->SetAlpha(1);
        } else {
            Log::Warning(texts::kHelpersNoCanvasGroup, this);
        }
    }
    if (!layoutA) Log::Info(texts::kLayoutB, this);
    // Layout A shows helpers 1 and 2, the other layout shows 3 and 4; each call sets all four, so
    // switching back and forth leaves nothing behind. Whether a button is usable is not touched.
    for (engine::Button* button : {helper1Button.Get(), helper2Button.Get()})
        if (button) button->gameObject()->SetActive(layoutA);
    for (engine::Button* button : {helper3Button.Get(), helper4Button.Get()})
        if (button) button->gameObject()->SetActive(!layoutA);
}

void RoundStateView::ShowOutcomeA() {
    ShowLayout(true);
}

void RoundStateView::ShowOutcomeB() {
    ShowLayout(false);
}

// All records and buttons are checked before the first one is drawn, so either all four buttons
// are marked or none is.
void RoundStateView::ShowResultIcons(const PlayerCounters* counts, const HelperLocks* locks) {
    if (!counts || !locks) return Log::Error(texts::kMarksMissingRecord, this);
    if (!helper1Button || !helper2Button || !helper3Button || !helper4Button)
        return Log::Error(texts::kMarksMissingButton, this);
    if (!iconsAnchor) return Log::Error(texts::kMarksNoAnchor, this);
    auto flag = [](bool value) { return value ? "true" : "false"; };
    Log::Info(FormatText(texts::kMarksShown,
                         {flag(locks->lock1), flag(locks->lock2), flag(locks->lock3), flag(locks->lock4),
                          std::to_string(counts->helper1Count), std::to_string(counts->helper2Count),
                          std::to_string(counts->helper3Count), std::to_string(counts->helper4Count)}),
              this);
    // The locks follow the button order 1, 3, 2, 4: lock2 belongs to helper 3 and lock3 to helper
    // 2. A lock that is set means not enabled, hence the negation.
    SetHelperButton(helper1Button.Get(), counts->helper1Count, !locks->lock1);
    SetHelperButton(helper3Button.Get(), counts->helper3Count, !locks->lock2);
    SetHelperButton(helper2Button.Get(), counts->helper2Count, !locks->lock3);
    SetHelperButton(helper4Button.Get(), counts->helper4Count, !locks->lock4);
}

// A button is usable only when it is enabled and at least one use is left. Enabled with 2 left
// shows the count "2"; not enabled with 2 left shows the locked text; 0 left shows the empty text
// either way.
void RoundStateView::SetHelperButton(engine::Button* button, int count, bool enabled) {
    if (!button) return Log::Error(texts::kButtonMissing, this);
    const bool usable = enabled && count >= 1;
    const std::string name = button->gameObject()->GetName();
    auto state = std::find_if(helperStates.begin(), helperStates.end(),
                              [button](const HelperState& entry) { return entry.button.Get() == button; });
    // A button without an entry gets a warning but is still drawn; only its usable mark goes
    // unrecorded.
    if (state != helperStates.end())
        state->usable = usable;
    else
        Log::Warning(FormatText(texts::kButtonNoState, {name}), this);
    Log::Info(FormatText(texts::kButtonMarked, {name, std::to_string(count), enabled ? "true" : "false"}), this);

    const std::string_view spritePath = usable ? texts::kHelperSpriteUsable : texts::kHelperSpriteDefault;
    if (auto* sprite = engine::Resources::Load<engine::Sprite>(spritePath)) {
        if (auto* image = button->gameObject()->GetComponent<engine::Image>())
            image->SetSprite(sprite);
        else
            Log::Warning(FormatText(texts::kButtonNoImage, {name}), this);
    } else {
        Log::Error(FormatText(texts::kButtonNoSprite, {spritePath}), this);
    }

    GameObject* owner = button->gameObject();
    // This loop only reports missing children. The code below tests its labels again, so a missing
    // one does not stop the rest.
    for (std::string_view child : {texts::kHelperMarkerChild, texts::kHelperStateChild})
        if (!ChildNamed(owner, child)) Log::Warning(FormatText(texts::kButtonNoChild, {name, child}), this);
    auto* stateLabel = ChildComponent<engine::TextMeshProUGUI>(owner, texts::kHelperStateChild);
    auto* countLabel = ChildComponent<engine::TextMeshProUGUI>(owner, texts::kHelperCountChild);
    // The count and state labels take turns, one on and the other off. Without a count label
    // neither is changed.
    if (!countLabel) {
        Log::Warning(FormatText(texts::kButtonNoChild, {name, texts::kHelperCountChild}), this);
    } else if (!usable) {
        countLabel->gameObject()->SetActive(false);
        if (stateLabel) {
            stateLabel->gameObject()->SetActive(true);
            // Any count other than 0 must have been held back by something else than being used
            // up, so it gets the locked text.
            stateLabel->SetText(std::string(count != 0 ? texts::kHelperStateLocked : texts::kHelperStateEmpty));
        }
    } else {
        countLabel->gameObject()->SetActive(true);
        countLabel->SetText(std::to_string(count));
        if (stateLabel) stateLabel->gameObject()->SetActive(false);
    }
    Log::Info(FormatText(texts::kButtonDone, {name}), this);
}

// Touches the image alone; the labels and the entry in helperStates keep what SetHelperButton gave
// them.
void RoundStateView::ResetHelperButton(engine::Button* button) {
    auto* sprite = engine::Resources::Load<engine::Sprite>(texts::kHelperSpriteDefault);
    if (!sprite) return Log::Error(FormatText(texts::kButtonNoSprite, {texts::kHelperSpriteDefault}), this);
    if (!button) return;
    if (auto* image = button->gameObject()->GetComponent<engine::Image>())
        image->SetSprite(sprite);
    else
        Log::Warning(FormatText(texts::kButtonNoImage, {button->gameObject()->GetName()}), this);
}

// ---- Callback bodies ----

std::optional<int> RoundStateView::JsonIntValueLambda(const engine::Json& token) {
    std::optional<int> value = engine::AsInt(token);
    if (!value)
        Log::Warning(FormatText(match_texts::kTokenNotInt, {engine::Dump(token).substr(0, 40)}));
    return value;
}

const RoundStateViewLambdaCache& RoundStateViewLambdaCache::Get() {
    // A function-local static is built on the first call and shared by later ones; the language
    // makes that first build thread-safe.
    static const RoundStateViewLambdaCache cache;
    return cache;
}

// Compares the objects that carry the buttons. A missing target matches nothing, and an entry
// without a button is passed over before its object is asked for.
std::function<bool(const HelperState&)> RoundStateView::IsSameObjectLambda(GameObject* target) {
    return [target = engine::Ref<GameObject>(target)](const HelperState& item) {
        return target && item.button && item.button->gameObject() == target.Get();
    };
}

// The click can come long after the reply is gone, so the closure owns its text. It also tests the
// view first, so a click after the view has gone does nothing.
std::function<void()> RoundStateView::InvokeRoundStateStepLambda(RoundStateView* view, std::string text) {
    return [view = engine::Ref<RoundStateView>(view), text = std::move(text)] {
        if (view) view->ShowChoiceAndSubmit(text);
    };
}

TERNWICK_COMPONENT(RoundStateView)

}  // namespace mossgrove
