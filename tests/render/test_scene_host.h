#pragma once

#include <cstdio>
#include <cstdlib>

#include "render/scene_host.h"

// A scene host whose clock reads whatever the test sets, and whose failure path writes each
// message to standard error on a line of its own and ends the process with status 1.
class TestSceneHost final : public SceneHost {
  public:
    double clockSeconds() const override { return seconds; }

    [[noreturn]] void failStartup(std::initializer_list<std::string> messages,
                                  Windowing) const override {
        for (const std::string& message : messages) {
            std::fprintf(stderr, "start-up failed: %s\n", message.c_str());
        }
        std::exit(1);
    }

    double seconds = 0.0;
};
