#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/start_request.h"

namespace {

// What a command line asks for, in a few words: "help", "version", "snapshot", "refused", or
// for the saver "mode/host/startedBy delay" and " fps" when the frame rate is shown (RunMode:
// Preview 0, FullScreen 1, Configure 2, NoSwitch 3; StartedBy: switches 0, Host 1, trial 2, Wayland
// 3). The switches are read from the arguments joined by blanks, as the Linux runtime hands them
// on.
std::string outcomeOf(std::vector<std::string> arguments) {
    std::vector<char*> argv{const_cast<char*>("hollowlight")};
    std::string switchText;
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
        switchText += (switchText.empty() ? "" : " ") + argument;
    }
    const StartRequest request =
        readStartRequest(static_cast<int>(argv.size()), argv.data(), switchText);
    if (const auto* shown = std::get_if<ShownText>(&request)) {
        return shown->text == usageText() ? "help" : shown->text == versionText() ? "version" : "?";
    }
    if (const auto* refusal = std::get_if<Refusal>(&request)) {
        EXPECT_FALSE(refusal->message.empty());
        return "refused";
    }
    if (std::holds_alternative<SnapshotRequest>(request)) {
        return "snapshot";
    }
    const auto& options = std::get<CommandLineOptions>(request);
    return std::to_string(options.mode) + "/" + std::to_string(options.hostWindow) + "/" +
           std::to_string(static_cast<int>(options.startedBy)) + " " +
           std::to_string(options.drawing.delayMicroseconds) +
           (options.drawing.showFrameRate ? " fps" : "");
}

struct StartCase {
    std::vector<std::string> arguments;
    std::string outcome;
};

const StartCase kCases[] = {
    // The screen-saver switches as before.
    {{}, "3/0/0 0"},
    {{"/s"}, "1/0/0 0"},
    {{"-s"}, "3/0/0 0"}, // a minus is no switch: full screen under the guard
    {{"-x"}, "3/0/0 0"}, // an unknown word with one dash is left to the switches too
    {{"/p", "1234"}, "0/1234/0 0"},
    // The drawing options beside every mode, the switches included.
    {{"/s", "--fps"}, "1/0/0 0 fps"},
    {{"/p", "1234", "--delay", "20000"}, "0/1234/0 20000"},
    {{"--delay", "20000", "/c:5678"}, "2/5678/0 20000"},
    {{"/p", "--fps"}, "0/0/0 0 fps"}, // the switch reads no number from "-fps"
    {{"--fps"}, "3/0/0 0 fps"},
    {{"-fps", "-delay", "0"}, "3/0/0 0 fps"},
    {{"--window-id", "0x400001", "--fps", "--delay", "20000"}, "0/4194305/1 20000 fps"},
    {{"-window-id", "7", "-s"}, "0/7/1 0"},
    {{"--window", "-fps"}, "1/0/2 0 fps"},
    {{"--wayland", "--fps", "--delay", "20000"}, "1/0/3 20000 fps"},
    {{"-wayland"}, "1/0/3 0"},
    {{"--wayland", "--window"}, "1/0/2 0"}, // the last mode option decides
    // The delay: decimal 0 to 1000000; the last one given counts.
    {{"--delay", "1000000"}, "3/0/0 1000000"},
    {{"--delay", "007"}, "3/0/0 7"},
    {{"--delay", "5", "--delay", "9"}, "3/0/0 9"},
    {{"--delay"}, "refused"},
    {{"--delay", ""}, "refused"},
    {{"--delay", "-1"}, "refused"},
    {{"--delay", "-0"}, "refused"},
    {{"--delay", "+5"}, "refused"},
    {{"--delay", " 5"}, "refused"},
    {{"--delay", "abc"}, "refused"},
    {{"--delay", "12abc"}, "refused"},
    {{"--delay", "1e3"}, "refused"},
    {{"--delay", "1000001"}, "refused"},
    {{"--delay", "99999999999"}, "refused"},
    {{"--delay", "--fps"}, "refused"}, // an option is no value
    {{"/s", "-delay", "x"}, "refused"},
    // Unknown words with two dashes.
    {{"--widnow"}, "refused"},
    {{"/s", "--fpss"}, "refused"},
    {{"--"}, "refused"},
    {{"--fps", "--snapshot", "x.png"}, "refused"}, // a snapshot is asked for first or not at all
    // --help and --version answer before anything else is looked at.
    {{"--help"}, "help"},
    {{"-help"}, "help"},
    {{"--version"}, "version"},
    {{"-version"}, "version"},
    {{"--root", "--help"}, "help"}, // no display needed
    {{"--widnow", "-help"}, "help"},
    {{"--delay", "x", "-version"}, "version"},
    {{"/s", "--version", "--help"}, "version"}, // the first one asked
    {{"--snapshot", "x.png", "--help"}, "help"},
    // A snapshot refuses what it does not know, the drawing options included.
    {{"--snapshot", "x.png"}, "snapshot"},
    {{"--snapshot", "x.png", "--fps"}, "refused"},
    {{"--snapshot", "x.png", "--fps", "1"}, "refused"},
    {{"--snapshot", "x.png", "--delay", "20000"}, "refused"},
};

TEST(StartRequest, ReadsModesDrawingOptionsAndRefusals) {
    for (const auto& [arguments, outcome] : kCases) {
        std::string described;
        for (const auto& argument : arguments) {
            described += " '" + argument + "'";
        }
        EXPECT_EQ(outcomeOf(arguments), outcome) << described;
    }
}

std::string refusalFor(std::vector<std::string> arguments) {
    std::vector<char*> argv{const_cast<char*>("hollowlight")};
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    const auto request = readStartRequest(static_cast<int>(argv.size()), argv.data(), "");
    const auto* refusal = std::get_if<Refusal>(&request);
    return refusal ? refusal->message : "(not refused)";
}

// A refusal names what was wrong, as the user wrote it, and the unknown option points to --help.
TEST(StartRequest, RefusalsNameTheArgument) {
    const std::string unknown = refusalFor({"/s", "--widnow"});
    EXPECT_NE(unknown.find("'--widnow'"), std::string::npos) << unknown;
    EXPECT_NE(unknown.find("--help"), std::string::npos) << unknown;
    const std::string delay = refusalFor({"-delay", "12abc"});
    EXPECT_NE(delay.find("-delay '12abc'"), std::string::npos) << delay;
    EXPECT_NE(delay.find("1000000"), std::string::npos) << delay;
}

TEST(StartRequest, VersionAndUsage) {
    EXPECT_EQ(versionText(), "hollowlight " PROJECT_VERSION "\n");
    const std::string usage = usageText();
    for (const char* word :
         {"/s ", "/p ", "/c ", "--root ", "--window-id ", "--window ", "--wayland ", "--snapshot ",
          "--fps ", "--delay ", "--help ", "--version "}) {
        EXPECT_NE(usage.find(word), std::string::npos) << word;
    }
}

} // namespace
