/*
 * Holds a list of options and the index of the chosen one, and shows that option's text in a
 * caption. Changes to the options, the value or the caption end in RefreshShownValue, while only
 * SetValue reaches the onValueChanged listeners. The codec below lets the option list be saved,
 * loaded and cloned as a reflected field.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/json/JsonFwd.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace engine {

// An option is written as {"text": ..., "image": <sprite reference>}; the image goes through the reference
// codec so Instantiate and scene files resolve it like any other reference.
template <>
struct FieldCodec<TMP_Dropdown::OptionData> {
    using Option = TMP_Dropdown::OptionData;
    static Json Save(const Option& option, SerialWriter& writer) {
        return Json{{"text", option.text}, {"image", FieldCodec<Ref<Sprite>>::Save(option.image, writer)}};
    }
    static void Load(Option& option, const Json& in, SerialReader& reader) {
        if (!in.is_object()) return reader.Mismatch("expected an option object");
        // A missing key leaves that member as it was, so either part may be left out.
        if (auto text = in.find("text"); text != in.end())
            FieldCodec<std::string>::Load(option.text, *text, reader);
        if (auto image = in.find("image"); image != in.end())
            FieldCodec<Ref<Sprite>>::Load(option.image, *image, reader);
    }
    static void Copy(const Option& from, Option& to, const CloneMap& map) {
        to.text = from.text;
        // The image is copied through the map, unlike the plain text, because it is a reference.
        FieldCodec<Ref<Sprite>>::Copy(from.image, to.image, map);
    }
};

void TMP_Dropdown::Reflect(TypeBuilder& type) {
    Selectable::Reflect(type);
    type.Field("options", &TMP_Dropdown::options_)
        .Field("value", &TMP_Dropdown::value_)
        .Field("captionText", &TMP_Dropdown::captionText_)
        .Field("onValueChanged", &TMP_Dropdown::onValueChanged);
}

void TMP_Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    RefreshShownValue();
}

void TMP_Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void TMP_Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options_.emplace_back(text);
    RefreshShownValue();
}

void TMP_Dropdown::ClearOptions() {
    options_.clear();
    // The value goes back to 0 without a call to onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void TMP_Dropdown::SetValue(int value) {
    Set(value, true);
}

void TMP_Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void TMP_Dropdown::Set(int value, bool notify) {
    if (options_.empty()) return;
    // With three options, 7 becomes 2 and -1 becomes 0. The empty list has returned above, since
    // the upper bound would be -1 there.
    value = std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    if (value == value_) return;
    value_ = value;
    RefreshShownValue();
    // Listeners run last, so they find the new value and caption already in place.
    if (notify) onValueChanged.Invoke(value_);
}

void TMP_Dropdown::RefreshShownValue() {
    TextMeshProUGUI* caption = captionText_.Get();
    if (!caption) return;
    // The value can lie outside the list, for example after SetOptions with a shorter one; the
    // caption is then blank.
    const bool inside = value_ >= 0 && value_ < static_cast<int>(options_.size());
    caption->SetText(inside ? options_[static_cast<std::size_t>(value_)].text : std::string());
}

TextMeshProUGUI* TMP_Dropdown::captionText() const {
    return captionText_.Get();
}

void TMP_Dropdown::SetCaptionText(TextMeshProUGUI* caption) {
    captionText_ = caption;
    RefreshShownValue();
}

void TMP_Dropdown::Start() {
    // Fields filled by loading do not pass through the setters, so the caption is brought up to
    // date here.
    RefreshShownValue();
}

TERNWICK_COMPONENT(TMP_Dropdown)

}  // namespace engine
