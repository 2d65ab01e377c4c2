/*
 * Prints text for the command line: answers on standard output, every other kind on standard
 * error, flushed at once.
 */
#include "platform/command_line_text.h"

#include <cstdio>

namespace platform {

void showCommandLineText(std::string_view text, TextKind kind) {
    std::FILE* stream = kind == TextKind::Answer ? stdout : stderr;
    std::fwrite(text.data(), 1, text.size(), stream);
    // Text already ending in a newline gets no second one.
    if (!text.ends_with('\n')) {
        std::fputc('\n', stream);
    }
    std::fflush(stream);
}

} // namespace platform
