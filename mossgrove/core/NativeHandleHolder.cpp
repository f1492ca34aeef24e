#include "core/NativeHandleHolder.h"

#include <exception>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/CoreTexts.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"

namespace mossgrove {

namespace {

// Length of the UTF-8 sequence that starts `text` at `at`, or 0 when it is not a valid one (overlong forms,
// surrogates and values above U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    }
    unsigned char second = byte(at + 1);
    if (lead == 0xE0 && second < 0xA0) return 0;  // overlong
    if (lead == 0xED && second > 0x9F) return 0;  // surrogate
    if (lead == 0xF0 && second < 0x90) return 0;  // overlong
    if (lead == 0xF4 && second > 0x8F) return 0;  // above U+10FFFF
    return length;
}

std::string ValidUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t length = Utf8SequenceLength(bytes, at);
        if (length == 0) {
            text += "\xEF\xBF\xBD";
            ++at;
        } else {
            text.append(bytes.substr(at, length));
            at += length;
        }
    }
    return text;
}

}  // namespace

NativeHandleHolder::Handle NativeHandleHolder::GetHandle() const {
    if (handle_ == kNullHandle) throw std::logic_error(std::string(core_texts::kNullHandle));
    return handle_;
}

std::string NativeHandleHolder::ReadNativeText(const NativeTextFunction& read) {
    try {
        if (!read) return {};
        std::int32_t size = read(nullptr, 0);
        if (size <= 0 || size > kMaxTextSize) return {};
        std::vector<char> buffer(static_cast<std::size_t>(size), '\0');
        std::int32_t written = read(buffer.data(), size);
        // The text may have changed between the calls: never trust a size beyond the buffer.
        if (written <= 0) return {};
        if (written > size) throw std::length_error(std::string(core_texts::kNativeTextBadSize));
        std::string_view bytes(buffer.data(), static_cast<std::size_t>(written) - 1);  // without the zero
        bytes = bytes.substr(0, bytes.find('\0'));
        return ValidUtf8(bytes);
    } catch (const std::exception& error) {
        engine::Log::Error(FormatText(core_texts::kNativeTextFailed, {error.what()}));
        return {};
    }
}

}  // namespace mossgrove
