/*
 * Turns bytes into Base64 text in the standard and URL alphabets, and standard text back into
 * bytes. Both encoders share Encode and differ only in alphabet and padding. The decoder is
 * strict: it takes padded standard text only and returns nullopt for anything Base64Encode could
 * not have produced.
 */
#include "engine/text/Base64.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

constexpr std::string_view kStandard = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUrl = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string Encode(std::string_view bytes, std::string_view alphabet, bool pad) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes make 24 bits, read as four 6-bit digits from the top: "Man" is 0x4D616E,
        // digits 19, 22, 5, 46, giving "TWFu". The uint8_t casts stop bytes from 0x80 up from
        // sign-extending into the neighbouring ones.
        std::uint32_t group = std::uint32_t(std::uint8_t(bytes[i])) << 16 |
                              std::uint32_t(std::uint8_t(bytes[i + 1])) << 8 | std::uint8_t(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6) out += alphabet[(group >> shift) & 0x3F];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 0) return out;
    // One byte left gives two digits, two bytes give three, with the unused low bits zero: "M"
    // becomes "TQ", then "==" if padded.
    std::uint32_t group = std::uint32_t(std::uint8_t(bytes[i])) << 16;
    if (rest == 2) group |= std::uint32_t(std::uint8_t(bytes[i + 1])) << 8;
    out += alphabet[(group >> 18) & 0x3F];
    out += alphabet[(group >> 12) & 0x3F];
    if (rest == 2) out += alphabet[(group >> 6) & 0x3F];
    if (pad) out.append(rest == 1 ? 2 : 1, '=');
    return out;
}

constexpr std::array<std::int8_t, 256> DecodeTable() {
    std::array<std::int8_t, 256> table{};
    // Zero is the value of 'A', so characters outside the alphabet need a separate mark.
    for (auto& value : table) value = -1;
    for (std::size_t i = 0; i < kStandard.size(); ++i) table[std::uint8_t(kStandard[i])] = std::int8_t(i);
    return table;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    return Encode(bytes, kStandard, true);
}

std::string Base64UrlEncode(std::string_view bytes) {
    return Encode(bytes, kUrl, false);
}

std::optional<std::string> Base64Decode(std::string_view text) {
    static constexpr std::array<std::int8_t, 256> kTable = DecodeTable();
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const std::size_t digits = last ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            std::int8_t value = 0;
            if (j < digits) {
                value = kTable[std::uint8_t(text[i + j])];
                // '=' has no table entry, so padding anywhere but at the very end is rejected
                // here.
                if (value < 0) return std::nullopt;
            }
            group = group << 6 | std::uint32_t(value);
        }
        out += char((group >> 16) & 0xFF);
        if (digits >= 3) out += char((group >> 8) & 0xFF);
        if (digits == 4) out += char(group & 0xFF);
        // Bits below the last whole byte must be zero, or two texts would decode alike.
        if (digits == 3 && (group & 0xFF) != 0) return std::nullopt;
        // "TQ==" leaves 0x4D0000 and passes; "TR==" leaves 0x4D1000 and is refused, though its
        // first byte is also 'M'.
        if (digits == 2 && (group & 0xFFFF) != 0) return std::nullopt;
    }
    return out;
}

}  // namespace engine
