#pragma once
// Re-orders wrapped legacy UI text for right-to-left reading: the value is laid out in the text's box and
// its lines are put in reverse order (last line first), so the first words end up on the bottom line.
//
//   TextFitHelper::Instance()->ReverseWrappedLines(caption, value);
//
// The helper that woke last is the instance.
#include <string_view>

#include "engine/object/Behaviour.h"

namespace engine {
class Text;
}

namespace mossgrove {

class TextFitHelper : public engine::MonoBehaviour {
public:
    static TextFitHelper* Instance();
    // Stores `helper` as the instance, as a wake does (the last one stored wins).
    static void SetInstance(TextFitHelper* helper);

    // Sets `value` on `text` and, when it wraps into two or more lines in the text's rect, replaces it with
    // those lines in reverse order, joined without a separator. A null text or a blank value does nothing.
    void ReverseWrappedLines(engine::Text* text, std::string_view value);

protected:
    void Awake() override;
};

}  // namespace mossgrove
