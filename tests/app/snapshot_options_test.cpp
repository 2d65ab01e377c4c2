#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/snapshot.h"

namespace {

std::optional<std::variant<SnapshotRequest, std::string>> parse(std::vector<std::string> args) {
    args.insert(args.begin(), "hollowlight");
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    return parseSnapshotRequest(static_cast<int>(argv.size()), argv.data());
}

// A clock reading of days is read to the last digit: frames 1/120 s apart stay apart.
TEST(SnapshotOptions, ReadsTheTimeInDoublePrecision) {
    struct TimeCase {
        const char* text;
        double time;
    };
    const TimeCase cases[] = {{"0", 0.0},
                              {"2.5", 2.5},
                              {"1000000", 1e6},
                              {"1000000.0083333", 1000000.0083333},
                              {"31536000.25", 31536000.25}};
    for (const auto& [text, time] : cases) {
        const auto parsed = parse({"--snapshot", "x.png", "--time", text});
        ASSERT_TRUE(parsed && std::holds_alternative<SnapshotRequest>(*parsed)) << text;
        EXPECT_EQ(std::get<SnapshotRequest>(*parsed).time, time) << text;
    }
}

TEST(SnapshotOptions, RefusesATimeThatIsNoNumber) {
    for (const char* text : {"", "soon", "1e400", "nan", "12s"}) {
        const auto parsed = parse({"--snapshot", "x.png", "--time", text});
        ASSERT_TRUE(parsed && std::holds_alternative<std::string>(*parsed)) << text;
        EXPECT_EQ(std::get<std::string>(*parsed), "--time needs a number of seconds") << text;
    }
}

// A share of the edge above 0, at most 1; the square of old is refused with the way to a smaller
// picture now.
TEST(SnapshotOptions, ReadsTheScaleAndRefusesTheOldSquare) {
    for (const auto& [text, scale] : {std::pair("1", 1.0), {"0.5", 0.5}, {"0.001", 0.001}}) {
        const auto parsed = parse({"--snapshot", "x.png", "--scale", text});
        ASSERT_TRUE(parsed && std::holds_alternative<SnapshotRequest>(*parsed)) << text;
        EXPECT_EQ(std::get<SnapshotRequest>(*parsed).scale, scale) << text;
    }
    EXPECT_EQ(std::get<SnapshotRequest>(*parse({"--snapshot", "x.png"})).scale, 1.0);
    for (const char* text : {"0", "-0.5", "1.01", "2", "half", "", "nan", "inf"}) {
        const auto parsed = parse({"--snapshot", "x.png", "--scale", text});
        ASSERT_TRUE(parsed && std::holds_alternative<std::string>(*parsed)) << text;
        EXPECT_EQ(std::get<std::string>(*parsed), "--scale needs a number above 0, at most 1")
            << text;
    }
    const auto reduced = parse({"--snapshot", "x.png", "--reduced", "256"});
    ASSERT_TRUE(reduced && std::holds_alternative<std::string>(*reduced));
    EXPECT_NE(std::get<std::string>(*reduced).find("--scale"), std::string::npos);
}

// The saver's drawing options are no snapshot's: each is named as unknown to --snapshot, with a
// value or without, and a missing value gets the option's own message. A snapshot word before
// --snapshot gets the hint of what comes first.
TEST(SnapshotOptions, RefusesOptionsItDoesNotTakeAndMissingValues) {
    struct RefusalCase {
        std::vector<std::string> args;
        std::string message;
    };
    const std::string hint = snapshotOrderHint();
    const RefusalCase cases[] = {
        {{"--snapshot", "x.png", "--fps"}, "--snapshot does not take --fps; " + hint},
        {{"--snapshot", "x.png", "--delay", "5"}, "--snapshot does not take --delay; " + hint},
        {{"--snapshot", "x.png", "--fps", "--size", "8x8"},
         "--snapshot does not take --fps; " + hint},
        {{"--fps", "--snapshot", "x.png"}, hint},
        {{"--time", "2", "--snapshot", "x.png"}, hint},
        {{"--snapshot", "x.png", "--snapshot", "y.png"},
         "--snapshot does not take --snapshot; " + hint},
        {{"--snapshot", ""}, "--snapshot needs a file name"},
        {{"--snapshot"}, "--snapshot needs a file name"},
        {{"--snapshot", "x.png", "--size"}, "--size needs WIDTHxHEIGHT, 1 to 16384 each"},
    };
    for (const auto& [args, message] : cases) {
        const auto parsed = parse(args);
        ASSERT_TRUE(parsed && std::holds_alternative<std::string>(*parsed)) << message;
        EXPECT_EQ(std::get<std::string>(*parsed), message);
    }
}

// A flag takes no value: the option after it is read as an option.
TEST(SnapshotOptions, VerboseIsAFlagWithOneDashOrTwo) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--snapshot", "x.png", "--verbose", "--size", "8x6"},
             {"--snapshot", "x.png", "--size", "8x6", "-verbose"}}) {
        const auto parsed = parse(args);
        ASSERT_TRUE(parsed && std::holds_alternative<SnapshotRequest>(*parsed));
        const auto& request = std::get<SnapshotRequest>(*parsed);
        EXPECT_TRUE(request.verbose);
        EXPECT_EQ(request.width, 8);
        EXPECT_EQ(request.height, 6);
    }
    const auto quiet = parse({"--snapshot", "x.png"});
    EXPECT_FALSE(std::get<SnapshotRequest>(*quiet).verbose);
}

} // namespace
