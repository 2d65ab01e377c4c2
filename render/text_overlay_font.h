#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Glyphs of a monospaced font rasterised at a few pixel heights into one 8-bit coverage atlas,
// baked by tools/make_overlay_font and compiled in: text drawn with them looks the same on
// every system, whatever fonts it has.

struct OverlayGlyph {
    char character;
    std::int16_t atlasX, atlasY; // top-left corner of the glyph's box in the atlas
    std::int16_t width, height;  // its box; 0 for a blank
    std::int16_t left, top;      // the box's top-left corner from the pen, y counted downwards
    std::int32_t firstTexel;     // where the box's rows start in the font's glyph texels
};

struct OverlayFontSize {
    int pixelHeight; // from the highest ascender to the lowest descender
    int ascent;      // from the top of a line to its baseline
    int lineHeight;  // from one baseline to the next
    int advance;     // every glyph's width on the line
    std::span<const OverlayGlyph> glyphs;

    // The glyph of `character`, or null for a character the font was not baked with.
    const OverlayGlyph* find(char character) const;

    // How far the dark edge around text of this size reaches beyond the ink: one texel for
    // small text, up to three for the largest.
    int edgeWidth() const;
};

struct OverlayFont {
    int atlasWidth;
    int atlasHeight;
    // Blank texels around every glyph, more than twice the widest edge drawn around text, so
    // that sampling a glyph's edge never reaches its neighbour.
    int padding;
    // Each glyph's box, rows from the top down, one coverage byte a texel: only the boxes are
    // stored, the blank texels between them are not.
    std::span<const std::uint8_t> glyphTexels;
    std::span<const OverlayFontSize> sizes; // smallest first

    // The whole atlas, twice as high as `atlasHeight`, rows from the top down: first the ink,
    // every glyph's box in its place and blank around; then the edge, each glyph's ink grown by
    // its size's edge width.
    std::vector<std::uint8_t> atlasTexels() const;
};

const OverlayFont& overlayFont();
