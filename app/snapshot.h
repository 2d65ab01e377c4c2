#pragma once

#include <optional>
#include <string>
#include <variant>

// A request to render one frame off screen and save it as a PNG file instead of running the
// saver: --snapshot FILE.png [--size WxH] [--time SECONDS] [--scale F].
struct SnapshotRequest {
    std::string file;
    int width = 1280;
    int height = 720;
    double time = 0.0;  // a reading of the saver's clock
    double scale = 1.0; // of the edge: 1 draws at full size, less draws smaller and stretches
};

// Nothing when the arguments do not ask for a snapshot; otherwise the request, or a message
// saying what is wrong with it.
std::optional<std::variant<SnapshotRequest, std::string>> parseSnapshotRequest(int argc,
                                                                               char** argv);

// Renders exactly the frame the saver draws at the request's clock reading and size, in a hidden
// context, and writes it. Returns the process's exit status.
int runSnapshot(const SnapshotRequest& request);
