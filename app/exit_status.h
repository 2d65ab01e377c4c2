#pragma once

// The statuses the program ends with.
enum ExitStatus : int {
    kExitNormal = 0,         // every end of a saver that ran: a key, a click, Escape, a close
    kExitStartupFailure = 1, // the saver or a snapshot could not start
    kExitUsage = 2,          // a command line that cannot be run
    kExitDisplayGone = 1,    // the display system went away under the saver
};
