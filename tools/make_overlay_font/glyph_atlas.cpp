/*
 * Bakes glyphs of one TrueType font at several pixel heights into a single 8-bit coverage atlas
 * with stb_truetype. A first pass measures each height and reserves a box for every glyph through
 * a shelf packer, which fixes the atlas height. Only then are the texels allocated, and a second
 * pass rasterises each glyph into its reserved box, using the atlas width as the row stride.
 */
#include "glyph_atlas.h"

#include <algorithm>
#include <cmath>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace {

// Places boxes left to right in rows, a new row when the next box would not fit.
class ShelfPacker {
  public:
    ShelfPacker(int width, int padding)
        : width_(width), padding_(padding), x_(padding), y_(padding) {}

    // The top-left corner for a box of this size.
    std::pair<int, int> place(int width, int height) {
        // With width 64 and padding 2, after two boxes of 20 the pen is at 46; a third box of 20
        // would reach 46 + 20 + 2 = 68 > 64, so the pen goes back to 2 and down by the row's
        // tallest box plus the padding.
        if (x_ + width + padding_ > width_) {
            x_ = padding_;
            y_ += rowHeight_ + padding_;
            rowHeight_ = 0;
        }
        const std::pair<int, int> corner{x_, y_};
        x_ += width + padding_;
        rowHeight_ = std::max(rowHeight_, height);
        return corner;
    }

    // Covers the rows already placed, the current row and the padding below it.
    int usedHeight() const { return y_ + rowHeight_ + padding_; }

  private:
    int width_, padding_, x_, y_;
    int rowHeight_ = 0;
};

// stb's descent is negative, so ascent minus descent plus the line gap is the full line height;
// all values are scaled to the pixel height and rounded, and the advance of '0' stands for every
// character.
BakedSize measureSize(const stbtt_fontinfo& font, int pixelHeight) {
    const float scale = stbtt_ScaleForPixelHeight(&font, static_cast<float>(pixelHeight));
    int ascent = 0, descent = 0, lineGap = 0, advance = 0, leftBearing = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &lineGap);
    stbtt_GetCodepointHMetrics(&font, '0', &advance, &leftBearing); // monospaced: all alike
    return {pixelHeight,
            static_cast<int>(std::lround(ascent * scale)),
            static_cast<int>(std::lround((ascent - descent + lineGap) * scale)),
            static_cast<int>(std::lround(advance * scale)),
            {}};
}

BakedGlyph placeGlyph(const stbtt_fontinfo& font, char character, float scale,
                      ShelfPacker& packer) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // y0 is negative above the baseline, so the box's left and top offsets come out relative to
    // the pen with y counted downwards.
    stbtt_GetCodepointBitmapBox(&font, character, scale, scale, &x0, &y0, &x1, &y1);
    const auto [atlasX, atlasY] = packer.place(x1 - x0, y1 - y0);
    return {character, atlasX, atlasY, x1 - x0, y1 - y0, x0, y0};
}

} // namespace

GlyphAtlas bakeGlyphs(const std::vector<std::uint8_t>& fontData, const std::string& characters,
                      const std::vector<int>& pixelHeights, int atlasWidth, int padding) {
    stbtt_fontinfo font;
    // Empty data, or data stb_truetype cannot read as a font, gives a default atlas of zero size
    // with no sizes.
    if (fontData.empty() || !stbtt_InitFont(&font, fontData.data(), 0)) {
        return {};
    }
    GlyphAtlas atlas{atlasWidth, 0, padding, {}, {}};
    ShelfPacker packer(atlasWidth, padding);
    for (int pixelHeight : pixelHeights) {
        BakedSize size = measureSize(font, pixelHeight);
        const float scale = stbtt_ScaleForPixelHeight(&font, static_cast<float>(pixelHeight));
        for (char character : characters) {
            size.glyphs.push_back(placeGlyph(font, character, scale, packer));
        }
        atlas.sizes.push_back(std::move(size));
    }
    atlas.height = packer.usedHeight();
    atlas.texels.assign(static_cast<std::size_t>(atlas.width) * atlas.height, 0);
    for (std::size_t i = 0; i < atlas.sizes.size(); ++i) {
        // Sizes were pushed one per pixel height in order, so pixelHeights[i] is the height of
        // sizes[i].
        const float scale = stbtt_ScaleForPixelHeight(&font, static_cast<float>(pixelHeights[i]));
        for (const BakedGlyph& glyph : atlas.sizes[i].glyphs) {
            // Points stb at the box's top-left texel; with the atlas width as stride it writes
            // each glyph row in place.
            stbtt_MakeCodepointBitmap(
                &font,
                &atlas.texels[static_cast<std::size_t>(glyph.atlasY) * atlas.width + glyph.atlasX],
                glyph.width, glyph.height, atlas.width, scale, scale, glyph.character);
        }
    }
    return atlas;
}
