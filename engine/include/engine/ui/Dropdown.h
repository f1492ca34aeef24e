#pragma once
// The text kit's dropdown: a list of options and the chosen one, shown in a caption label. There is no popup
// list headless; the choice changes through SetValue (as a pick in the list would).
//
//   dropdown->ClearOptions();
//   dropdown->AddOptions({"Red", "Green"});
//   dropdown->SetValue(1);   // caption shows "Green", onValueChanged(1)
#include <string>
#include <vector>

#include "engine/media/Sprite.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UnityEvent.h"

namespace engine {

class TextMeshProUGUI;

class TMP_Dropdown : public Selectable {
public:
    struct OptionData {
        OptionData() = default;
        OptionData(std::string optionText) : text(std::move(optionText)) {}  // NOLINT: implicit, as the kit
        OptionData(std::string optionText, Sprite* optionImage)
            : text(std::move(optionText)), image(optionImage) {}
        std::string text;
        Ref<Sprite> image;
    };

    static void Reflect(TypeBuilder& type);

    const std::vector<OptionData>& options() const { return options_; }
    // Replaces the options and refreshes the caption (the value is kept as it is, as in the kit).
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<OptionData>& options);
    void AddOptions(const std::vector<std::string>& texts);
    // Removes every option; the value becomes 0 and the caption empty.
    void ClearOptions();

    int value() const { return value_; }
    // Clamped to the options; ignored while there are none. Refreshes the caption; onValueChanged when the
    // clamped value differs from the current one.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    // Caption text = options[value].text (empty when the value is outside the options).
    void RefreshShownValue();

    TextMeshProUGUI* captionText() const;
    void SetCaptionText(TextMeshProUGUI* caption);

    Event<int> onValueChanged;

protected:
    void Start() override;

private:
    void Set(int value, bool notify);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<TextMeshProUGUI> captionText_;
};

}  // namespace engine
