#pragma once
// Digests of text, for names derived from outside input (cache file names, keys): a digest has a fixed length
// and a fixed alphabet whatever the input holds.
//
//   Sha256Hex("abc") == "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"
#include <string>
#include <string_view>

namespace engine {

// The SHA-256 digest of the bytes of `text` as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view text);
// The same digest as its 32 raw bytes.
std::string Sha256(std::string_view text);

}  // namespace engine
