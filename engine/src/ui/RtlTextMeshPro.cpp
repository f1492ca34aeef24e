/*
 * Shapes the parsed text for right-to-left display before the base class builds the display text
 * from it.
 */
#include "engine/ui/RtlTextMeshPro.h"

#include "engine/serial/TypeRegistry.h"
#include "engine/ui/RtlTextShaper.h"

namespace engine {

std::string RtlTextMeshPro::BuildDisplayText(std::string parsed) const {
    return TextMeshProUGUI::BuildDisplayText(ShapeRightToLeft(parsed));
}

TERNWICK_COMPONENT(RtlTextMeshPro)

}  // namespace engine
