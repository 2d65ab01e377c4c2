/*
 * Draws a loaded mesh with a registered program. The constructor points the vertex buffers at the
 * mesh's interleaved arrays. init has to run once, with the program registered and its context
 * current: it records each attribute's location, size and offset, then uploads both arrays. Each
 * draw makes the program current, runs the subclass hooks, sets the model, world-projection and
 * model-projection matrices plus the subclass's uniforms, rebinds the buffers with their attribute
 * pointers and draws indexed triangles.
 */
#include "render/drawable.h"

#include <cstdint>

GLFWVertexBuffers::GLFWVertexBuffers(ProgramRegistry& registry) : registry_(registry) {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
}

GLFWVertexBuffers::~GLFWVertexBuffers() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

// Only the pointer is kept, and upload reads it later, so the data must still be alive then. Sizes
// are in bytes and the stride is in floats.
void GLFWVertexBuffers::setVertexData(int sizeBytes, const float* data, int strideFloats) {
    vertexSize_ = sizeBytes;
    vertexData_ = data;
    stride_ = strideFloats;
}

void GLFWVertexBuffers::setIndexData(int sizeBytes, const std::uint32_t* data, int count) {
    indexSize_ = sizeBytes;
    indexData_ = data;
    indexCount_ = count;
}

void GLFWVertexBuffers::addAttribute(const std::string& programName,
                                     const std::string& attributeName, int size, int offset) {
    // get returns null for a name that was never added to the registry, so the program has to be
    // added before any attributes are declared.
    const GLint location = registry_.get(programName)->attributeLocation(attributeName);
    attributeLocations_.try_emplace(attributeName, location);
    attributeSizes_.try_emplace(attributeName, size);
    attributeOffsets_.try_emplace(attributeName, offset);
}

// Attributes are set up in the byte order of their names. One the program does not use has
// location -1; OpenGL rejects it without effect, so it is skipped here.
void GLFWVertexBuffers::bind() const {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    for (const auto& [name, location] : attributeLocations_) {
        if (location < 0) {
            continue;
        }
        const auto index = static_cast<GLuint>(location);
        // Offsets and the stride are counted in floats and turned into bytes: position_normal at
        // offset 5 starts at byte 20 of a 96-byte vertex. While a buffer is bound, the pointer
        // argument is read as that byte offset.
        const auto offsetBytes = static_cast<std::uintptr_t>(attributeOffsets_.at(name)) * 4;
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, attributeSizes_.at(name), GL_FLOAT, GL_FALSE, stride_ * 4,
                              reinterpret_cast<const void*>(offsetBytes));
    }
}

void GLFWVertexBuffers::upload() const {
    // bind makes both buffers current, and the two glBufferData calls fill them.
    bind();
    glBufferData(GL_ARRAY_BUFFER, vertexSize_, vertexData_, GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexSize_, indexData_, GL_STATIC_DRAW);
}

GLFWDrawableObject::GLFWDrawableObject(SceneState& sceneState, GLFWCamera& camera,
                                       ProgramRegistry& registry, const char* programName,
                                       int objResource, int mtlResource, float scale,
                                       const SceneHost& host)
    : sceneState_(sceneState), registry_(registry), mesh_(objResource, mtlResource, scale, host),
      buffers_(registry), camera_(camera), programName_(programName) {
    buffers_.setVertexData(mesh_.vertexSize(), mesh_.vertexData(), mesh_.stride());
    buffers_.setIndexData(mesh_.indexSize(), mesh_.indexData(), mesh_.indexCount());
}

void GLFWDrawableObject::init() {
    declareAttributes();
    buffers_.upload();
}

void GLFWDrawableObject::drawWith(const char* programName) {
    // This is set first so that the subclass's updateUniforms writes to the program of this draw,
    // not to the object's own program.
    drawingProgram_ = programName;
    registry_.use(programName);
    beforeDraw();
    const Mat4f view = camera_.currentView();
    const Mat4f projection = camera_.projection();
    const Mat4f worldProjection = projection * view;
    setUniform(programName, "model_world", model_);
    setUniform(programName, "world_projection", worldProjection);
    // The model matrix is applied first, so this one product takes model coordinates straight to
    // clip space.
    setUniform(programName, "model_projection", worldProjection * model_);
    updateUniforms();
    buffers_.bind();
    // The null pointer means offset 0 into the element buffer that bind made current.
    glDrawElements(GL_TRIANGLES, buffers_.indexCount(), GL_UNSIGNED_INT, nullptr);
}

void GLFWDrawableObject::setUniform(const char* programName, const char* name, float value) {
    glUniform1f(registry_.get(programName)->uniformLocation(name), value);
}

void GLFWDrawableObject::setUniform(const char* programName, const char* name, const Mat4f& value) {
    glUniformMatrix4fv(registry_.get(programName)->uniformLocation(name), 1, GL_FALSE, data(value));
}

void GLFWDrawableSky::declareAttributes() {
    // Offsets 0, 3 and 5 are the first three slots of the 24-float vertex; the stride steps over
    // the attributes left out.
    buffers_.addAttribute(programName_, "position", 3, 0);
    buffers_.addAttribute(programName_, "position_tex", 2, 3);
    buffers_.addAttribute(programName_, "position_normal", 3, 5);
}

// Read at the moment of the draw: the two draws of a reduced-resolution frame see their own
// viewport sizes and the same time.
void GLFWDrawableSky::updateUniforms() {
    setUniform(drawingProgram_, "iTime", sceneState_.time);
    setUniform(drawingProgram_, "viewportWidth", sceneState_.width);
    setUniform(drawingProgram_, "viewportHeight", sceneState_.height);
}
