#include <string>

#include "app/entry.h"
#include "app/exit_status.h"
#include "app/start_request.h"
#include "platform/command_line_text.h"
#include "platform/process.h"

namespace {

// Each returns the process's exit status.
int handle(const ShownText& shown) {
    platform::showCommandLineText(shown.text, platform::TextKind::Answer);
    return kExitNormal;
}

int handle(const Refusal& refusal) {
    platform::showCommandLineText("hollowlight: " + refusal.message, platform::TextKind::Refusal);
    return kExitUsage;
}

int handle(const SnapshotRequest& request) {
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
