#include "serial/AssetFile.h"

#include <fstream>
#include <system_error>

#include "engine/json/Json.h"
#include "engine/serial/ObjectFile.h"

namespace engine::serial {

std::optional<Json> ReadAssetJson(const std::filesystem::path& file, std::string& error) {
    const std::string limit =
        "is larger than the " + std::to_string(kMaxObjectFileBytes >> 20) + " MiB limit for asset files";
    std::error_code failed;
    // The size is checked before reading, and again while reading, for a file that grows meanwhile.
    if (std::filesystem::file_size(file, failed) > kMaxObjectFileBytes && !failed) {
        error = limit;
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    std::string text;
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxObjectFileBytes) {
            error = limit;
            return std::nullopt;
        }
    }
    if (in.bad()) {
        error = "cannot be read";
        return std::nullopt;
    }
    // TryParse holds the nesting to kJsonMaxDepth, which keeps the readers' recursion bounded.
    ParseResult parsed = TryParse(text);
    if (!parsed.ok()) {
        error = "is not valid JSON: " + parsed.error;
        return std::nullopt;
    }
    return std::move(parsed.value);
}

}  // namespace engine::serial
