#include "gl_call_counter.h"
#include "gl_test_context.h"

#include <map>
#include <string>

#include "render/program.h"

namespace {

std::map<std::string, int> uniformQueries;
PFNGLGETUNIFORMLOCATIONPROC realGetUniformLocation = nullptr;

GLint APIENTRY countingGetUniformLocation(GLuint program, const GLchar* name) {
    ++uniformQueries[name];
    return realGetUniformLocation(program, name);
}

using ProgramGlTest = GlTest;

TEST_F(ProgramGlTest, AsksOpenGLOncePerName) {
    GLFWProgram program(137, 136, host);
    uniformQueries.clear();
    SlotOverride counting(hl_glGetUniformLocation, countingGetUniformLocation);
    realGetUniformLocation = counting.original();

    const GLint time = program.uniformLocation("iTime");
    EXPECT_GE(time, 0);
    EXPECT_EQ(program.uniformLocation("iTime"), time);
    EXPECT_EQ(program.uniformLocation("noSuchUniform"), -1);
    EXPECT_EQ(program.uniformLocation("noSuchUniform"), -1);
    EXPECT_EQ(uniformQueries["iTime"], 1);
    EXPECT_EQ(uniformQueries["noSuchUniform"], 1);
    EXPECT_GE(program.attributeLocation("position"), 0);
}

TEST_F(ProgramGlTest, RegistryKeepsTheFirstProgramOfAName) {
    ProgramRegistry registry(host);
    registry.add("BackgroundProgram", 137, 136);
    GLFWProgram* first = registry.get("BackgroundProgram");
    registry.add("BackgroundProgram", 137, 136);
    EXPECT_EQ(registry.get("BackgroundProgram"), first);
    EXPECT_EQ(registry.get("Unknown"), nullptr);
    registry.use("BackgroundProgram");
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(static_cast<GLuint>(current), first->id());
}

// The OBJ text is no GLSL: the start-up ends through the host with the compiler's log first,
// then the fixed message.
TEST_F(ProgramGlTest, BrokenShaderEndsTheStartUpWithItsLog) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT({ GLFWProgram broken(141, 136, host); }, ::testing::ExitedWithCode(1),
                "start-up failed: .*error.*\nstart-up failed: Vertex shader compilation error");
}

// A vertex stage with two attributes, both used.
constexpr const char* kTwoAttributeVertexShader = R"(#version 110
attribute vec2 corner;
attribute vec2 offset;

void main()
{
    gl_Position = vec4(corner + offset, 0.0, 1.0);
}
)";

// Both shaders compile, but the fragment stage has no main: the program does not link, and the
// start-up ends through the host with the linker's log first, then the fixed message.
TEST_F(ProgramGlTest, ProgramThatDoesNotLinkEndsTheStartUpWithItsLog) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ShaderTexts texts{kTwoAttributeVertexShader, "#version 110\nvoid notMain() {}\n", ""};
    EXPECT_EXIT({ GLFWProgram unlinked(texts, host); }, ::testing::ExitedWithCode(1),
                "start-up failed: .*main.*\nstart-up failed: Shader program link error");
}

// Fixed attribute locations hold in the linked program; the others stay the linker's.
TEST_F(ProgramGlTest, LinksAttributesAtTheLocationsGiven) {
    const ShaderTexts texts{kTwoAttributeVertexShader,
                            "#version 110\nvoid main() { gl_FragColor = vec4(1.0); }\n", ""};
    GLFWProgram program(texts, host, {{"offset", 9}});
    EXPECT_EQ(program.attributeLocation("offset"), 9);
    EXPECT_GE(program.attributeLocation("corner"), 0);
    EXPECT_NE(program.attributeLocation("corner"), 9);
}

} // namespace
