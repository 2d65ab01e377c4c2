#include <string>

#include "app/entry.h"
#include "app/exit_status.h"
#include "app/start_request.h"
#include "platform/command_line_text.h"
#include "platform/display_reach.h"
#include "platform/process.h"

namespace {

int refuse(const std::string& message, int status) {
    platform::showCommandLineText("hollowlight: " + message, platform::TextKind::Refusal);
    return status;
}

// Each returns the process's exit status.
int handle(const ShownText& shown) {
    platform::showCommandLineText(shown.text, platform::TextKind::Answer);
    return kExitNormal;
}

int handle(const Refusal& refusal) {
    return refuse(refusal.message, kExitUsage);
}

// Without a display the windowing library would fail at every step, each with a message of its
// own; one line that says what is missing tells the user what to do.
int handle(const SnapshotRequest& request) {
    if (const auto why = platform::whyNoDisplay()) {
        return refuse("snapshots need an X display, but " + *why +
                          "; a private Xvfb will do: xvfb-run -a hollowlight --snapshot FILE.png",
                      kExitStartupFailure);
    }
    return runSnapshot(request);
}

int handle(const CommandLineOptions& options) {
    platform::endQuietlyOnTerminationRequest();
    return runHollowlight(options, platform::startupShowCommand());
}

} // namespace

int main(int argc, char** argv) {
    const std::string switchText = platform::commandLineTail(argc, argv);
    return std::visit([](const auto& request) { return handle(request); },
                      readStartRequest(argc, argv, switchText));
}
