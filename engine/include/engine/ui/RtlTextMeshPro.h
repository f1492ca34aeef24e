#pragma once
// A text component for right-to-left languages: a distinct type that rows look up. `text()` returns the
// text exactly as set; `displayText()` is the shaped line in visual order (see RtlTextShaper.h), built from
// the parsed text, so rich-text tags are removed before shaping rather than reordered with the letters.
#include "engine/ui/TextMeshProUGUI.h"

namespace engine {

class RtlTextMeshPro : public TextMeshProUGUI {
protected:
    std::string BuildDisplayText(std::string parsed) const override;
};

}  // namespace engine
