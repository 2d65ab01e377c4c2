/*
 * Sends the program's messages either to modal message boxes or, after
 * reportMessagesOnStandardError, to standard error, and gives the GLFW host its failure path. The
 * switch is a one-way flag shared by every later message, so it must be set before the first
 * message that should not open a dialog.
 */
#include "app/startup_failure.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "app/exit_status.h"
#include "platform/message_box.h"

namespace {

bool messagesOnStandardError = false;

} // namespace

void reportMessagesOnStandardError() {
    messagesOnStandardError = true;
}

void showMessage(const std::string& text, const char* caption) {
    if (messagesOnStandardError) {
        std::fprintf(stderr, "hollowlight: %s\n", text.c_str());
        return;
    }
    platform::showMessageBox(text, caption, platform::MessageIcon::Information);
}

void showDebugMessage(const std::string& text) {
    showMessage(text, "Debug");
}

void failStartup(std::initializer_list<std::string> messages, SceneHost::Windowing windowing) {
    for (const std::string& message : messages) {
        showDebugMessage(message);
    }
    // GLFW is terminated only when the caller passes Released; with Kept it is left untouched
    // before the exit.
    if (windowing == SceneHost::Windowing::Released) {
        glfwTerminate();
    }
    std::exit(kExitStartupFailure);
}

double GlfwSceneHost::clockSeconds() const {
    return glfwGetTime();
}

void GlfwSceneHost::failStartup(std::initializer_list<std::string> messages,
                                Windowing windowing) const {
    ::failStartup(messages, windowing);
}

std::ostream& GlfwSceneHost::progressOutput() const {
    // Without verbose, the base class's progress stream is used.
    return verbose_ ? std::cout : SceneHost::progressOutput();
}
