// Teaches the asset catalogue the media file kinds, at start-up:
//   .png .jpg .jpeg  a Texture2D and a Sprite over all of it (pivot at the centre), both under the file's
//   name .clip            an AudioClip from {"length": seconds}; there is no sound data
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/json/JsonFwd.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/runtime/Log.h"
#include "engine/serial/Resources.h"
#include "media/MediaTexts.h"

namespace engine {

namespace {

using Assets = std::vector<std::unique_ptr<Object>>;

// The file's bytes, or false (with a warning) when it cannot be read or is larger than `limit`.
bool ReadFile(const std::filesystem::path& file, std::size_t limit, std::vector<std::uint8_t>& out) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > limit) {
        Log::Warning(std::string(media_texts::kAssetUnreadable) + file.filename().string() +
                     (error ? ": " + error.message() : std::string(": too large")));
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        Log::Warning(std::string(media_texts::kAssetUnreadable) + file.filename().string());
        return false;
    }
    return true;
}

Assets LoadPicture(const std::filesystem::path& file, const std::string&) {
    std::vector<std::uint8_t> bytes;
    // One byte over the limit is enough for LoadImage to refuse the file with its own message.
    if (!ReadFile(file, Texture2D::kMaxImageBytes + 1, bytes)) return {};
    auto texture = std::make_unique<Texture2D>(0, 0);
    if (!texture->LoadImage(bytes)) return {};
    Rect whole(0, 0, float(texture->width()), float(texture->height()));
    std::unique_ptr<Sprite> sprite = Sprite::CreateOwned(texture.get(), whole, Vector2(0.5f, 0.5f));
    Assets assets;
    assets.push_back(std::move(texture));
    assets.push_back(std::move(sprite));
    return assets;
}

Assets LoadClip(const std::filesystem::path& file, const std::string& name) {
    constexpr std::size_t kMaxClipFile = 64 << 10;
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(file, kMaxClipFile, bytes)) return {};
    Json json = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    auto length = json.is_object() ? json.find("length") : json.end();
    if (json.is_discarded() || !json.is_object() || length == json.end() || !length->is_number() ||
        !std::isfinite(length->get<double>()) || length->get<double>() < 0) {
        Log::Warning(std::string(media_texts::kClipBad) + file.filename().string());
        return {};
    }
    auto slash = name.rfind('/');
    Assets assets;
    assets.push_back(std::make_unique<AudioClip>(slash == std::string::npos ? name : name.substr(slash + 1),
                                                 length->get<float>()));
    return assets;
}

[[maybe_unused]] const bool registered = [] {
    for (const char* extension : {".png", ".jpg", ".jpeg"})
        Resources::RegisterMultiLoader(extension, LoadPicture);
    Resources::RegisterMultiLoader(".clip", LoadClip);
    return true;
}();

}  // namespace

}  // namespace engine
