/*
 * Turns the local player's answer into a socket event and moves the turn's visuals on to the
 * answered state. The phase and mode texts arrive through SetModeTexts before the turn, and
 * SubmitInput later compares them with fixed texts to decide whether and how to send. Typed text
 * is trimmed, shown on a token, then read by ParseAnswer, which decodes it one code point at a
 * time. A picked choice skips all of that and sends its index. Both routes end the turn through
 * the same helpers, which hide the indicator and stop the thinking cue.
 */
#include "match/PlayerResponsePanel.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "core/AudioManager.h"
#include "core/SessionDataStore.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/json/Json.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Log.h"
#include "engine/serial/Resources.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/text/Invariant.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/MatchTexts.h"
#include "match/RoundStateView.h"
#include "online/SocketManager.h"
#include "online/controller/OnlineGameController.h"
#include "ui/effects/PanelTransitions.h"
#include "ui/effects/UiEffects.h"
#include "ui/timers/AnimatedPanel.h"

namespace mossgrove {

namespace {

constexpr SoundId kThinkingCue = 10;
constexpr float kSubmittedFadeSeconds = 0.5f;
constexpr float kHelpersFadeSeconds = 0.2f;
constexpr float kTokenFlightSeconds = 0.5f;

// Only ASCII blanks count, whatever the locale. A no-break space stays in the text and later makes
// ParseAnswer return none.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Returns a view into the caller's characters, so the result lives no longer than the text passed
// in. All-blank text gives an empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The next code point of well-formed UTF-8, or U+FFFD (no digit) for a bad sequence; advances `at`.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    // The caller must ensure at < text.size(), since the lead byte is read unchecked.
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The lead byte's high bits give the number of continuation bytes, 0 to 3. A stray
    // continuation byte such as 0x80 matches no pattern and gives -1.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) return U'\uFFFD';
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes.
    // For D9 A3, 0xD9 leaves 0x19, and the loop makes (0x19 << 6) | 0x23 = U+0663, the
    // Arabic-Indic digit three.
    char32_t value = extra == 0 ? lead : lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The offending byte is not consumed, so the next call starts on it.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return U'\uFFFD';
        value = (value << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return value;
}

}  // namespace

// The registered names are plain strings, so renaming a member in C++ does not rename its entry
// here. choiceSent is deliberately absent from the list, being state of the running match.
void PlayerResponsePanel::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("answerInput", &PlayerResponsePanel::answerInput)
        .Field("phaseText", &PlayerResponsePanel::phaseText)
        .Field("modeText", &PlayerResponsePanel::modeText)
        .Field("tokenParent", &PlayerResponsePanel::tokenParent)
        .Field("tokenStart", &PlayerResponsePanel::tokenStart)
        .Field("tokenTargetA", &PlayerResponsePanel::tokenTargetA)
        .Field("tokenTargetB", &PlayerResponsePanel::tokenTargetB)
        .Field("helpersFadeObject", &PlayerResponsePanel::helpersFadeObject)
        .Field("turnPanel", &PlayerResponsePanel::turnPanel)
        .Field("submittedPanel", &PlayerResponsePanel::submittedPanel)
        .Field("submitButtonObject", &PlayerResponsePanel::submitButtonObject)
        .Field("controller", &PlayerResponsePanel::controller)
        .Method("SubmitInput", &PlayerResponsePanel::SubmitInput);
}

PlayerResponsePanel* PlayerResponsePanel::Instance() {
    return Singleton<PlayerResponsePanel>::Get();
}

void PlayerResponsePanel::Awake() {
    Singleton<PlayerResponsePanel>::Claim(this, WakeRule::SceneKeepFirst);
}

// Both parameters are strings, so swapped arguments would compile, and SubmitInput would then
// match neither text and return without a warning.
void PlayerResponsePanel::SetModeTexts(std::string phase, std::string mode) {
    phaseText = std::move(phase);
    modeText = std::move(mode);
}

