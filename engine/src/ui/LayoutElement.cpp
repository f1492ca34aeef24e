/*
 * Registers the sizes, priority and ignore flag of LayoutElement for serialization, after the
 * fields of its base class.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/serial/TypeRegistry.h"

namespace engine {

void LayoutElement::Reflect(TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    // The strings are the serialized names and stand apart from the C++ members, so renaming a
    // member leaves its string as it is.
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout_)
        .Field("minWidth", &LayoutElement::minWidth_)
        .Field("minHeight", &LayoutElement::minHeight_)
        .Field("preferredWidth", &LayoutElement::preferredWidth_)
        .Field("preferredHeight", &LayoutElement::preferredHeight_)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth_)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight_)
        .Field("layoutPriority", &LayoutElement::layoutPriority_);
}
TERNWICK_COMPONENT(LayoutElement)

}  // namespace engine
