// Measures the scene on this machine's OpenGL: the shader as first written against the shipped
// one, frame by frame in turns, at full size and at smaller scales (computed off screen and
// stretched); the fixed part of a reduced frame at three window sizes; then the saver's start-up
// time and its memory over a run.
//
//   scene_bench [--memory-seconds N]     (needs an X display)
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "app/hidden_context/hidden_context.h"
#include "frame_timing.h"
#include "render/colour_target.h"
#include "render/scene.h"
#include "start_and_memory.h"

namespace {

struct Case {
    const char* name;
    int width;
    int height;
    double scale; // 1: straight into the window
    bool stretchOnly;
};

const Case kCases[] = {
    {"640x360", 640, 360, 1.0, false},
    {"1280x720", 1280, 720, 1.0, false},
    {"1920x1080", 1920, 1080, 1.0, false},
    {"1920x1080 at scale 0.25", 1920, 1080, 0.25, false},
    {"1920x1080 at scale 0.5", 1920, 1080, 0.5, false},
    {"1920x1080 at scale 0.75", 1920, 1080, 0.75, false},
    {"stretch alone, 1920x1080", 1920, 1080, 0.25, true},
};

// The window sizes whose fixed cost is fitted, and the scales it is fitted from.
struct Size {
    int width;
    int height;
};
const Size kFittedSizes[] = {{1920, 1080}, {1280, 720}, {320, 240}};
const double kFittedScales[] = {0.125, 0.25, 0.375, 0.5};

constexpr double kBudgetMsPerCase = 4000.0;
constexpr int kStartRuns = 5;

std::string fileText(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The benchmark's frames are timed by its own clock; a scene that cannot start ends it.
class BenchSceneHost final : public SceneHost {
  public:
    double clockSeconds() const override { return glfwGetTime(); }
    [[noreturn]] void failStartup(std::initializer_list<std::string> messages,
                                  Windowing) const override {
        for (const std::string& message : messages) {
            std::fprintf(stderr, "scene_bench: %s\n", message.c_str());
        }
        std::exit(1);
    }
};

// Both scenes draw at the size of the case under way.
DrawingSize benchSize;

// One frame of the case in `scene`, at a time that moves on, as the saver's would.
double timeFrame(Scene& scene, const Case& benchCase, GLuint target, int frame) {
    scene.setPresentationFramebuffer(target);
    scene.setResolution(resolutionAt(benchCase.scale, benchCase.width, benchCase.height));
    scene.state().time = 0.05f * static_cast<float>(frame);
    if (benchCase.stretchOnly) {
        scene.drawFrame(); // leaves the smaller picture off screen
        return frameMs([&scene] { scene.drawStretchPass(); });
    }
    return frameMs([&scene] { scene.drawFrame(); });
}

void runCase(const Case& benchCase, Scene& written, Scene& shipped) {
    benchSize.set(benchCase.width, benchCase.height);
    const GLuint target = createColourTarget(benchCase.width, benchCase.height);
    const double estimate = timeFrame(written, benchCase, target, 0) +
                            timeFrame(shipped, benchCase, target, 0); // also warms up
    const int runs = std::max(5, std::min(40, static_cast<int>(kBudgetMsPerCase / estimate)));
    std::vector<double> writtenMs;
    std::vector<double> shippedMs;
    for (int frame = 1; frame <= runs; ++frame) {
        writtenMs.push_back(timeFrame(written, benchCase, target, frame));
        shippedMs.push_back(timeFrame(shipped, benchCase, target, frame));
    }
    const double writtenMedian = median(writtenMs);
    const double shippedMedian = median(shippedMs);
    std::printf("| %-26s | %8.1f | %8.1f | %5.2fx | %3d |\n", benchCase.name, writtenMedian,
                shippedMedian, writtenMedian / shippedMedian, runs);
    std::fflush(stdout);
}

// A reduced frame costs a fixed part (the stretch over the whole window, the clears) plus a
// part per drawn pixel: the least-squares line through the shipped shader's frames at a few
// scales. The presentation, which the saver's own frames also pay, is not in it.
void printFixedCost(Scene& shipped) {
    std::printf("\n| window | fixed ms | ns per drawn pixel |\n|---|---|---|\n");
    for (const auto [width, height] : kFittedSizes) {
        benchSize.set(width, height);
        const GLuint target = createColourTarget(width, height);
        std::vector<double> pixels;
        std::vector<double> ms;
        for (const double scale : kFittedScales) {
            const Case fitted{"", width, height, scale, false};
            timeFrame(shipped, fitted, target, 0); // warms up
            std::vector<double> runs;
            for (int frame = 1; frame <= 9; ++frame) {
                runs.push_back(timeFrame(shipped, fitted, target, frame));
            }
            const Resolution drawn = resolutionAt(scale, width, height);
            pixels.push_back(static_cast<double>(drawn.width) * drawn.height);
            ms.push_back(median(runs));
        }
        const Line line = leastSquares(pixels, ms);
        std::printf("| %dx%d | %.2f | %.2f |\n", width, height, line.intercept, line.slope * 1e6);
        std::fflush(stdout);
    }
}

void printStartAndMemory(int memorySeconds) {
    std::vector<double> starts;
    for (int run = 0; run < kStartRuns; ++run) {
        starts.push_back(secondsToFirstFrame(HOLLOWLIGHT_BINARY));
    }
    std::printf("\nstart to first frame shown (hollowlight /s), median of %d: %.3f s\n", kStartRuns,
                median(starts));
    if (memorySeconds > 0) {
        const ResidentMemory memory = residentMemoryOverRun(HOLLOWLIGHT_BINARY, memorySeconds);
        std::printf("resident memory over a %d s run: at 1 s %ld kB, at 10 s %ld kB, peak %ld kB, "
                    "last %ld kB\n",
                    memorySeconds, memory.firstKb, memory.tenSecondsKb, memory.peakKb,
                    memory.lastKb);
    }
}

} // namespace

int main(int argc, char** argv) {
    const int memorySeconds =
        argc == 3 && std::strcmp(argv[1], "--memory-seconds") == 0 ? std::atoi(argv[2]) : 60;
    if (!openHiddenContext()) {
        std::fprintf(stderr, "scene_bench: no OpenGL context (is DISPLAY set?)\n");
        return 1;
    }
    std::printf("renderer: %s\n\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    const ShaderTexts shippedTexts = readShaderResources(137, 136);
    const BenchSceneHost host;
    Scene written(host, benchSize, {shippedTexts.vertex, fileText(AS_WRITTEN_FRAGMENT_FILE), ""});
    Scene shipped(host, benchSize, shippedTexts);
    std::printf("| case                       | as written ms | shipped ms | ratio | frames |\n");
    std::printf("|---|---|---|---|---|\n");
    for (const Case& benchCase : kCases) {
        runCase(benchCase, written, shipped);
    }
    printFixedCost(shipped);
    printStartAndMemory(memorySeconds);
    return 0;
}
