/*
 * Checks Base64 encoding in the standard and URL alphabets against fixed vectors, strict decoding,
 * and the length of secure random bytes. The standard form is padded and decodes back to its
 * bytes; the URL form drops the padding and is only encoded here.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/runtime/Random.h"
#include "engine/text/Base64.h"
#include "engine/text/Hash.h"

using namespace engine;

// RFC 4648 section 10 vectors, and bytes that differ between the two alphabets.
TEST(Base64, EncodesTheKnownVectorsInBothAlphabets) {
    struct Case {
        std::string bytes;
        const char* standard;
        const char* url;
    };
    const Case cases[] = {
        {"", "", ""},           {"f", "Zg==", "Zg"},           {"fo", "Zm8=", "Zm8"},
        {"foo", "Zm9v", "Zm9v"}, {"foobar", "Zm9vYmFy", "Zm9vYmFy"}, {"\xfb\xff", "+/8=", "-_8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Base64Encode(c.bytes), c.standard);
        EXPECT_EQ(Base64UrlEncode(c.bytes), c.url);
        EXPECT_EQ(Base64Decode(c.standard), c.bytes) << c.standard;
    }
}

TEST(Base64, DecodingRefusesWhatIsNotStrictBase64) {
    // A refusal is nullopt, not an empty string. Right length and alphabet are not enough: in
    // "Zh==" the h is 33, binary 100001, and its four low bits belong to no byte, so they must be
    // zero.
    for (const char* text : {"Zg", "Zg=", "Z===", "Zm9v!A==", "-_8=", "Zh==", "Zm9=", "Zg==Zg==", "Z=g="})
        EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
}

// A PKCE S256 challenge: the raw digest (FIPS 180-2 "abc" vector) in Base64url without padding.
TEST(Base64, GivesTheS256ChallengeOfAKnownDigest) {
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 32 bytes give 43 characters once the single = is dropped.
    EXPECT_EQ(Base64UrlEncode(Sha256("abc")), "ungWv48Bz-pBQUDeXa4iI7ADYaOWF3qctBD_YfIAFa0");
}

TEST(Base64, SecureBytesHaveTheAskedLengthAndDiffer) {
    EXPECT_EQ(Random::SecureBytes(0), "");
    std::string first = Random::SecureBytes(32);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_NE(first, Random::SecureBytes(32));
}
