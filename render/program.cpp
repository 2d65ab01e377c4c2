#include "render/program.h"

#include <array>
#include <string_view>
#include <vector>

#include "render/text_resource.h"

namespace {

std::string readSource(int resource) {
    std::vector<char> buffer(kShaderSourceCapacity + 4);
    loadTextResource(resource, buffer.data(), kShaderSourceCapacity);
    return buffer.data();
}

// The version line must stay first in a GLSL text: the defines go right after it.
std::array<std::string_view, 3> withDefines(const std::string& source, const std::string& defines) {
    const std::size_t lineEnd = source.find('\n');
    const std::size_t split = lineEnd == std::string::npos ? source.size() : lineEnd + 1;
    const std::string_view text(source);
    return {text.substr(0, split), defines, text.substr(split)};
}

// The info log of a shader or a program, read with that kind of object's own two queries.
template <typename ParameterQuery, typename LogQuery>
std::string infoLog(GLuint object, ParameterQuery parameter, LogQuery log) {
    GLint length = 0;
    parameter(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    log(object, length, nullptr, text.data());
    return text.data();
}

} // namespace

ShaderTexts readShaderResources(int vertexResource, int fragmentResource) {
    return {readSource(vertexResource), readSource(fragmentResource), ""};
}

GLFWProgram::GLFWProgram(int vertexResource, int fragmentResource, const SceneHost& host)
    : GLFWProgram(readShaderResources(vertexResource, fragmentResource), host) {}

GLFWProgram::GLFWProgram(ShaderTexts texts, const SceneHost& host,
                         const std::vector<AttributeLocation>& attributes)
    : texts_(std::move(texts)) {
    program_ = glCreateProgram();
    vertexShader_ =
        compile(GL_VERTEX_SHADER, texts_.vertex, "", "Vertex shader compilation error", host);
    fragmentShader_ = compile(GL_FRAGMENT_SHADER, texts_.fragment, texts_.fragmentDefines,
                              "Fragment shader compilation error", host);
    glAttachShader(program_, vertexShader_);
    glAttachShader(program_, fragmentShader_);
    link(attributes, host);
}

GLFWProgram::~GLFWProgram() {
    glDeleteShader(vertexShader_);
    glDeleteShader(fragmentShader_);
    glDeleteProgram(program_);
}

// A shader that does not compile leaves nothing to draw with: its log and then the fixed
// message are shown, and the process ends.
GLuint GLFWProgram::compile(GLenum type, const std::string& source, const std::string& defines,
                            const char* failureMessage, const SceneHost& host) {
    const GLuint shader = glCreateShader(type);
    const auto parts = withDefines(source, defines);
    const GLchar* strings[3];
    GLint lengths[3];
    for (std::size_t i = 0; i < parts.size(); ++i) {
        strings[i] = parts[i].data();
        lengths[i] = static_cast<GLint>(parts[i].size());
    }
    glShaderSource(shader, 3, strings, lengths);
    glCompileShader(shader);
    GLint status = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status == GL_FALSE) {
        const std::string log = infoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        host.failStartup({log, failureMessage}, SceneHost::Windowing::Kept);
    }
    return shader;
}

// Shaders that compile may still not make a program (a stage without main, a varying one stage
// reads and the other lacks): a program that does not link draws nothing, and ends the start-up
// as a shader that does not compile does.
void GLFWProgram::link(const std::vector<AttributeLocation>& attributes, const SceneHost& host) {
    for (const auto& [name, location] : attributes) {
        glBindAttribLocation(program_, location, name);
    }
    glLinkProgram(program_);
    GLint status = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &status);
    if (status == GL_FALSE) {
        host.failStartup(
            {infoLog(program_, glGetProgramiv, glGetProgramInfoLog), "Shader program link error"},
            SceneHost::Windowing::Kept);
    }
}

void GLFWProgram::use() const {
    glUseProgram(program_);
}

template <typename Query> GLint GLFWProgram::cachedLocation(const std::string& name, Query query) {
    const auto cached = locations_.find(name);
    if (cached != locations_.end()) {
        return cached->second;
    }
    const GLint location = query(program_, name.c_str());
    locations_.emplace(name, location);
    return location;
}

GLint GLFWProgram::uniformLocation(const std::string& name) {
    return cachedLocation(name, glGetUniformLocation);
}

GLint GLFWProgram::attributeLocation(const std::string& name) {
    return cachedLocation(name, glGetAttribLocation);
}

void ProgramRegistry::add(const std::string& name, int vertexResource, int fragmentResource) {
    add(name, readShaderResources(vertexResource, fragmentResource));
}

void ProgramRegistry::add(const std::string& name, ShaderTexts texts) {
    auto program = std::make_unique<GLFWProgram>(std::move(texts), host_);
    programs_.try_emplace(name, std::move(program));
}

GLFWProgram* ProgramRegistry::get(const std::string& name) const {
    const auto found = programs_.find(name);
    return found == programs_.end() ? nullptr : found->second.get();
}

void ProgramRegistry::use(const std::string& name) const {
    get(name)->use();
}
