/*
 * Keeps the process-wide table of reflected component types and lists the properties that
 * Transform, RectTransform and Behaviour expose. Insert files an entry under both a name and a
 * type index, and the lookups hand out pointers to that same entry, or null when nothing matches.
 * The table has no lock, so inserting must not overlap with a lookup on another thread.
 */
#include "engine/serial/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/RectTransform.h"

namespace engine {

namespace {
struct Registry {
    // Owns the entries. The transparent std::less<> lets Find search by string_view without
    // building a std::string.
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    // Borrowed pointers into byName, so an entry removed or replaced there must be dropped here as
    // well.
    std::unordered_map<std::type_index, TypeInfo*> byType;
};
Registry& TheRegistry() {
    // Built on the first call, so a registration that runs during static initialisation finds it
    // whatever the order of the source files.
    static Registry* registry = new Registry();  // lives for the whole process: static registrations use it
    return *registry;
}
}  // namespace

std::string detail::ShortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Keeps what follows the last "::", so "engine::RectTransform" becomes "RectTransform".
    if (auto colons = name.rfind("::"); colons != std::string::npos) name = name.substr(colons + 2);
    return name;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (auto& field : fields)
        if (field.name == fieldName) return &field;
    return nullptr;
}

const std::function<void(Component&)>* TypeInfo::FindMethod(std::string_view methodName) const {
    auto found = methods.find(methodName);
    return found == methods.end() ? nullptr : &found->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& registry = TheRegistry();
    auto found = registry.byName.find(name);
    return found == registry.byName.end() ? nullptr : found->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& registry = TheRegistry();
    auto found = registry.byType.find(type);
    return found == registry.byType.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    // The map is sorted by name, so the result does not depend on registration order.
    for (auto& [name, info] : TheRegistry().byName) out.push_back(info.get());
    return out;
}

TypeInfo& TypeRegistry::Insert(std::string name, std::type_index type) {
    auto& registry = TheRegistry();
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    // Taken before the move below empties info; the heap object itself stays where it is.
    TypeInfo* raw = info.get();
    if (registry.byName.count(name)) {
        // Two types with one short name (different namespaces): the later one is known by its full name only.
        raw->name = name + "#" + type.name();
    }
    // The key comes from raw->name, after a possible rename, so key and stored name agree.
    registry.byName[raw->name] = std::move(info);
    registry.byType[type] = raw;
    return *raw;
}

void Transform::Reflect(TypeBuilder& type) {
    type.Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
    type.Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation);
    type.Property("localScale", &Transform::localScale, &Transform::SetLocalScale);
}

void RectTransform::Reflect(TypeBuilder& type) {
    type.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin);
    type.Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax);
    type.Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot);
    type.Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
    type.Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
    // Rotation and scale go through Transform's own accessors; localPosition is not listed here,
    // only anchoredPosition.
    type.Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation);
    type.Property("localScale", &Transform::localScale, &Transform::SetLocalScale);
}

void Behaviour::Reflect(TypeBuilder& type) {
    type.Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled);
}

TERNWICK_COMPONENT(Transform)
TERNWICK_COMPONENT(RectTransform)

}  // namespace engine
