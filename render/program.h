#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "render/gl.h"
#include "render/scene_host.h"

// The texts of a program's two shaders. `fragmentDefines` are lines placed right after the
// fragment shader's version line, so that one source can be built with parts compiled out.
struct ShaderTexts {
    std::string vertex;
    std::string fragment;
    std::string fragmentDefines;
};

// A vertex attribute and the location the link gives it.
struct AttributeLocation {
    const char* name;
    GLuint location;
};

inline constexpr std::size_t kShaderSourceCapacity = 16384;

// The texts of two TEXTFILE resources, each read up to its end marker.
ShaderTexts readShaderResources(int vertexResource, int fragmentResource);

// One linked program with a cache of its uniform and attribute locations. A shader that does
// not compile, or a program that does not link, ends the start-up through the host, after
// showing its log.
class GLFWProgram {
  public:
    GLFWProgram(int vertexResource, int fragmentResource, const SceneHost& host);
    // `attributes` fixes those attributes' locations; the others are the linker's choice.
    GLFWProgram(ShaderTexts texts, const SceneHost& host,
                const std::vector<AttributeLocation>& attributes = {});
    ~GLFWProgram();
    GLFWProgram(const GLFWProgram&) = delete;
    GLFWProgram& operator=(const GLFWProgram&) = delete;

    void use() const;

    // Each name costs OpenGL one query in the program's life, -1 answers included. Uniforms and
    // attributes share the cache, so a name means the same thing in both.
    GLint uniformLocation(const std::string& name);
    GLint attributeLocation(const std::string& name);

    GLuint id() const { return program_; }

  private:
    GLuint compile(GLenum type, const std::string& source, const std::string& defines,
                   const char* failureMessage, const SceneHost& host);
    void link(const std::vector<AttributeLocation>& attributes, const SceneHost& host);
    template <typename Query> GLint cachedLocation(const std::string& name, Query query);

    ShaderTexts texts_;
    GLuint vertexShader_ = 0;
    GLuint fragmentShader_ = 0;
    GLuint program_ = 0;
    std::map<std::string, GLint> locations_;
};

// The programs of the scene by name. The first program registered under a name stays.
class ProgramRegistry {
  public:
    explicit ProgramRegistry(const SceneHost& host) : host_(host) {}

    void add(const std::string& name, int vertexResource, int fragmentResource);
    void add(const std::string& name, ShaderTexts texts);
    GLFWProgram* get(const std::string& name) const;
    void use(const std::string& name) const;

  private:
    const SceneHost& host_;
    std::map<std::string, std::unique_ptr<GLFWProgram>> programs_;
};
