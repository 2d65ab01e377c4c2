/*
 * Never gives a reason why no display could be reached here.
 */
#include "platform/display_reach.h"

namespace platform {

std::optional<std::string> whyNoDisplay() {
    return std::nullopt;
}

} // namespace platform
