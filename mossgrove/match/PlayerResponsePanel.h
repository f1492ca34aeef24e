#pragma once
// The panel on which the local player answers a turn: by picking a choice (its index goes out once per turn)
// or by submitting the number typed into the answer input, which also flies a numbered answer token from
// tokenStart to the player's side of the board.
//
//   RecordTag::Assign(panel, record.phase, gameMode);   // the match set-up, before the turn
//   panel->SendChoice(2, clickedButton);                // a choice button
//   panel->SubmitInput();                               // enter, the submit button, an alternative answer
//
// Rules:
//   - One answer per turn: a choice is ignored once choiceSent is set; the submit button's interactable flag is
//     the submit guard, and the panel never makes the button interactable again (the next turn's set-up does).
//   - A submit goes on only in one of the two game modes and in the submit phase; a missing token parent, a seat
//     other than 1 to 3 or a token prefab that does not load stop it with one warning, before anything is sent.
//   - The typed answer is read with every script's decimal digits (Arabic-Indic too); a text that is no whole
//     number is still sent, with null as its number.
//   - Main thread only. One panel per scene: the first to wake is the instance, later copies remove themselves.
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/InputField.h"

namespace mossgrove {

class AnimatedPanel;
class OnlineGameController;

class PlayerResponsePanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The panel that woke first in this scene, or null.
    static PlayerResponsePanel* Instance();

    // The chosen index goes out as a number; later choices of the turn do nothing.
    void SendChoice(int choiceIndex, engine::GameObject* clicked);
    // Sends the typed answer and plays the token's flight (see the rules above).
    void SubmitInput();
    // The match set-up's texts: the match record's phase first, then the game mode.
    void SetModeTexts(std::string phase, std::string mode);

    // The answer as a 64-bit whole number: optional sign and decimal digits of any script, blanks around
    // it ignored; none for anything else, an empty text or a value out of range.
    static std::optional<std::int64_t> ParseAnswer(std::string_view text);

    engine::Ref<engine::TMP_InputField> answerInput;
    std::string phaseText;
    std::string modeText;
    engine::Ref<engine::Transform> tokenParent;
    engine::Vector2 tokenStart;
    engine::Vector2 tokenTargetA;
    engine::Vector2 tokenTargetB;
    engine::Ref<engine::GameObject> helpersFadeObject;
    engine::Ref<AnimatedPanel> turnPanel;
    engine::Ref<engine::GameObject> submittedPanel;
    bool choiceSent = false;  // not in the scene: the match set-up writes it
    engine::Ref<engine::GameObject> submitButtonObject;
    engine::Ref<OnlineGameController> controller;

protected:
    void Awake() override;

private:
    void HideTurnIndicator() const;
    // The turn's answer went out: the cue that ticks while the player thinks stops.
    static void StopThinkingCue();
};

// The match set-up's assignment of the panel's phase and mode texts.
struct RecordTag {
    static void Assign(PlayerResponsePanel* target, std::string first, std::string second);
};

}  // namespace mossgrove
