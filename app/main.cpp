#include <cstdio>

#include "app/entry.h"
#include "app/exit_status.h"
#include "app/host_options.h"
#include "app/snapshot.h"
#include "platform/process.h"

namespace {

// Runs the start the dashed options ask for, or says what is wrong with them.
int runDashOptions(const std::variant<CommandLineOptions, std::string>& parsed) {
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "hollowlight: %s\n", error->c_str());
        return kExitUsage;
    }
    return runHollowlight(std::get<CommandLineOptions>(parsed), platform::startupShowCommand());
}

} // namespace

// Options that start with a dash are recognised first; without them the command line is read as
// the screen-saver switches.
int main(int argc, char** argv) {
    if (const auto snapshot = parseSnapshotRequest(argc, argv)) {
        if (const auto* error = std::get_if<std::string>(&*snapshot)) {
            std::fprintf(stderr, "hollowlight: %s\n", error->c_str());
            return kExitUsage;
        }
        return runSnapshot(std::get<SnapshotRequest>(*snapshot));
    }
    platform::endQuietlyOnTerminationRequest();
    if (const auto parsed = parseDashOptions(argc, argv)) {
        return runDashOptions(*parsed);
    }
    const std::string commandLine = platform::commandLineTail(argc, argv);
    return runHollowlight(parseCommandLine(commandLine.c_str()), platform::startupShowCommand());
}
