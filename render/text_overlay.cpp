#include "render/text_overlay.h"

#include <algorithm>

#include "render/text_overlay_font.h"

namespace {

// A unit the scene samples none of, so that its bindings stay as the scene made them.
constexpr int kAtlasTextureUnit = 3;
// The window's lines for each line of text (a portrait window counts as the landscape one of
// its width), before the size is rounded down to a baked one.
constexpr int kWindowLinesPerTextLine = 28;
constexpr int kFloatsPerVertex = 4; // x, y in framebuffer pixels; s, t in atlas texels
// Attribute locations far from the scene's, which the linker gives from 0 up: the arrays the
// overlay enables and points are never the scene's.
constexpr GLuint kPositionLocation = 14;
constexpr GLuint kAtlasPositionLocation = 15;

constexpr const char* kVertexShader = R"(#version 110
attribute vec2 position;
attribute vec2 atlasPosition;
uniform vec2 framebufferSize;
varying vec2 texel;

void main()
{
    texel = atlasPosition;
    gl_Position = vec4(position / framebufferSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The atlas holds the glyphs' ink above their dark edge, a copy of the ink grown by the edge
// width. The colour is premultiplied: white ink over the edge, and where neither lies the
// frame stays exactly as it was. Quads and texels are whole pixels, so each fragment samples
// texel centres.
constexpr const char* kFragmentShader = R"(#version 110
uniform sampler2D atlas;
uniform vec2 atlasSize;
uniform float edgeRowOffset;
varying vec2 texel;

void main()
{
    float ink = texture2D(atlas, texel / atlasSize).a;
    float edge = texture2D(atlas, (texel + vec2(0.0, edgeRowOffset)) / atlasSize).a;
    gl_FragColor = vec4(vec3(ink), max(ink, edge));
}
)";

// The bindings the overlay changes while it draws, put back when it is done.
class SavedBindings {
  public:
    SavedBindings() {
        glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer_);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture_);
    }
    ~SavedBindings() {
        glUseProgram(static_cast<GLuint>(program_));
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer_));
        glActiveTexture(static_cast<GLenum>(activeTexture_));
    }
    SavedBindings(const SavedBindings&) = delete;
    SavedBindings& operator=(const SavedBindings&) = delete;

  private:
    GLint program_ = 0;
    GLint arrayBuffer_ = 0;
    GLint activeTexture_ = GL_TEXTURE0;
};

const OverlayFontSize& sizeFor(int width, int height) {
    const int wanted = std::min(height, width * 3 / 4) / kWindowLinesPerTextLine;
    const OverlayFontSize* chosen = &overlayFont().sizes.front();
    for (const OverlayFontSize& size : overlayFont().sizes) {
        if (size.pixelHeight <= wanted) {
            chosen = &size;
        }
    }
    return *chosen;
}

// Where the lines go and what they cover.
struct Layout {
    std::vector<float> vertices;
    OverlayRectangle rectangle;
    int edgeWidth;
};

class LayoutBuilder {
  public:
    explicit LayoutBuilder(int edgeWidth) : layout_{{}, {0, 0, 0, 0}, edgeWidth} {}

    // A glyph's box grown by the edge width, in two triangles that turn clockwise, as the
    // saver's front faces do.
    void addGlyph(const OverlayGlyph& glyph, int penX, int baseline) {
        const int edge = layout_.edgeWidth;
        const auto left = static_cast<float>(penX + glyph.left - edge);
        const auto right = static_cast<float>(penX + glyph.left + glyph.width + edge);
        const auto top = static_cast<float>(baseline - glyph.top + edge);
        const auto bottom = static_cast<float>(baseline - glyph.top - glyph.height - edge);
        const auto atlasLeft = static_cast<float>(glyph.atlasX - edge);
        const auto atlasRight = static_cast<float>(glyph.atlasX + glyph.width + edge);
        const auto atlasTop = static_cast<float>(glyph.atlasY - edge);
        const auto atlasBottom = static_cast<float>(glyph.atlasY + glyph.height + edge);
        const float corners[4][4] = {{left, top, atlasLeft, atlasTop},
                                     {right, top, atlasRight, atlasTop},
                                     {right, bottom, atlasRight, atlasBottom},
                                     {left, bottom, atlasLeft, atlasBottom}};
        for (int corner : {0, 1, 2, 0, 2, 3}) {
            layout_.vertices.insert(layout_.vertices.end(), corners[corner], corners[corner] + 4);
        }
        layout_.rectangle.width = std::max(layout_.rectangle.width, static_cast<int>(right));
        layout_.rectangle.height = std::max(layout_.rectangle.height, static_cast<int>(top));
    }

