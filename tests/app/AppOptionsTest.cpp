/*
 * Runs command lines through parseCommandLine and checks the returned status, the options it
 * filled in and the text it wrote to stderr. parse() builds argv and captures stderr for the tests
 * here, so a test passes just its flags. Bad values come from a table and must give status 2 with
 * one line of text; good command lines must return no status.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/AppOptions.h"

namespace {

// The arguments come by value because argv needs writable strings that live until the parser
// returns. The program name goes in before the pointers are taken: inserting it later could move
// the strings and leave argv dangling.
std::optional<int> parse(std::vector<std::string> args, AppOptions& options, std::string& printed) {
    args.insert(args.begin(), "wildwood");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    testing::internal::CaptureStderr();
    auto status = parseCommandLine(int(argv.size()), argv.data(), options);
    printed = testing::internal::GetCapturedStderr();
    return status;
}

struct BadValue {
    std::vector<std::string> args;
    // Just the part that varies; the test adds the prefix and the closing hint around it.
    const char* message;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadValue. A failure then shows the flags and not raw bytes.
void PrintTo(const BadValue& c, std::ostream* os) {
    for (const auto& a : c.args)
        *os << a << ' ';
}
class CommandLineBadValue : public ::testing::TestWithParam<BadValue> {};

TEST_P(CommandLineBadValue, ExitsWithStatus2AndOneLine) {
    AppOptions options;
    std::string printed;
    EXPECT_EQ(parse(GetParam().args, options, printed), 2);
    EXPECT_EQ(printed, std::string("wildwood: ") + GetParam().message + " (see --help)\n");
}

// Some rows sit just past a limit: 18446744073709551616 is one above the largest 64-bit seed. The
// nan row matters because nan compares false with both ends of a range.
INSTANTIATE_TEST_SUITE_P(
    Flags, CommandLineBadValue,
    ::testing::Values(
        BadValue{{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615, not \"-1\""},
        BadValue{{"--seed", "18446744073709551616"},
                 "--seed needs a whole number from 0 to 18446744073709551615, not \"18446744073709551616\""},
        BadValue{{"--seed", ""}, "--seed needs a whole number from 0 to 18446744073709551615, not \"\""},
        BadValue{{"--fixed-dt", "nan"}, "--fixed-dt needs seconds from 0.0001 to 1, not nan"},
        BadValue{{"--fixed-dt", "inf"}, "--fixed-dt needs seconds from 0.0001 to 1, not inf"},
        BadValue{{"--fixed-dt", "0"}, "--fixed-dt needs seconds from 0.0001 to 1, not 0"},
        BadValue{{"--frames", "0"}, "--frames needs a count of at least 1, not 0"},
        BadValue{{"--data-dir", ""},
                 "--data-dir needs a directory; leave the flag out to keep saves in the user data folder"},
        BadValue{{"--window", "1024"}, "--window needs a size like 1024x768, not \"1024\""},
        BadValue{{"--window", "0x768"}, "--window needs a size like 1024x768, not \"0x768\""},
        BadValue{{"--screenshot", "shot.png"},
                 "--screenshot needs --frames N: the picture is of the last of N frames"},
        BadValue{{"--levels", "1:1-3"}, "--levels needs --autoplay: the levels are the bot's"},
        BadValue{{"--autoplay", "--levels", "4:1"},
                 "--levels needs F:A-B (forest 1-3, levels 1-10 with A <= B), F:A or all, not \"4:1\""}));

TEST(CommandLine, GoodValuesAreTaken) {
    AppOptions options;
    std::string printed;
    EXPECT_EQ(parse({"--seed", "18446744073709551615", "--fixed-dt", "0.5", "--frames", "3", "--screenshot",
                     "a.png", "--window", "1024x768"},
                    options, printed),
              std::nullopt);
    EXPECT_EQ(options.seed, 18446744073709551615ull);
    EXPECT_EQ(options.fixedDt, 0.5);
    EXPECT_EQ(options.windowWidth, 1024);
    EXPECT_EQ(options.windowHeight, 768);
    EXPECT_EQ(printed, "");
}

TEST(CommandLine, AutoplayPlaysForestOneLevelOneUnlessTold) {
    AppOptions options;
    std::string printed;
    EXPECT_EQ(parse({"--autoplay"}, options, printed), std::nullopt);
    // Stops the test when no plan was set, since the next line dereferences it.
    ASSERT_TRUE(options.levels);
    EXPECT_EQ(options.levels->levels(), (std::vector<PlannedLevel>{{1, 1}}));
    EXPECT_FALSE(options.unlock);
}

}  // namespace
