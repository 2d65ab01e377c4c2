#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/host_options.h"

namespace {

// What the dashed options of an argument list ask for, as "mode/host/startedBy", "refused", or
// "none" when there are none. XSCREENSAVER_WINDOW holds `variable` (unset when null) while the
// arguments are read.
std::string outcomeOf(std::vector<std::string> arguments, const char* variable) {
    if (variable) {
        setenv("XSCREENSAVER_WINDOW", variable, 1);
    }
    std::vector<char*> argv{const_cast<char*>("hollowlight")};
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    const auto parsed = parseDashOptions(static_cast<int>(argv.size()), argv.data());
    unsetenv("XSCREENSAVER_WINDOW");
    const auto* options = std::get_if<DashOptions>(&parsed);
    if (!options) {
        EXPECT_FALSE(std::get<std::string>(parsed).empty());
        return "refused";
    }
    if (!options->mode) {
        return "none";
    }
    return std::to_string(options->mode->mode) + "/" + std::to_string(options->mode->hostWindow) +
           "/" + std::to_string(static_cast<int>(options->mode->startedBy));
}

struct OptionCase {
    std::vector<std::string> arguments;
    const char* variable;
    std::string outcome; // mode/host/startedBy: Preview is 0, FullScreen 1; Host 1, TrialWindow 2
};

const OptionCase kCases[] = {
    {{}, nullptr, "none"},
    {{"/p", "5"}, nullptr, "none"},
    {{"--window-id", "4194305"}, nullptr, "0/4194305/1"},
    {{"--window-id", "0x400001"}, nullptr, "0/4194305/1"},
    {{"-window-id", "0X60000F"}, nullptr, "0/6291471/1"}, // one dash, upper-case hex
    {{"--window-id", "0x60000f"}, nullptr, "0/6291471/1"},
    {{"--window-id"}, nullptr, "refused"}, // no value
    {{"--window-id", ""}, nullptr, "refused"},
    {{"--window-id", "12abc"}, nullptr, "refused"},
    {{"--window-id", "0x"}, nullptr, "refused"},
    {{"--window-id", "0"}, nullptr, "refused"},
    {{"--window-id", "-5"}, nullptr, "refused"},
    {{"--window-id", "+5"}, nullptr, "refused"},
    {{"--window-id", " 5"}, nullptr, "refused"},
    {{"--window-id", "2147483648"}, nullptr, "refused"}, // beyond the host field
    {{"--window-id", "0x100000001"}, nullptr, "refused"},
    {{"--root"}, "0x200003", "0/2097155/1"}, // as XScreenSaver writes it
    {{"-root"}, "2097155", "0/2097155/1"},   // as xsecurelock writes it
    {{"--root"}, "bogus", "refused"},        // a named window that is no window id
    {{"--root"}, "0x20000G", "refused"},
    {{"--root", "--window-id", "7"}, "9", "0/7/1"}, // the last option wins
    {{"--window-id", "7", "--root"}, "9", "0/9/1"},
    {{"--window-id", "bad", "--root"}, "9", "refused"}, // a bad option is not overruled
    {{"--window"}, nullptr, "1/0/2"},
    {{"--root", "--window"}, "9", "1/0/2"},
};

TEST(DashOptions, ReadTheHostsWindowAndTheTrialWindow) {
    for (const auto& [arguments, variable, outcome] : kCases) {
        std::string described;
        for (const auto& argument : arguments) {
            described += " '" + argument + "'";
        }
        EXPECT_EQ(outcomeOf(arguments, variable), outcome)
            << described << ", XSCREENSAVER_WINDOW=" << (variable ? variable : "(unset)");
    }
}

// The host keeps the one-saver-per-window rule, and the trial window is the user's: only the
// preview and the switch-less start are guarded.
TEST(DashOptions, OnlyScreenSaverSwitchesTakeTheGuard) {
    EXPECT_TRUE(needsSingleInstanceGuard({Preview, 5, StartedBy::SaverSwitches, {}}));
    EXPECT_TRUE(needsSingleInstanceGuard({NoSwitch, 0, StartedBy::SaverSwitches, {}}));
    EXPECT_FALSE(needsSingleInstanceGuard({FullScreen, 0, StartedBy::SaverSwitches, {}}));
    EXPECT_FALSE(needsSingleInstanceGuard({Configure, 0, StartedBy::SaverSwitches, {}}));
    EXPECT_FALSE(needsSingleInstanceGuard({Preview, 5, StartedBy::Host, {}}));
    EXPECT_FALSE(needsSingleInstanceGuard({FullScreen, 0, StartedBy::TrialWindow, {}}));
}

} // namespace
