#pragma once
// The data of real-time events that carry nothing (written as {}). All instances are equal.
#include <any>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <typeinfo>

#include "engine/json/JsonRecord.h"

namespace mossgrove {

struct EmptyPayload {
    friend bool operator==(const EmptyPayload&, const EmptyPayload&) { return true; }
    // True exactly when `other` holds an EmptyPayload: none (an empty `other`) and other types are not equal.
    bool Equals(const std::any& other) const { return other.type() == typeid(EmptyPayload); }
    // Always 0: every instance is interchangeable.
    std::size_t GetHashCode() const { return 0; }
    std::string ToString() const;
};
TERN_RECORD(EmptyPayload);
std::ostream& operator<<(std::ostream& out, const EmptyPayload& payload);

}  // namespace mossgrove

template <>
struct std::hash<mossgrove::EmptyPayload> {
    std::size_t operator()(const mossgrove::EmptyPayload& payload) const noexcept { return payload.GetHashCode(); }
};
