#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A request to render one frame off screen and save it as a PNG file instead of running the
// saver: --snapshot FILE.png [--size WxH] [--time SECONDS] [--scale F] [--verbose].
struct SnapshotRequest {
    std::string file;
    int width = 1280;
    int height = 720;
    double time = 0.0;    // a reading of the saver's clock
    double scale = 1.0;   // of the edge: 1 draws at full size, less draws smaller and stretches
    bool verbose = false; // the mesh loader reports its progress on standard output
};

// An option that may follow --snapshot FILE.png, as the usage writes it.
struct SnapshotOptionText {
    std::string_view written; // the option and its value: "--size WxH"
    std::string_view meaning;
};

// Every option that may follow --snapshot FILE.png, in the usage's order.
std::vector<SnapshotOptionText> snapshotOptionTexts();

// Says that --snapshot FILE.png comes first and which options may follow it.
std::string snapshotOrderHint();

// Nothing when the arguments do not ask for a snapshot; otherwise the request, or a message
// saying what is wrong with it. A snapshot is asked for by --snapshot as the first argument;
// --snapshot or one of its own options anywhere else is refused with snapshotOrderHint.
std::optional<std::variant<SnapshotRequest, std::string>> parseSnapshotRequest(int argc,
                                                                               char** argv);

// Renders exactly the frame the saver draws at the request's clock reading and size, in a hidden
// context, and writes it. Returns the process's exit status.
int runSnapshot(const SnapshotRequest& request);
