#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BakedGlyph {
    char character;
    int atlasX, atlasY, width, height;
    int left, top; // the box's top-left corner from the pen, y counted downwards
};

struct BakedSize {
    int pixelHeight, ascent, lineHeight, advance;
    std::vector<BakedGlyph> glyphs;
};

// Every size's glyphs in one coverage atlas of a fixed width, in rows from the top down.
struct GlyphAtlas {
    int width = 0;
    int height = 0;
    int padding = 0;
    std::vector<std::uint8_t> texels;
    std::vector<BakedSize> sizes;
};

// Rasterises `characters` of the TrueType font in `fontData` at each pixel height, leaving
// `padding` blank texels around every glyph. Empty when the data is no font stb_truetype reads.
GlyphAtlas bakeGlyphs(const std::vector<std::uint8_t>& fontData, const std::string& characters,
                      const std::vector<int>& pixelHeights, int atlasWidth, int padding);