    Layout finish(int width, int height) {
        layout_.rectangle.width = std::min(layout_.rectangle.width, width);
        layout_.rectangle.height = std::min(layout_.rectangle.height, height);
        return layout_;
    }

  private:
    Layout layout_;
};

// The last line's descenders sit a margin above the bottom edge, every line starts a margin
// from the left edge.
Layout layOut(const std::vector<std::string>& lines, int width, int height) {
    const OverlayFontSize& size = sizeFor(width, height);
    const int edge = size.edgeWidth();
    const int margin = std::max(edge + 2, size.pixelHeight / 2);
    const int lineStep = size.lineHeight + edge; // the edges of two lines do not touch
    const int lineCount = static_cast<int>(lines.size());
    LayoutBuilder builder(edge);
    for (int line = 0; line < lineCount; ++line) {
        const int baseline = margin + (lineCount - line) * lineStep - size.ascent;
        int penX = margin;
        for (char character : lines[static_cast<std::size_t>(line)]) {
            const OverlayGlyph* glyph = size.find(character);
            if (glyph && glyph->width > 0) {
                builder.addGlyph(*glyph, penX, baseline);
            }
            penX += size.advance;
        }
    }
    return builder.finish(width, height);
}

} // namespace

TextOverlay::TextOverlay(const SceneHost& host)
    : program_(ShaderTexts{kVertexShader, kFragmentShader, ""}, host,
               {{"position", kPositionLocation}, {"atlasPosition", kAtlasPositionLocation}}) {
    glGenBuffers(1, &vertexBuffer_);
    uploadAtlas();
}

TextOverlay::~TextOverlay() {
    glDeleteTextures(1, &texture_);
    glDeleteBuffers(1, &vertexBuffer_);
}

// One coverage byte a texel, rows packed tightly; the unpack alignment is put back for the
// uploads of others.
void TextOverlay::uploadAtlas() {
    const OverlayFont& font = overlayFont();
    const std::vector<std::uint8_t> texels = font.atlasTexels();
    const SavedBindings saved;
    glGenTextures(1, &texture_);
    glActiveTexture(GL_TEXTURE0 + kAtlasTextureUnit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, font.atlasWidth, 2 * font.atlasHeight, 0, GL_ALPHA,
                 GL_UNSIGNED_BYTE, texels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

void TextOverlay::draw(const std::vector<std::string>& lines, int width, int height) {
    const Layout layout = layOut(lines, width, height);
    if (layout.vertices.empty()) {
        return;
    }
    const OverlayFont& font = overlayFont();
    const SavedBindings saved;
    glViewport(0, 0, width, height);
    program_.use();
    glUniform2f(program_.uniformLocation("framebufferSize"), static_cast<float>(width),
                static_cast<float>(height));
    glUniform2f(program_.uniformLocation("atlasSize"), static_cast<float>(font.atlasWidth),
                static_cast<float>(2 * font.atlasHeight));
    glUniform1f(program_.uniformLocation("edgeRowOffset"), static_cast<float>(font.atlasHeight));
    glUniform1i(program_.uniformLocation("atlas"), kAtlasTextureUnit);
    glActiveTexture(GL_TEXTURE0 + kAtlasTextureUnit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    bindVertices(layout.vertices);
    // Premultiplied colour; the frame's alpha stays as the scene left it.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(layout.vertices.size() / kFloatsPerVertex));
    glDisable(GL_BLEND);
    glDisableVertexAttribArray(kPositionLocation);
    glDisableVertexAttribArray(kAtlasPositionLocation);
}

void TextOverlay::bindVertices(const std::vector<float>& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STREAM_DRAW);
    constexpr GLsizei kStride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(kPositionLocation);
    glVertexAttribPointer(kPositionLocation, 2, GL_FLOAT, GL_FALSE, kStride, nullptr);
    glEnableVertexAttribArray(kAtlasPositionLocation);
    glVertexAttribPointer(kAtlasPositionLocation, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(2 * sizeof(float)));
}

OverlayRectangle TextOverlay::rectangle(const std::vector<std::string>& lines, int width,
                                        int height) {
    return layOut(lines, width, height).rectangle;
}
