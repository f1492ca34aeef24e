#pragma once
// Base64 (RFC 4648) in its two alphabets, for tokens and key material passed in URLs and JSON.
//
//   Base64UrlEncode("\xfb\xff")   == "-_8"      URL alphabet, no padding (PKCE, JWT parts)
//   Base64Decode("+/8=")          == "\xfb\xff"
//   Base64Decode("+/8")           == nullopt    padding is required
//
// Decoding is strict: the standard alphabet only, a length that is a multiple of four, '=' only as the last
// one or two characters, and no stray bits in the last group. Anything else gives nullopt, never a partial text.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string Base64Encode(std::string_view bytes);
std::string Base64UrlEncode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace engine
