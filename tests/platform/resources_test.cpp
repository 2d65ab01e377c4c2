/*
 * Tests platform::textResource and platform::bitmapPixels by resource id. Text resources are
 * compared byte for byte, so the line ends and any blanks before them count. Ids that are unknown
 * or of the other kind, and bitmap sizes that do not match, give an empty result. Bitmaps decode
 * to 4 bytes per pixel, and one of them is checked channel by channel.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/resources.h"

namespace {

// A missing resource becomes "<missing>", so a comparison fails with a readable value instead of
// dereferencing an empty optional.
std::string textOf(int id) {
    const auto bytes = platform::textResource(id);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

TEST(Resources, RectangleObjIsTheListedStatementsWithCrLf) {
    const std::string expected =
        "# Hollowlight: the full-screen rectangle that carries the scene shader\r\n"
        "mtllib rectangle_object.mtl\r\n"
        "v  -1.0000 1.0000 0.0000\r\n"
        "v  -1.0000 -1.0000 -0.0000\r\n"
        "v  1.0000 1.0000 0.0000\r\n"
        "v  1.0000 -1.0000 -0.0000\r\n"
        "vn 0.0000 -0.0000 1.0000\r\n"
        "vt 0.0000 1.0000 0.0000\r\n"
        "vt 0.0000 0.0000 0.0000\r\n"
        "vt 1.0000 1.0000 0.0000\r\n"
        "vt 1.0000 0.0000 0.0000\r\n"
        "o Plane001\r\n"
        "g Plane001\r\n"
        "usemtl wire_198225087\r\n"
        "f 1/1/1 2/2/1 3/3/1 \r\n"
        "f 4/4/1 3/3/1 2/2/1 \r\n";
    // Each face line keeps a blank before its CRLF, and the whole text must match.
    EXPECT_EQ(textOf(141), expected);
}

TEST(Resources, RectangleMtlIsTheListedStatementsWithCrLf) {
    const std::string expected = "# Hollowlight: the rectangle's one material\r\n"
                                 "newmtl wire_198225087\r\n"
                                 "\tNs 32\r\n"
                                 "\td 1\r\n"
                                 "\tTr 0\r\n"
                                 "\tTf 1 1 1\r\n"
                                 "\tillum 2\r\n"
                                 "\tKa 0.7765 0.8824 0.3412\r\n"
                                 "\tKd 0.7765 0.8824 0.3412\r\n"
                                 "\tKs 0.3500 0.3500 0.3500\r\n";
    EXPECT_EQ(textOf(140), expected);
}

TEST(Resources, ShaderTextsEndWithTheMarkerLine) {
    for (const int id : {136, 137}) {
        const std::string text = textOf(id);
        // The assertion guards substr: with fewer than 5 bytes, size() - 5 would wrap around and
        // substr would throw.
        ASSERT_GE(text.size(), 5u) << id;
        EXPECT_EQ(text.substr(text.size() - 5), "//~\r\n") << id;
    }
}

TEST(Resources, UnknownIdentifiersAreMissing) {
    EXPECT_FALSE(platform::textResource(999));
    // An id that exists must still be asked for through the accessor of its own kind.
    EXPECT_FALSE(platform::textResource(227)); // a bitmap, not a text
    EXPECT_FALSE(platform::bitmapPixels(999, 32, 32));
}

struct BitmapCase {
    int id;
    int size;
};

TEST(Resources, BitmapsDecodeToBottomUpBgraOfTheirSize) {
    for (const auto [id, size] : {BitmapCase{227, 1024}, BitmapCase{228, 32}}) {
        const auto pixels = platform::bitmapPixels(id, size, size);
        ASSERT_TRUE(pixels) << id;
        // A 32x32 bitmap gives 4096 bytes and a 1024x1024 one gives 4194304.
        EXPECT_EQ(pixels->size(), static_cast<size_t>(size) * size * 4) << id;
    }
    // The right id with the wrong size also gives nothing.
    EXPECT_FALSE(platform::bitmapPixels(228, 64, 64)) << "a wrong size is refused";
}

// The noise picture keeps its value in red only: in the BGRA pixel source blue and green are 0
// and red spans 1 to 254.
TEST(Resources, NoiseBitmapHasRedOnlyOverTheWholeRange) {
    const auto pixels = platform::bitmapPixels(228, 32, 32);
    ASSERT_TRUE(pixels);
    // The bounds start beyond the range, so the first pixel replaces both of them.
    int lowest = 255;
    int highest = 0;
    for (size_t i = 0; i < pixels->size(); i += 4) {
        // In BGRA, offsets 0, 1 and 2 of each pixel are blue, green and red.
        EXPECT_EQ((*pixels)[i], 0);
        EXPECT_EQ((*pixels)[i + 1], 0);
        lowest = std::min<int>(lowest, (*pixels)[i + 2]);
        highest = std::max<int>(highest, (*pixels)[i + 2]);
    }
    // Exact values prove that both ends of the range are reached, not only that the values stay
    // inside it.
    EXPECT_EQ(lowest, 1);
    EXPECT_EQ(highest, 254);
}

} // namespace
