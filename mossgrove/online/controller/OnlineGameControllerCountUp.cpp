// The count-up steps of the match summary's statistic labels.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"

namespace mossgrove {

namespace texts = online_texts;

namespace {

// Caps the decimals a running count shows; it also bounds the length Written has to fit in its
// buffer.
constexpr int kMaxDecimals = 6;

// A count-up text's number and how many decimals it is written with; none for anything else (a name, an
// empty text, a number that is not finite).
struct CountUpNumber {
    double value = 0;
    int decimals = 0;
};
// Removes the first kCountUpStrip, wherever it stands, and then needs the whole rest to be a
// number. "12.50" gives 12.5 with 2 decimals; "1e3" is refused, as fixed notation stops at the
// "e".
std::optional<CountUpNumber> ReadNumber(std::string_view text) {
    std::string stripped(text);
    if (const auto at = stripped.find(texts::kCountUpStrip); at != std::string::npos)
        stripped.erase(at, texts::kCountUpStrip.size());
    double value = 0;
    const char* end = stripped.data() + stripped.size();
    const auto [stop, error] = std::from_chars(stripped.data(), end, value, std::chars_format::fixed);
    // The finite test is needed because from_chars also reads "inf" and "nan" as numbers.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    const auto point = stripped.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(stripped.size() - point - 1);
    return CountUpNumber{value, std::min(decimals, kMaxDecimals)};
}

std::string Written(double value, int decimals) {
    // The largest float has 39 digits before the point; with sign, point and six decimals that
    // makes 47 characters, so 64 hold any finite value the count passes in.
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

}  // namespace

// Adds one label's step to the caller's sequence and its length to total. With duration 1.5 and
// interval 0.5, a number adds 2.0 and any other text 0.5. A missing label leaves both sequence and
// total untouched.
void OnlineGameController::AppendCountUpStep(engine::Sequence& sequence, std::string_view name, std::string_view text,
                                             float duration, float interval, float& total) {
    const std::string child = std::string(texts::kNamedLabelPrefix) + std::string(name);
    engine::Transform* found = labelContainer ? labelContainer->transform()->Find(child) : nullptr;
    auto* label = found ? found->gameObject()->GetComponent<engine::TextMeshProUGUI>() : nullptr;
    if (!label) return engine::Log::Warning(FormatText(texts::kCountUpNoLabel, {name}), this);

    engine::Ref<engine::TextMeshProUGUI> shown(label);
    const std::string finalText(text);
    // A negative interval counts as zero, matching the test before AppendInterval, so total stays
    // equal to what was appended.
    float running = interval > 0 ? interval : 0;
    if (const std::optional<CountUpNumber> number = ReadNumber(text)) {
        double start = 0;
        const int decimals = number->decimals;
        engine::Tweener count = engine::DOTween::To(
            [start] { return static_cast<float>(start); },
            [shown, decimals](float current) {
                if (shown) shown->SetText(Written(current, decimals));
            },
            static_cast<float>(number->value), duration);
        // A tween built from a getter and a setter has no target of its own; naming the label lets
        // it be found by target.
        count.SetTarget(label);
        sequence.Append(count);
        running += duration;
    }
    // A count-up ends showing the text as the server wrote it, suffix and all; any other text is just written.
    sequence.AppendCallback([shown, finalText] { ShowCountUpFallback(shown.Get(), finalText); });
    if (interval > 0) sequence.AppendInterval(interval);
    total += running;
}

}  // namespace mossgrove
