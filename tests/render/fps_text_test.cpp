/*
 * Checks frameRateLines, which turns a frame rate and a drawn resolution into a rate line and a
 * resolution line, and the overlay font atlas those lines are drawn with. One case table feeds
 * both the exact-text test and the test that every character of every line exists at every font
 * size. A new character in either line therefore also needs a glyph in each size of the font.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "render/fps_text.h"
#include "render/text_overlay_font.h"

namespace {

// A drawn resolution flagged as full shows "full resolution" whatever its size. Otherwise the line
// shows its size and its share of the window's pixel area.
struct LinesCase {
    double framesPerSecond;
    Resolution drawn;
    const char* rate;
    const char* resolutionLine;
};

// All in a 1920x1080 window.
const LinesCase kLinesCases[] = {
    {59.84, {1920, 1080, true}, "59.8 fps", "full resolution"},
    {59.96, {1920, 1080, true}, "60.0 fps", "full resolution"},
    {0.0, {240, 135, false}, "0.0 fps", "240x135 (1%)"},
    {12.34, {1152, 648, false}, "12.3 fps", "1152x648 (36%)"},
    {1234.56, {1918, 1079, false}, "1234.6 fps", "1918x1079 (99%)"},
    // A count that makes no sense shows a short, sensible text.
    {-3.0, {1920, 1080, true}, "0.0 fps", "full resolution"},
    {std::nan(""), {1920, 1080, true}, "0.0 fps", "full resolution"},
    {std::numeric_limits<double>::infinity(), {1920, 1080, true}, "0.0 fps", "full resolution"},
    {1e12, {1920, 1080, true}, "99999.9 fps", "full resolution"},
};

TEST(FrameRateLines, RateWithOneDecimalThenTheDrawnSize) {
    for (const auto& [framesPerSecond, drawn, rate, resolutionLine] : kLinesCases) {
        const std::vector<std::string> lines = frameRateLines(framesPerSecond, drawn, 1920, 1080);
        // Asserting the size first keeps lines[0] and lines[1] in bounds.
        ASSERT_EQ(lines.size(), 2u) << framesPerSecond;
        EXPECT_EQ(lines[0], rate) << framesPerSecond;
        EXPECT_EQ(lines[1], resolutionLine) << framesPerSecond;
    }
}

// Every character the lines can hold is in the font at every size.
TEST(FrameRateLines, UseOnlyCharactersOfTheFont) {
    for (const auto& [framesPerSecond, drawn, rate, resolutionLine] : kLinesCases) {
        for (const std::string& line : frameRateLines(framesPerSecond, drawn, 1920, 1080)) {
            for (const OverlayFontSize& size : overlayFont().sizes) {
                for (char character : line) {
                    EXPECT_NE(size.find(character), nullptr)
                        << "'" << character << "' at " << size.pixelHeight;
                }
            }
        }
    }
}

// A glyph's quad reaches up to three texels beyond its box, and so does its neighbour's edge:
// every box needs seven blank texels around it, inside the atlas. The edge half covers the ink.
TEST(OverlayFont, EveryGlyphHasBlankTexelsAroundItsBoxAndAnEdgeOverItsInk) {
    // Covers the two three-texel reaches described above, with one texel to spare.
    constexpr int kBlank = 7;
    const OverlayFont& font = overlayFont();
    const std::vector<std::uint8_t> atlas = font.atlasTexels();
    // The atlas is two planes of width times height bytes: the ink plane first, then the edge
    // plane starting at edgeStart.
    ASSERT_EQ(atlas.size(), static_cast<std::size_t>(font.atlasWidth * font.atlasHeight * 2));
    const std::size_t edgeStart = atlas.size() / 2;
    for (const OverlayFontSize& size : font.sizes) {
        for (const OverlayGlyph& glyph : size.glyphs) {
            SCOPED_TRACE(std::string("'") + glyph.character + "' at " +
                         std::to_string(size.pixelHeight));
            // These four bounds also keep every index the loops below compute inside the atlas.
            ASSERT_GE(glyph.atlasX, kBlank);
            ASSERT_GE(glyph.atlasY, kBlank);
            ASSERT_LE(glyph.atlasX + glyph.width + kBlank, font.atlasWidth);
            ASSERT_LE(glyph.atlasY + glyph.height + kBlank, font.atlasHeight);
            int ink = 0;
            for (int y = glyph.atlasY - kBlank; y < glyph.atlasY + glyph.height + kBlank; ++y) {
                for (int x = glyph.atlasX - kBlank; x < glyph.atlasX + glyph.width + kBlank; ++x) {
                    const bool inBox = x >= glyph.atlasX && x < glyph.atlasX + glyph.width &&
                                       y >= glyph.atlasY && y < glyph.atlasY + glyph.height;
                    // Row-major offset into the ink plane; adding edgeStart gives the same texel
                    // in the edge plane.
                    const std::size_t at = static_cast<std::size_t>(y * font.atlasWidth + x);
                    ASSERT_TRUE(inBox || atlas[at] == 0) << x << ", " << y;
                    // The edge must cover the ink at every texel, in the margin as well as the
                    // box.
                    ASSERT_GE(atlas[edgeStart + at], atlas[at]) << x << ", " << y;
                    ink += atlas[at];
                }
            }
            // A space is the only glyph allowed to have no ink; any other glyph without ink would
            // draw nothing.
            EXPECT_EQ(ink > 0, glyph.character != ' ');
        }
    }
}

} // namespace
