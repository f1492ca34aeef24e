#pragma once
// The engine's JSON document type: member order is kept as written.
#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::ordered_json;
}  // namespace engine