void RecordTag::Assign(PlayerResponsePanel* target, std::string first, std::string second) {
    if (target) target->SetModeTexts(std::move(first), std::move(second));
}

// Reads an optional sign, then folds the digits into a negative running value: "42" goes 0, -4,
// -42 and is negated at the end. A second sign or a blank after the sign is not a digit and gives
// none.
std::optional<std::int64_t> PlayerResponsePanel::ParseAnswer(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Catches blank input and a lone sign, which would otherwise pass the loop untouched and read
    // as 0.
    if (text.empty()) return std::nullopt;
    // Gathered as a negative number, whose range holds INT64_MIN.
    std::int64_t value = 0;
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    for (std::size_t at = 0; at < text.size();) {
        const int digit = engine::DecimalDigitValue(NextCodePoint(text, at));
        // Checks the range before multiplying, because signed overflow is undefined. With value at
        // -922337203685477580, digit 8 gives a bound of -922337203685477580 and is accepted,
        // landing exactly on INT64_MIN; digit 9 gives a bound of -922337203685477579 and is
        // refused.
        if (digit < 0 || value < (kMin + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative) return value;
    // INT64_MIN has no positive counterpart, so "9223372036854775808" is out of range while the
    // same digits after a minus sign are accepted.
    if (value == kMin) return std::nullopt;
    return -value;
}

void PlayerResponsePanel::HideTurnIndicator() const {
    if (OnlineGameController* owner = controller.Get())
        if (engine::GameObject* indicator = owner->turnIndicator.Get()) indicator->SetActive(false);
}

void PlayerResponsePanel::StopThinkingCue() {
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSound(kThinkingCue);
}

void PlayerResponsePanel::SendChoice(int choiceIndex, engine::GameObject* clicked) {
    if (choiceSent) return;
    // A null object is only logged; the index is what gets sent, so the choice still goes on.
    if (!clicked) engine::Log::Error(match_texts::kChoiceNoObject, this);
    if (SocketManager* socket = SocketManager::Instance())
        socket->Emit(match_texts::kChoiceEvent, engine::Json(choiceIndex));
    else
        engine::Log::Warning(match_texts::kChoiceNoSocket, this);
    choiceSent = true;
    HideTurnIndicator();
    if (OnlineGameController* owner = controller.Get())
        if (AnimatedPanel* panel = owner->turnAnimatedPanel.Get()) panel->ResetAnimations();
    StopThinkingCue();
}

// Runs in a fixed order: all checks, then the token and panels, then the message. Every early
// return sits before Instantiate, so a refused submit leaves no token behind and the button still
// interactable.
void PlayerResponsePanel::SubmitInput() {
    engine::Button* submitButton = submitButtonObject ? submitButtonObject->GetComponent<engine::Button>() : nullptr;
    if (submitButton && !submitButton->interactable())
        return engine::Log::Warning(match_texts::kSubmitNotInteractable, this);

    // Makes an owned copy, since Trim only returns a view. The same trimmed text serves the
    // token's label and ParseAnswer.
    const std::string answer(answerInput ? Trim(answerInput->text()) : std::string_view());
    const bool firstMode = modeText == match_texts::kModeTextA;
    if (!firstMode && modeText != match_texts::kModeTextB) return;
    if (phaseText != match_texts::kSubmitPhaseText) return;
    if (!tokenParent) return engine::Log::Warning(match_texts::kSubmitNoTokenParent, this);

    SessionDataStore* session = SessionDataStore::Instance();
    // Without a session the seat becomes 0, which the range check below turns into a warning. That
    // check also keeps seat - 1 within 0 to 2 for the prefab table.
    const int seat = session ? session->localSeat : 0;
    if (seat < 1 || seat > 3)
        return engine::Log::Warning(FormatText(match_texts::kSubmitBadSeat, {std::to_string(seat)}), this);
    const std::string_view prefabPath = match_texts::kAnswerTokenPrefabs[seat - 1];
    auto* prefab = engine::Resources::Load<engine::GameObject>(prefabPath);
    if (!prefab) return engine::Log::Warning(FormatText(match_texts::kSubmitNoPrefab, {prefabPath}), this);

    engine::GameObject* token = engine::Instantiate(prefab, tokenParent.Get());
    // The token is also recorded under its seat and as the latest one, which lets other code reach
    // it through UiEffects.
    if (UiEffects* effects = UiEffects::Instance()) {
        effects->answerTokensBySeat[seat] = token;
        effects->lastAnswerToken = token;
    }
    if (engine::Transform* label = token->transform()->Find(match_texts::kAnswerTokenLabelChild))
        if (auto* text = label->gameObject()->GetComponent<engine::TextMeshProUGUI>())
            text->SetText(answer.empty() ? std::string(match_texts::kDefaultTokenText) : answer);
    auto* rect = dynamic_cast<engine::RectTransform*>(token->transform());
    if (rect) rect->SetAnchoredPosition(tokenStart);

    if (turnPanel) turnPanel->ResetAnimations();
    HideTurnIndicator();
    if (submittedPanel) {
        engine::CanvasGroup* group = PanelTransitions::GetOrAddCanvasGroup(submittedPanel.Get());
        // Alpha drops to 0 before the panel is activated; the other way round it could flash at
        // its old alpha before the fade starts.
        group->SetAlpha(0);
        submittedPanel->SetActive(true);
        // The lambda captures nothing and takes the fade and the panel as parameters, because a
        // coroutine's frame keeps its parameters but not the captures of a temporary lambda. The
        // Ref is tested after the wait since the panel may be gone by then.
        StartCoroutine([](engine::Routine fade, engine::Ref<PlayerResponsePanel> self) -> engine::Routine {
            co_await std::move(fade);
            if (self) engine::Log::Info(match_texts::kSubmittedShown, self.Get());
        }(PanelTransitions::FadeInRoutine(group, kSubmittedFadeSeconds), this));
    }
    RoundStateView* round = RoundStateView::Instance();
    if (round && round->helpersPanel) PanelTransitions::FadeOut(helpersFadeObject.Get(), kHelpersFadeSeconds);

    // The first mode flies to target A. In the second, the catalog's side for the seat decides:
    // side 1 goes to A, any other side, or no catalog, to B.
    bool towardsA = firstMode;
    if (!firstMode)
        if (ThemeCatalog* catalog = ThemeCatalog::Instance()) towardsA = catalog->SideOfSeat(seat) == 1;
    UiEffects::MoveAnchoredTo(rect, towardsA ? tokenTargetA : tokenTargetB, kTokenFlightSeconds);

    engine::Json message = engine::Json::object();
    message[std::string(match_texts::kAnswerModeKey)] = modeText;
    // Text that is not a number, or an empty input, puts an explicit null under the key, so the
    // key is present in each message.
    if (std::optional<std::int64_t> number = ParseAnswer(answer))
        message[std::string(match_texts::kAnswerNumberKey)] = *number;
    else
        message[std::string(match_texts::kAnswerNumberKey)] = nullptr;
    SocketManager* socket = SocketManager::Instance();
    // firstMode is fixed above, so at most one of the two Emit calls runs. That is why the later
    // one may move the message while this one leaves it intact.
    if (firstMode && socket) socket->Emit(match_texts::kTypedAnswerEventA, message);
    StopThinkingCue();
    if (submitButton) submitButton->SetInteractable(false);
    if (!firstMode && socket) socket->Emit(match_texts::kTypedAnswerEventB, std::move(message));
    if (!socket) engine::Log::Warning(match_texts::kChoiceNoSocket, this);
}

TERNWICK_COMPONENT(PlayerResponsePanel)

}  // namespace mossgrove
