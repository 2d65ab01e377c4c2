/*
 * Tests the Windows platform layer against the real system: the resources built into the program
 * are compared with the files the resource script names, and the command-line tail, named guard,
 * system version, host window queries and display power handling are checked through Win32 calls.
 * scriptEntries reads the script named by RESOURCE_SCRIPT, so the tests follow whatever entries it
 * lists, and decode24BitBmp works out the pixels bitmapPixels should return. The display state
 * test cannot turn a display off, so it finds the window that systemDisplayState creates and sends
 * it the power notifications itself. The version checks read the string block of the program's own
 * file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <windows.h>

#include "platform/display_power.h"
#include "platform/host_window.h"
#include "platform/resources.h"
#include "platform/single_instance.h"
#include "platform/system_version.h"
#include "win32/command_line_tail.h"
#include "win32/display_power_window.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// One resource line: its numeric id, its type word and the full path of its file.
struct ScriptEntry {
    int id;
    std::string type;
    std::string file;
};

// Binary mode keeps line endings as stored, so text resources compare byte for byte; a file that
// cannot be opened gives an empty vector.
Bytes readFile(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// Every TEXTFILE and BITMAP the resource script names, with its file's path.
std::vector<ScriptEntry> scriptEntries(const std::string& type) {
    // The file names in the script are relative to its folder, so folder keeps the path up to and
    // including the last slash, or is empty if there is none, since npos plus one is zero.
    const std::string script = RESOURCE_SCRIPT;
    const std::string folder = script.substr(0, script.find_last_of('/') + 1);
    // Matches lines such as 12 TEXTFILE "notes.txt", a numeric id, a type word and a quoted file
    // name; lines with symbolic ids or other shapes are skipped.
    const std::regex line(R"(^(\d+)\s+(\w+)\s+"([^"]+)\")");
    std::ifstream stream(script);
    std::vector<ScriptEntry> entries;
    std::smatch match;
    for (std::string text; std::getline(stream, text);) {
        if (std::regex_search(text, match, line) && match[2] == type) {
            entries.push_back({std::stoi(match[1]), match[2], folder + match[3].str()});
        }
    }
    return entries;
}

// BMP headers store integers little-endian: the bytes 0x36, 0, 0, 0 give 54.
std::int32_t readInt32(const Bytes& bytes, size_t offset) {
    return static_cast<std::int32_t>(bytes[offset] | bytes[offset + 1] << 8 |
                                     bytes[offset + 2] << 16 | bytes[offset + 3] << 24);
}

struct DecodedBitmap {
    int width;
    int height;
    Bytes bottomUpBgra;
};

// The bitmap files are uncompressed 24-bit BMPs: bottom-up rows of blue, green, red, each row
// padded to a multiple of four bytes.
DecodedBitmap decode24BitBmp(const Bytes& file) {
    // In the BMP headers, offset 10 holds where the pixel rows start, 18 the width and 22 the
    // height.
    const size_t pixelOffset = static_cast<size_t>(readInt32(file, 10));
    const int width = readInt32(file, 18);
    const int height = readInt32(file, 22);
    // Rows are padded to four bytes: a width of 5 takes 15 bytes and gives a stride of (15 + 3) /
    // 4 * 4 = 16.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    DecodedBitmap decoded{width, height, {}};
    // Rows are taken in file order, bottom row first, and each pixel gains an opaque alpha of 255
    // after its blue, green and red.
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const size_t pixel = pixelOffset + row * stride + column * 3;
            decoded.bottomUpBgra.insert(decoded.bottomUpBgra.end(),
                                        {file[pixel], file[pixel + 1], file[pixel + 2], 255});
        }
    }
    return decoded;
}

// Passes the window handle to the platform layer as its window id type.
platform::NativeWindowId idOf(HWND window) {
    return reinterpret_cast<platform::NativeWindowId>(window);
}

TEST(Resources, TextResourcesAreTheirFilesByteForByte) {
    const auto entries = scriptEntries("TEXTFILE");
    // The script must hold exactly four text entries, so a change to it must change this count
    // too.
    ASSERT_EQ(entries.size(), 4u);
    for (const auto& entry : entries) {
        const auto bytes = platform::textResource(entry.id);
        ASSERT_TRUE(bytes) << entry.id;
        EXPECT_EQ(Bytes(bytes->begin(), bytes->end()), readFile(entry.file)) << entry.file;
    }
}

// The display has 24 bits per pixel; the pixels come back at 32 bits, exactly those of the file.
TEST(Resources, BitmapsAreTheirFilesPixelForPixel) {
    const auto entries = scriptEntries("BITMAP");
    // The script must hold exactly three bitmaps, so a change to it must change this count too.
    ASSERT_EQ(entries.size(), 3u);
    for (const auto& entry : entries) {
        const DecodedBitmap expected = decode24BitBmp(readFile(entry.file));
        const auto pixels = platform::bitmapPixels(entry.id, expected.width, expected.height);
        ASSERT_TRUE(pixels) << entry.id;
        EXPECT_TRUE(*pixels == expected.bottomUpBgra) << entry.file;
    }
}

TEST(Resources, WrongSizesAndMissingResourcesAreRefused) {
    struct Case {
        int id;
        int width;
        int height;
    };
    // Each case asks for a bitmap that must not be returned, either at a size that does not match,
    // including 0 by 0, or under an id that gives none.
    for (const auto [id, width, height] : {Case{228, 64, 64}, Case{228, 32, 16}, Case{101, 83, 110},
                                           Case{228, 0, 0}, Case{999, 32, 32}, Case{137, 32, 32}}) {
        EXPECT_FALSE(platform::bitmapPixels(id, width, height))
            << id << " at " << width << "x" << height;
    }
    EXPECT_FALSE(platform::textResource(228)) << "a bitmap is no text";
}

// Looks in the US English block in Unicode (language 0409, code page 04B0); a string the file
// lacks comes back as <missing>, so a failed comparison shows its absence.
std::string versionText(const std::vector<char>& versionInfo, const char* name) {
    char* value = nullptr;
    UINT length = 0;
    const std::string path = std::string("\\StringFileInfo\\040904B0\\") + name;
    if (!VerQueryValueA(versionInfo.data(), path.c_str(), reinterpret_cast<void**>(&value),
                        &length)) {
        return "<missing>";
    }
    return value;
}

// What the system shows of a screen saver: its name (string 1), its icon and the version
// information of its file.
TEST(Resources, CarryWhatTheSystemShowsOfASaver) {
    // The test program carries the saver's resources, so its own module is the one checked.
    HMODULE module = GetModuleHandleA(nullptr);
    char name[64] = {};
    LoadStringA(module, 1, name, sizeof(name));
    EXPECT_STREQ(name, "Hollowlight");
    EXPECT_NE(LoadIconA(module, MAKEINTRESOURCEA(1)), nullptr);

    char file[MAX_PATH] = {};
    GetModuleFileNameA(module, file, MAX_PATH);
    // The size is zero when the file has no version resource, which the emptiness check catches
    // before the data is read.
    std::vector<char> versionInfo(GetFileVersionInfoSizeA(file, nullptr));
    ASSERT_FALSE(versionInfo.empty());
    ASSERT_TRUE(
        GetFileVersionInfoA(file, 0, static_cast<DWORD>(versionInfo.size()), versionInfo.data()));
    EXPECT_EQ(versionText(versionInfo, "ProductName"), "Hollowlight");
    EXPECT_EQ(versionText(versionInfo, "OriginalFilename"), "Hollowlight.scr");
    EXPECT_EQ(versionText(versionInfo, "FileVersion"), PROJECT_VERSION);
}

TEST(CommandLineTail, IsWhatFollowsTheProgramName) {
    struct Case {
        const char* commandLine;
        const char* tail;
    };
    // A quoted program name ends at its closing quote even with nothing after it, an unquoted one
    // at the first blank; blanks and tabs before the tail are dropped, those inside and after it
    // kept; an unclosed quote leaves no tail; bytes above 127 count as ordinary name characters.
    for (const auto [commandLine, tail] : {
             Case{R"("C:\Program Files\Hollowlight.scr" /p 1234)", "/p 1234"},
             Case{R"("C:\a b\Hollowlight.scr"/s)", "/s"},
             Case{"Hollowlight.scr /s", "/s"},
             Case{"Hollowlight.scr \t  /c:5678", "/c:5678"},
             Case{"Hollowlight.scr /p  12 ", "/p  12 "},
             Case{"Hollowlight.scr", ""},
             Case{"Hollowlight.scr   ", ""},
             Case{"\"unclosed quote /s", ""},
             Case{"\xC9t\xE9.scr /s", "/s"},
             Case{"", ""},
         }) {
        EXPECT_EQ(platform::win32::commandLineTailOf(commandLine), tail) << commandLine;
    }
}

TEST(NamedGuard, IsHeldUntilTheProcessEnds) {
    // The process id in the name keeps test programs that run side by side from sharing a guard; a
    // second acquire fails even within the same process, and another name is independent.
    const std::string name = "hollowlight-test-guard-" + std::to_string(GetCurrentProcessId());
    EXPECT_TRUE(platform::acquireNamedGuard(name));
    EXPECT_FALSE(platform::acquireNamedGuard(name)) << "the first one still holds it";
    EXPECT_TRUE(platform::acquireNamedGuard(name + "-other"));
}

// Every system since Vista keeps the display's mode; a version read the wrong way round (minor
// before major) would not.
TEST(SystemVersion, IsAtLeastVista) {
    EXPECT_GE(platform::systemVersionNumber(), 60);
}

TEST(HostWindow, ReportsClientSizeAndEnabledStateUntilDestroyed) {
    // The system's STATIC class needs no registration, and a borderless popup has a client area as
    // large as the window, so the size must come back as 157 by 113.
    HWND host = CreateWindowExA(0, "STATIC", "host", WS_POPUP, 0, 0, 157, 113, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(host, nullptr);
    const auto size = platform::hostClientSize(idOf(host));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 157);
    EXPECT_EQ(size->height, 113);
    EXPECT_TRUE(platform::isHostWindowEnabled(idOf(host)));
    EnableWindow(host, FALSE);
    EXPECT_FALSE(platform::isHostWindowEnabled(idOf(host)));
    EnableWindow(host, TRUE);
    EXPECT_TRUE(platform::isHostWindowEnabled(idOf(host)));
    DestroyWindow(host);
    // Once the window is destroyed, its stale handle must give neither a size nor an enabled
    // state.
    EXPECT_FALSE(platform::hostClientSize(idOf(host)));
    EXPECT_FALSE(platform::isHostWindowEnabled(idOf(host)));
}

TEST(HostWindow, NoHandleNamesNoWindow) {
    EXPECT_FALSE(platform::hostClientSize(0));
    EXPECT_FALSE(platform::isHostWindowEnabled(0));
}

} // namespace

// Windows sends the console display's state to the window that registered for it; no display
// can be switched off here, so the test sends the notifications Windows would send.
namespace {

LRESULT sendDisplayState(HWND window, const GUID& setting, DWORD value) {
    // POWERBROADCAST_SETTING ends in a one-byte Data array, so rest leaves room for the four-byte
    // value to follow the header, as in the message Windows sends; lParam points at the header.
    struct {
        POWERBROADCAST_SETTING header;
        BYTE rest[sizeof(DWORD)];
    } message{};
    message.header.PowerSetting = setting;
    message.header.DataLength = sizeof value;
    CopyMemory(message.header.Data, &value, sizeof value);
    return SendMessageW(window, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE,
                        reinterpret_cast<LPARAM>(&message));
}

constexpr GUID kConsoleDisplayState = {
    0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}};
// A setting other than the console display state, sent to show that the window ignores it.
constexpr GUID kOtherSetting = {
    0x02731015, 0x4510, 0x4526, {0x99, 0xe6, 0xe5, 0xa1, 0x7e, 0xbd, 0x1a, 0xea}};

} // namespace

TEST(DisplayState, FollowsTheConsoleDisplayNotifications) {
    const auto state = platform::systemDisplayState(nullptr);
    // The window is found only because systemDisplayState has created it by the time it returns.
    const HWND window = FindWindowW(kDisplayPowerWindowClass, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(state->canBeSeen());
    struct Step {
        const GUID& setting;
        DWORD value;
        bool seen;
    };
    const Step steps[] = {
        {kConsoleDisplayState, 0, false}, // off
        {kOtherSetting, 1, false},        // another setting changes nothing
        {kConsoleDisplayState, 2, true},  // dimmed still shows the picture
        {kConsoleDisplayState, 0, false}, {kConsoleDisplayState, 1, true}, // on
    };
    for (const Step& step : steps) {
        // The window must answer TRUE to every notification, whichever setting it names.
        EXPECT_EQ(sendDisplayState(window, step.setting, step.value), TRUE);
        EXPECT_EQ(state->canBeSeen(), step.seen) << "value " << step.value;
    }
}

// A full-screen window asks for the display and turns the mouse trails off, as GLFW's do; the
// put-back withdraws the request and gives the trails back.
TEST(UserDisplaySettings, PutBackWithdrawsTheDisplayRequestAndRestoresTheTrails) {
    int trails = 0;
    // The trails are read before anything changes, so putBack must bring them back to this value.
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETMOUSETRAILS, 0, &trails, 0));
    const auto settings = platform::readUserDisplaySettings(nullptr);
    SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED);
    // Sets 3 or 0, whichever differs from the current trails, so a restore that did nothing would
    // show.
    SystemParametersInfoW(SPI_SETMOUSETRAILS, trails == 0 ? 3 : 0, nullptr, 0);
    settings->putBack();
    // SetThreadExecutionState returns the thread's previous state, so getting back only
    // ES_CONTINUOUS shows that putBack withdrew ES_DISPLAY_REQUIRED.
    EXPECT_EQ(SetThreadExecutionState(ES_CONTINUOUS), static_cast<EXECUTION_STATE>(ES_CONTINUOUS));
    int after = -1;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETMOUSETRAILS, 0, &after, 0));
    EXPECT_EQ(after, trails);
}
