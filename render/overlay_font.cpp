/*
 * Builds the overlay font from the included glyph tables. find returns the first glyph with the
 * character, or null. atlasTexels copies each glyph, row by row, into a zeroed atlas image at its
 * atlas position. overlayFont makes the font once, on its first call.
 */
#include "render/overlay_font.h"

#include <algorithm>

namespace {

#include "render/overlay_glyphs.inc"

} // namespace

const OverlayGlyph* OverlayFontSize::find(char character) const {
    for (const OverlayGlyph& glyph : glyphs) {
        if (glyph.character == character) {
            return &glyph;
        }
    }
    return nullptr;
}

std::vector<std::uint8_t> OverlayFont::atlasTexels() const {
    std::vector<std::uint8_t> atlas(static_cast<std::size_t>(atlasWidth) * atlasHeight, 0);
    for (const OverlayFontSize& size : sizes) {
        for (const OverlayGlyph& glyph : size.glyphs) {
            for (int row = 0; row < glyph.height; ++row) {
                // A glyph's rows are stored one after another, width texels each, starting at
                // firstTexel.
                const auto source = glyphTexels.begin() + glyph.firstTexel + row * glyph.width;
                std::copy(source, source + glyph.width,
                          atlas.begin() + (glyph.atlasY + row) * atlasWidth + glyph.atlasX);
            }
        }
    }
    return atlas;
}

const OverlayFont& overlayFont() {
    static const OverlayFont font{kAtlasWidth, kAtlasHeight, kPadding, kGlyphTexels, kSizes};
    return font;
}
