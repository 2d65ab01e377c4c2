#pragma once

#include <string_view>

#include "resources/product.h"

// The configuration window: product name, picture, notice and a button that opens the web site.
// Construction shows it and runs its event loop until it is closed. When the window cannot be
// created the failure is shown and the process ends with a failure status.
class AboutWindow {
  public:
    explicit AboutWindow(int showCommand);

    const std::string_view caption = "About";
    const std::string_view windowClassName = "DuskworksWindowClass";
    const std::string_view buttonText = "Visit website";
    const std::string_view noticeText =
        HOLLOWLIGHT_RIGHTS "\r\n"
                           "More screen savers at " HOLLOWLIGHT_SITE_HOST "\r\n"
                           "Support: " HOLLOWLIGHT_SUPPORT_ADDRESS;
    const std::string_view titleText = HOLLOWLIGHT_PRODUCT;
};
