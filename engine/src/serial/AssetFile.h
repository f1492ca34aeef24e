#pragma once
// Reads a JSON asset file (a scene, a prefab, the scene list) within the limits of ObjectFile.h.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/json/JsonFwd.h"

namespace engine::serial {

// The document, or nullopt with `error` set to why not ("cannot be opened", "is larger than ...", "is not
// valid JSON: ..."), to follow the file's name in a log line.
std::optional<Json> ReadAssetJson(const std::filesystem::path& file, std::string& error);

}  // namespace engine::serial
