/*
 * Builds the overlay's coverage atlas from the compiled-in glyph tables. atlasTexels copies each
 * glyph's tightly packed box rows into place in the top (ink) half, then EdgeBuilder fills the
 * bottom (edge) half by growing each glyph's ink by its size's edge width. Glyph lookup is a
 * linear search of one size's glyphs.
 */
#include "render/text_overlay_font.h"

#include <algorithm>

namespace {

#include "render/text_overlay_glyphs.inc"

// Builds the edge half of the atlas from the ink half: each glyph's ink grown by its size's
// edge width, read from that glyph's box alone, so that no neighbour's ink leaks into it.
class EdgeBuilder {
  public:
    // edgeStart_ is atlasWidth × atlasHeight, the first texel of the edge half; the ink half must
    // already be filled when build runs.
    EdgeBuilder(const OverlayFont& font, std::vector<std::uint8_t>& texels)
        : font_(font), texels_(texels), edgeStart_(texels.size() / 2) {}

    void build() {
        for (const OverlayFontSize& size : font_.sizes) {
            for (const OverlayGlyph& glyph : size.glyphs) {
                growGlyph(glyph, size.edgeWidth());
            }
        }
    }

  private:
    void growGlyph(const OverlayGlyph& glyph, int edge) {
        // The grown box stays inside the glyph's padding, which is more than twice the edge, so
        // grown boxes of neighbours never overlap.
        for (int y = glyph.atlasY - edge; y < glyph.atlasY + glyph.height + edge; ++y) {
            for (int x = glyph.atlasX - edge; x < glyph.atlasX + glyph.width + edge; ++x) {
                texels_[edgeStart_ + index(x, y)] = strongestInkNear(glyph, x, y, edge);
            }
        }
    }

    std::uint8_t strongestInkNear(const OverlayGlyph& glyph, int x, int y, int edge) const {
        std::uint8_t strongest = 0;
        // Squared distances are whole numbers, so ≤ edge² + edge matches < (edge + 0.5)²: for edge
        // 2, reach 6 keeps offset (2,1) at 5 and drops (2,2) at 8.
        const int reach = edge * edge + edge; // within a disc of radius edge + 0.5
        for (int dy = -edge; dy <= edge; ++dy) {
            for (int dx = -edge; dx <= edge; ++dx) {
                const bool inBox = x + dx >= glyph.atlasX && x + dx < glyph.atlasX + glyph.width &&
                                   y + dy >= glyph.atlasY && y + dy < glyph.atlasY + glyph.height;
                if (inBox && dx * dx + dy * dy <= reach) {
                    // Reads the ink half, which has no edgeStart_ offset.
                    strongest = std::max(strongest, texels_[index(x + dx, y + dy)]);
                }
            }
        }
        return strongest;
    }

    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * font_.atlasWidth + x;
    }

    const OverlayFont& font_;
    std::vector<std::uint8_t>& texels_;
    std::size_t edgeStart_;
};

} // namespace

const OverlayGlyph* OverlayFontSize::find(char character) const {
    for (const OverlayGlyph& glyph : glyphs) {
        if (glyph.character == character) {
            return &glyph;
        }
    }
    return nullptr;
}

int OverlayFontSize::edgeWidth() const {
    // pixelHeight 14 gives 21/14 = 1, 28 gives 2, 40 gives 3, and 60 gives 4, which is clamped to
    // 3.
    return std::clamp((pixelHeight + 7) / 14, 1, 3);
}

std::vector<std::uint8_t> OverlayFont::atlasTexels() const {
    // Zero-filled, so texels outside every box stay blank in both halves.
    std::vector<std::uint8_t> atlas(static_cast<std::size_t>(atlasWidth) * atlasHeight * 2, 0);
    for (const OverlayFontSize& size : sizes) {
        for (const OverlayGlyph& glyph : size.glyphs) {
            for (int row = 0; row < glyph.height; ++row) {
                const auto source = glyphTexels.begin() + glyph.firstTexel + row * glyph.width;
                std::copy(source, source + glyph.width,
                          atlas.begin() + (glyph.atlasY + row) * atlasWidth + glyph.atlasX);
            }
        }
    }
    EdgeBuilder(*this, atlas).build();
    return atlas;
}

const OverlayFont& overlayFont() {
    static const OverlayFont font{kAtlasWidth, kAtlasHeight, kPadding, kGlyphTexels, kSizes};
    return font;
}
