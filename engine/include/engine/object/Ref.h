#pragma once
// Ref<T>: a weak handle to an engine object. It reads as null once the object has been destroyed and freed,
// so "destroyed equals null" holds everywhere: `if (ref) ref->...`. Copying is free (no allocation, no
// atomics). Refs are for the main thread, like the objects they point to.
#include <compare>
#include <cstdint>
#include <type_traits>

#include "engine/object/Object.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {  // NOLINT: implicit, like a pointer
        if (object) {
            slot_ = static_cast<const Object*>(object)->RefSlot();
            generation_ = static_cast<const Object*>(object)->RefGeneration();
        }
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(Object::Resolve(slot_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Alive() const { return Get() != nullptr; }

    // Identity: two refs to the same object are equal; two dead refs are equal to null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    // Refs that were once set: the slot, not the liveness (for maps keyed by object).
    std::uint64_t Key() const { return (std::uint64_t(slot_) << 32) | generation_; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  // 0: never set
};

template <typename T>
Ref<T> MakeRef(T* object) {
    return Ref<T>(object);
}

// Casts a ref down to a derived type; null when the object is not a U.
template <typename U, typename T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace engine
