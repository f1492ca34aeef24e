/*
 * Tests decoding and encoding of images in Texture2D, and the Sprite rectangles laid over a
 * texture. Good images come from fixture files, while bad ones are cut from those files or built
 * as bare PNG headers. The tests load the bytes into a small texture and then compare size, pixels
 * and log. Rows count from the bottom, so pixel checks at the highest y look at the top of the
 * picture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty result, which then shows up as a failed LoadImage in
// the test. Binary mode keeps the bytes unchanged on platforms that translate line ends.
Bytes ReadFixture(const std::string& name) {
    std::ifstream in(std::string(TERNWICK_TEST_FIXTURES_DIR) + "/media/assets/resources/" + name,
                     std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void PutBigEndian(Bytes& out, std::uint32_t value) {
    // The highest byte goes first, and the cast keeps the low eight bits of each shift: 13 becomes
    // 0, 0, 0, 13.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The start of a PNG file, up to its header chunk: enough for the decoder to read the size it claims.
Bytes PngHeader(std::uint32_t width, std::uint32_t height) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Length of the header chunk's data: two sizes of four bytes and the five bytes that follow
    // them.
    PutBigEndian(png, 13);
    png.insert(png.end(), {'I', 'H', 'D', 'R'});
    PutBigEndian(png, width);
    PutBigEndian(png, height);
    png.insert(png.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    PutBigEndian(png, 0);                    // checksum, not checked by the decoder
    return png;
}

class Images : public testing_support::EngineTest {};

TEST_F(Images, PngRowsAreFlippedSoRowZeroIsTheBottom) {
    // The starting size differs from the file's 4 x 2, so the size checks prove that loading
    // resizes the texture.
    auto* texture = Object::Create<Texture2D>(2, 2);
    ASSERT_TRUE(texture->LoadImage(ReadFixture("sprites/corners.png")));
    ASSERT_EQ(texture->width(), 4);
    ASSERT_EQ(texture->height(), 2);
    // The file's top row is red, green, ...; its bottom row blue, white, grey, half-clear grey.
    EXPECT_EQ(texture->GetPixel32(0, 1), Color32(255, 0, 0, 255));
    EXPECT_EQ(texture->GetPixel32(1, 1), Color32(0, 255, 0, 255));
    EXPECT_EQ(texture->GetPixel32(0, 0), Color32(0, 0, 255, 255));
    EXPECT_EQ(texture->GetPixel32(1, 0), Color32(255, 255, 255, 255));
    EXPECT_EQ(texture->GetPixel32(3, 0), Color32(128, 128, 128, 128));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(Images, JpegDecodesToRgbaWithTheSameOrientation) {
    // Starts as RGB24 to show that loading switches the format to RGBA32, although a JPEG has no
    // alpha. The missing alpha is filled in as 255.
    auto* texture = Object::Create<Texture2D>(2, 2, TextureFormat::RGB24, false);
    ASSERT_TRUE(texture->LoadImage(ReadFixture("photos/halves.jpg")));
    EXPECT_EQ(texture->width(), 16);
    EXPECT_EQ(texture->height(), 8);
    EXPECT_EQ(texture->format(), TextureFormat::RGBA32);
    Color32 top = texture->GetPixel32(3, 7), bottom = texture->GetPixel32(3, 0);
    // JPEG is lossy, so the colours are checked against ranges: mostly red at the top, mostly blue
    // at the bottom.
    EXPECT_GT(top.r, 180);
    EXPECT_LT(top.b, 70);
    EXPECT_GT(bottom.b, 180);
    EXPECT_LT(bottom.r, 70);
    EXPECT_EQ(top.a, 255);
}

TEST_F(Images, EncodeToPngRoundTripsThroughLoadImage) {
    auto* original = Object::Create<Texture2D>(3, 2);
    // Red and alpha change with x and green changes with y, so swapped rows, swapped columns or
    // lost alpha would show. Pixel (2, 1), for example, is (160, 200, 7, 253).
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            original->SetPixel32(
                x, y, Color32(std::uint8_t(x * 80), std::uint8_t(y * 200), 7, std::uint8_t(255 - x)));
    Bytes png = original->EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(Bytes(png.begin(), png.begin() + 4), (Bytes{0x89, 'P', 'N', 'G'}));

    auto* copy = Object::Create<Texture2D>(1, 1);
    ASSERT_TRUE(copy->LoadImage(png));
    EXPECT_EQ(copy->width(), 3);
    EXPECT_EQ(copy->height(), 2);
    // Loading flips the rows, so this holds only if encoding writes the top row, y = 1, first.
    EXPECT_EQ(copy->GetPixels32(), original->GetPixels32());

    // A texture without pixels encodes to no bytes and logs one error.
    auto* empty = Object::Create<Texture2D>(0, 0);
    EXPECT_TRUE(empty->EncodeToPNG().empty());
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(Images, BadDataIsRefusedWithOneWarningAndTheTextureKept) {
    Bytes corners = ReadFixture("sprites/corners.png");
    Bytes jpeg = ReadFixture("photos/halves.jpg");
    Bytes pngWithoutPixels = PngHeader(4, 2);
    struct Case {
        const char* what;
        Bytes data;
        const char* logged;
    };
    // The signature and header chunk take 8 + 25 = 33 bytes, so the cut at 40 keeps the size but
    // loses the pixels. Both fixture files must be longer than their cuts, 40 and 200 bytes. The
    // 5000 x 5000 case keeps each side below the 8192 limit, so it is the product, 25,000,000
    // pixels, that is refused.
    const Case cases[] = {
        {"no data", {}, "no data"},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "not a PNG or JPEG"},
        {"a PNG cut after its header", Bytes(corners.begin(), corners.begin() + 40), "could not be decoded"},
        {"a PNG header and nothing else", pngWithoutPixels, "could not be decoded"},
        {"a JPEG cut after its header", Bytes(jpeg.begin(), jpeg.begin() + 200), "could not be decoded"},
        {"wider than the side limit", PngHeader(Texture2D::kMaxImageSide + 1, 1),
         "beyond the limits (8193 x 1)"},
        {"taller than the side limit", PngHeader(1, Texture2D::kMaxImageSide + 1), "beyond the limits"},
        {"more pixels than the limit", PngHeader(5000, 5000), "beyond the limits (5000 x 5000)"},
        {"a zero-sized image", PngHeader(0, 0), "not a PNG or JPEG"},
        {"more bytes than the limit", Bytes(Texture2D::kMaxImageBytes + 1, 0), "larger than the limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* texture = Object::Create<Texture2D>(2, 1);
        // This marker pixel shows that a refused load leaves the contents alone, not just the
        // size.
        texture->SetPixel32(1, 0, Color32(1, 2, 3, 4));
        // Cleared right before the load, so the single entry expected below can only come from it.
        log.Clear();
        EXPECT_FALSE(texture->LoadImage(c.data));
        EXPECT_EQ(texture->width(), 2);
        EXPECT_EQ(texture->height(), 1);
        EXPECT_EQ(texture->GetPixel32(1, 0), Color32(1, 2, 3, 4));
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
        EXPECT_TRUE(log.Contains(c.logged)) << log.Entries()[0].text;
    }
}

TEST_F(Images, SpritesCoverARectangleOfTheirTexture) {
    auto* texture = Object::Create<Texture2D>(64, 32);
    // The pivot is given as a fraction of the rectangle and kept in pixels: half of 64 x 32 is
    // (32, 16).
    Sprite* whole = Sprite::Create(texture, Rect(0, 0, 64, 32), Vector2(0.5f, 0.5f));
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->texture(), texture);
    EXPECT_EQ(whole->rect(), Rect(0, 0, 64, 32));
    EXPECT_EQ(whole->pivot(), Vector2(32, 16));  // in pixels

    // This rectangle reaches x = 40 + 32 = 72, past the texture's width of 64.
    EXPECT_EQ(Sprite::Create(texture, Rect(40, 0, 32, 32), Vector2()), nullptr);
    EXPECT_EQ(Sprite::Create(nullptr, Rect(0, 0, 1, 1), Vector2()), nullptr);
    EXPECT_EQ(log.Errors().size(), 2u);

    Object::DestroyImmediate(texture);
    // The sprite outlives its texture and then reports null, not a pointer to the destroyed
    // object.
    EXPECT_EQ(whole->texture(), nullptr);
}

}  // namespace
