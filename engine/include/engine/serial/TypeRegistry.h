#pragma once
// Component types by name, with their serialised fields and named methods. One list of fields serves scene
// files, prefab files, Instantiate's cloning and the hierarchy dump.
//
//   class Spinner : public MonoBehaviour {
//   public:
//       float speed = 90;
//       Ref<Transform> target;
//       void Spin();
//       static void Reflect(TypeBuilder& type) {
//           MonoBehaviour::Reflect(type);           // a base's fields first, if it has any
//           type.Field("speed", &Spinner::speed);
//           type.Field("target", &Spinner::target);
//           type.Method("Spin", &Spinner::Spin);   // for Invoke by name and persistent UI listeners
//       }
//   };
//   TERNWICK_COMPONENT(Spinner)   // in one .cpp: makes the type known by name before first use
//
// Field types: bool, integers, floats, std::string, enums, the math types, Ref<T> to objects and components
// (written as paths inside the file, or as asset names), std::vector of these, and records that convert to
// and from Json. Other kits add types by specialising FieldCodec<T>.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine {

class SerialWriter;
class SerialReader;

// Maps original objects to their clones while Instantiate copies a tree.
class CloneMap {
public:
    void Add(const Object* original, Object* clone) { map_[original] = clone; }
    // The clone of `original` when it lies inside the cloned tree, else `original` itself.
    Object* Map(Object* original) const {
        auto found = map_.find(original);
        return found == map_.end() ? original : found->second;
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

struct FieldInfo {
    std::string name;
    std::function<void(const Component&, Json&, SerialWriter&)> save;
    std::function<void(Component&, const Json&, SerialReader&)> load;
    std::function<void(const Component&, Component&, const CloneMap&)> copy;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;  // null for abstract types
    bool isTransform = false;
    std::vector<FieldInfo> fields;
    std::map<std::string, std::function<void(Component&)>, std::less<>> methods;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const std::function<void(Component&)>* FindMethod(std::string_view methodName) const;
};

template <typename T, typename = void>
struct FieldCodec;  // save(const T&, SerialWriter&) -> Json; load(T&, const Json&, SerialReader&); copy

class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <typename C, typename M>
    TypeBuilder& Field(std::string name, M C::*member) {
        FieldInfo field;
        field.name = std::move(name);
        field.save = [member](const Component& self, Json& out, SerialWriter& writer) {
            out = FieldCodec<M>::Save(static_cast<const C&>(self).*member, writer);
        };
        field.load = [member](Component& self, const Json& in, SerialReader& reader) {
            FieldCodec<M>::Load(static_cast<C&>(self).*member, in, reader);
        };
        field.copy = [member](const Component& from, Component& to, const CloneMap& map) {
            FieldCodec<M>::Copy(static_cast<const C&>(from).*member, static_cast<C&>(to).*member, map);
        };
        for (auto& existing : info_.fields)
            if (existing.name == field.name) {
                existing = std::move(field);
                return *this;
            }
        info_.fields.push_back(std::move(field));
        return *this;
    }

    // A field read and written through accessors, for state kept behind setters.
    template <typename C, typename V>
    TypeBuilder& Property(std::string name, V (C::*getter)() const, void (C::*setter)(V)) {
        using Value = std::remove_cvref_t<V>;
        FieldInfo field;
        field.name = std::move(name);
        field.save = [getter](const Component& self, Json& out, SerialWriter& writer) {
            out = FieldCodec<Value>::Save((static_cast<const C&>(self).*getter)(), writer);
        };
        field.load = [getter, setter](Component& self, const Json& in, SerialReader& reader) {
            Value value = (static_cast<C&>(self).*getter)();
            FieldCodec<Value>::Load(value, in, reader);
            (static_cast<C&>(self).*setter)(value);
        };
        field.copy = [getter, setter](const Component& from, Component& to, const CloneMap& map) {
            Value value = (static_cast<C&>(to).*getter)();
            FieldCodec<Value>::Copy((static_cast<const C&>(from).*getter)(), value, map);
            (static_cast<C&>(to).*setter)(value);
        };
        info_.fields.push_back(std::move(field));
        return *this;
    }

    template <typename C>
    TypeBuilder& Method(std::string name, void (C::*method)()) {
        info_.methods[std::move(name)] = [method](Component& self) { (static_cast<C&>(self).*method)(); };
        return *this;
    }
    // A method with a result (a started coroutine's handle, say): the scene's call drops it.
    template <typename C, typename R>
    TypeBuilder& Method(std::string name, R (C::*method)()) {
        info_.methods[std::move(name)] = [method](Component& self) { (void)(static_cast<C&>(self).*method)(); };
        return *this;
    }

private:
    TypeInfo& info_;
};

class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    // All registered types, by name.
    static std::vector<const TypeInfo*> All();

    template <typename T>
    static const TypeInfo& Register(std::string name);

private:
    static TypeInfo& Insert(std::string name, std::type_index type);
};

namespace detail {
// "engine::Image" -> "Image": the unqualified class name from the compiler's demangled name.
std::string ShortTypeName(const std::type_info& type);
}  // namespace detail

template <typename T>
const TypeInfo& TypeRegistry::Register(std::string name) {
    if (const TypeInfo* existing = Find(std::type_index(typeid(T)))) return *existing;
    TypeInfo& info = Insert(std::move(name), std::type_index(typeid(T)));
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        info.create = [] { return std::unique_ptr<Component>(new T()); };
    info.isTransform = std::is_base_of_v<Transform, T>;
    TypeBuilder builder(info);
    if constexpr (requires(TypeBuilder & b) { T::Reflect(b); }) T::Reflect(builder);
    return info;
}

template <typename T>
const TypeInfo& TypeOf() {
    static const TypeInfo& info = TypeRegistry::Register<T>(detail::ShortTypeName(typeid(T)));
    return info;
}

#define TERNWICK_CONCAT_INNER(a, b) a##b
#define TERNWICK_CONCAT(a, b) TERNWICK_CONCAT_INNER(a, b)
// Makes a component type known by name from start-up, so scene files can name it before any code uses it.
#define TERNWICK_COMPONENT(Type)                                                                 \
    [[maybe_unused]] static const ::engine::TypeInfo& TERNWICK_CONCAT(ternwickType_, __LINE__) = \
        ::engine::TypeOf<Type>();

}  // namespace engine

#include "engine/serial/FieldCodec.h"
