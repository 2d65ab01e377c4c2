// box_text TITLE: prints the text a message box titled TITLE shows, the text of each of its
// static controls on a line of its own; exits with 1 when no such window exists. It runs beside
// the box under Wine, which has no other way to show the X side what a box says.
#include <cstdio>
#include <string>

#include <windows.h>

namespace {

BOOL CALLBACK printStaticText(HWND child, LPARAM) {
    char className[16] = {};
    GetClassNameA(child, className, sizeof className);
    if (lstrcmpiA(className, "Static") == 0) {
        std::string text(GetWindowTextLengthA(child) + 1, '\0');
        GetWindowTextA(child, text.data(), static_cast<int>(text.size()));
        text.resize(text.size() - 1);
        if (!text.empty()) {
            std::printf("%s\n", text.c_str());
        }
    }
    return TRUE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: box_text TITLE\n");
        return 2;
    }
    HWND box = FindWindowA(nullptr, argv[1]);
    if (!box) {
        return 1;
    }
    EnumChildWindows(box, printStaticText, 0);
    return 0;
}
