/*
 * Compares the lower-case hex SHA-256 of fixed inputs with known digests, from the empty string to
 * one with a zero byte inside.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Hash.h"

using namespace engine;

// Known vectors (FIPS 180-2), including bytes that are not text.
TEST(Hash, Sha256HexMatchesKnownDigests) {
    struct Case {
        // A std::string carries its length, so the last case is hashed past its zero byte.
        std::string text;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string("a\0b", 3), "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
    };
    for (const Case& c : cases) EXPECT_EQ(Sha256Hex(c.text), c.digest) << c.text.size();
}
