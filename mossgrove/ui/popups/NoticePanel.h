#pragma once
// The notice the web service may attach to the sign-in reply: hidden, a single-text layout or a two-text
// layout, with a heading and a detail text chosen by the notice's kind (ui_texts::kNoticeTextKinds). Its
// confirmation button is usable only while the input holds the confirmation word; the button sends the
// notice confirmation. One per scene: the first copy to wake stays, later copies remove their object.
//
//   NoticePanel::Instance()->ShowNotice(reply.notice ? &*reply.notice : nullptr);
//
// Notice texts are server texts, shown as written (rich text off). A failed or refused confirmation is
// logged; nothing in the panel changes with the reply.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
class TextMeshProUGUI;
class TMP_InputField;
}  // namespace engine

namespace mossgrove {

// The notice part of the sign-in reply.
struct NoticeRecord {
    std::string Kind;
    bool Suppressed = false;
    std::string PrimaryText;
    std::string SecondaryText;
};
TERN_RECORD(NoticeRecord, Kind, Suppressed, PrimaryText, SecondaryText);

class NoticePanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    static NoticePanel* Instance();
    static void SetInstance(NoticePanel* panel);

    NoticePanel();

    // Null, an empty kind, a suppressed notice or the hide kind hide the panel and every layout; each call
    // clears the input and disables the button first.
    void ShowNotice(const NoticeRecord* notice);
    // Starts the notice confirmation on this component (scene-wired).
    void SendNoticeRequest();
    void OnConfirmInputChanged(const std::string& text);
    // The kind's texts, or the default texts for any other kind.
    std::string GetHeadingText(std::string_view kind) const;
    std::string GetDetailText(std::string_view kind) const;

    const std::optional<NoticeRecord>& currentNotice() const { return currentNotice_; }

    // Element 0: the single-text layout; element 1: the two-text layout.
    std::vector<engine::Ref<engine::GameObject>> layoutObjects;
    engine::Ref<engine::GameObject> panelRoot;
    engine::Ref<engine::TextMeshProUGUI> detailLabel;
    engine::Ref<engine::TextMeshProUGUI> headingLabel;
    engine::Ref<engine::TextMeshProUGUI> singleTextLabel;
    engine::Ref<engine::TextMeshProUGUI> primaryTextLabel;
    engine::Ref<engine::TextMeshProUGUI> secondaryTextLabel;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::TMP_InputField> confirmInput;

protected:
    void Awake() override;
    void Start() override;

private:
    // On start: listens to the confirmation input and disables the button until the word is typed.
    void WireConfirmInput();
    void ShowLayout(std::size_t index, bool shown);
    void ApplyKindTexts(const NoticeRecord& notice);

    std::optional<NoticeRecord> currentNotice_;
    std::map<std::string, std::string, std::less<>> headingTexts_;
    std::map<std::string, std::string, std::less<>> detailTexts_;
};

}  // namespace mossgrove
