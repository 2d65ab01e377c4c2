// desk.cpl for the installer's test under Wine, which has no display settings of its own: the
// installer's last page starts `rundll32 desk.cpl,InstallScreenSaver <saver>`, as the Install
// action of a .scr does, and rundll32 calls InstallScreenSaverW here. Instead of opening the
// settings, this appends the saver's path as a UTF-8 line to the file that the environment
// variable HOLLOWLIGHT_DESK_CPL_RECORD names.
#include <windows.h>

namespace {

void appendLine(const wchar_t* recordPath, const wchar_t* text) {
    char line[4 * MAX_PATH + 2];
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text, -1, line, sizeof line - 1, nullptr, nullptr);
    if (length == 0) {
        return;
    }
    line[length - 1] = '\n'; // in place of the terminating zero
    HANDLE file = CreateFileW(recordPath, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    DWORD written = 0;
    WriteFile(file, line, static_cast<DWORD>(length), &written, nullptr);
    CloseHandle(file);
}

} // namespace

extern "C" __declspec(dllexport) void CALLBACK
    InstallScreenSaverW(HWND, HINSTANCE, LPWSTR commandLine, int) {
    wchar_t recordPath[MAX_PATH];
    const DWORD length =
        GetEnvironmentVariableW(L"HOLLOWLIGHT_DESK_CPL_RECORD", recordPath, MAX_PATH);
    if (length > 0 && length < MAX_PATH) {
        appendLine(recordPath, commandLine);
    }
}
