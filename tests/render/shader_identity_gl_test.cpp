#include "gl_test_context.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "render/scene.h"

namespace {

std::string fileText(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The shipped shader skips work that cannot change a pixel (rays that miss or leave the sphere
// around everything the scene can hit, a second evaluation of the rind). It must compute exactly
// the picture the shader as first written computes, at any size (a reduced frame is that
// picture at a smaller size, stretched).
class ShaderIdentityGlTest : public GlTest {
  protected:
    std::vector<unsigned char> render(Scene& scene, int width, int height, float time) {
        presentTo(width, height);
        scene.setPresentationFramebuffer(target);
        scene.state().time = time;
        scene.drawFrame();
        return allPixels();
    }
};

int largestDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    int largest = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        largest = std::max(largest, std::abs(a[i] - b[i]));
    }
    return largest;
}

TEST_F(ShaderIdentityGlTest, ShippedShaderDrawsTheSamePixelsAsWritten) {
    const ShaderTexts shipped = readShaderResources(137, 136);
    Scene shippedScene(host, size, shipped);
    Scene writtenScene(host, size, {shipped.vertex, fileText(AS_WRITTEN_FRAGMENT_FILE), ""});

    struct Size {
        int width;
        int height;
    };
    const Size sizes[] = {{160, 90}, {90, 160}, {128, 128}, {64, 36}, {37, 23}};
    const float times[] = {0.0f, 2.3f, 7.9f, 19.4f};
    for (const auto [width, height] : sizes) {
        for (const float time : times) {
            const auto expected = render(writtenScene, width, height, time);
            const auto actual = render(shippedScene, width, height, time);
            EXPECT_EQ(largestDifference(expected, actual), 0)
                << width << "x" << height << " at " << time << " s";
        }
    }
}

} // namespace
