#include <gtest/gtest.h>

#include <vector>

#include "app/options.hpp"

namespace {

// The list is taken by value because the program name is inserted at its front, where argv holds
// it. The list keeps pointers only, so the texts behind them must live until the call returns.
std::optional<app::Options> Parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "stickshooter");
    return app::ParseOptions(static_cast<int>(args.size()), args.data(), error);
}

TEST(Options, GoodCommandLines) {
    std::string error;
    auto o = Parse({"--headless", "--seconds", "2.5", "--seed", "42", "--data-dir", "/tmp/d", "--config", "c.json",
                    "--input", "in.txt", "--screenshot", "a.png@1", "--screenshot", "b.png", "--dump-state", "--autoplay",
                    "--fps", "30", "--size", "2340x1080"},
                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->seconds, 2.5);
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->configFile, "c.json");
    EXPECT_EQ(o->inputFile, "in.txt");
    ASSERT_EQ(o->screenshots.size(), 2u);
    EXPECT_EQ(o->screenshots[0].file, "a.png");
    EXPECT_EQ(o->screenshots[0].atSeconds, 1.0);
    EXPECT_EQ(o->screenshots[1].file, "b.png");
    EXPECT_EQ(o->screenshots[1].atSeconds, 0.0);
    EXPECT_TRUE(o->dumpState);
    EXPECT_TRUE(o->autoplay);
    EXPECT_EQ(o->fps, 30);
    EXPECT_EQ(o->size.width, 2340);
    EXPECT_EQ(o->size.height, 1080);

    auto defaults = Parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->headless);
    EXPECT_FALSE(defaults->seconds);
    EXPECT_EQ(defaults->fps, 60);
    EXPECT_EQ(defaults->size.width, 1280);
    EXPECT_EQ(defaults->size.height, 720);
    EXPECT_TRUE(defaults->screenshots.empty());

    // A week is the longest run.
    auto week = Parse({"--seconds", "604800", "--screenshot", "end.png@604800"}, error);
    ASSERT_TRUE(week) << error;
    EXPECT_EQ(week->seconds, 604800.0);
    EXPECT_EQ(week->screenshots[0].atSeconds, 604800.0);

    // The last '@' splits, so a file name may hold one.
    auto at = Parse({"--screenshot", "shots/a@b.png@0.5"}, error);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->screenshots[0].file, "shots/a@b.png");
    EXPECT_EQ(at->screenshots[0].atSeconds, 0.5);
}

TEST(Options, BadCommandLinesSayWhatIsWrong) {
    const struct {
        std::vector<const char*> args;
        const char* error;
    } cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "-1"}, "--seconds takes a number of seconds, 0 to 604800 (one week)"},
        {{"--seconds", "2x"}, "--seconds takes a number of seconds, 0 to 604800 (one week)"},
        {{"--seconds", "inf"}, "--seconds takes a number of seconds, 0 to 604800 (one week)"},
        {{"--seconds", "nan"}, "--seconds takes a number of seconds, 0 to 604800 (one week)"},
        {{"--seconds", "1e999"}, "--seconds takes a number of seconds, 0 to 604800 (one week)"},
        {{"--seconds", "1e300"}, "--seconds takes a number of seconds, 0 to 604800 (one week)"},
        {{"--seconds", "604800.5"}, "--seconds takes a number of seconds, 0 to 604800 (one week)"},
        {{"--seed", "abc"}, "--seed takes a whole number"},
        {{"--fps", "0"}, "--fps takes 1..1000"},
        {{"--fps", "5000"}, "--fps takes 1..1000"},
        {{"--screenshot", "a.png@soon"}, "S must be a number of seconds, 0 to 604800 (one week)"},
        {{"--screenshot", "a.png@inf"}, "S must be a number of seconds, 0 to 604800 (one week)"},
        {{"--screenshot", "a.png@-0.5"}, "S must be a number of seconds, 0 to 604800 (one week)"},
        {{"--screenshot", "a.png@1e300"}, "S must be a number of seconds, 0 to 604800 (one week)"},
        {{"--screenshot", "@1"}, "--screenshot needs a file name"},
        {{"--input"}, "--input needs a value"},
        {{"--size", "1280"}, "--size takes WxH, each 16..4096 pixels"},
        {{"--size", "1280x"}, "--size takes WxH"},
        {{"--size", "x720"}, "--size takes WxH"},
        {{"--size", "1280x720x2"}, "--size takes WxH"},
        {{"--size", "0x720"}, "--size takes WxH"},
        {{"--size", "-1280x720"}, "--size takes WxH"},
        {{"--size", "5000x720"}, "--size takes WxH"},
        {{"--size", "15x720"}, "--size takes WxH"},
        {{"--size"}, "--size needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a folder name, not an empty text"},
        {{"--input", ""}, "--input needs a file name, not an empty text"},
        {{"--config", ""}, "--config needs a file name, not an empty text"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
    }
}

TEST(Options, AnUnknownOptionIsEchoedReadably) {
    std::string error;
    const std::string longArg = "--" + std::string(200, 'x');
    EXPECT_FALSE(Parse({longArg.c_str()}, error));
    // The 60 characters kept include the two dashes, which leaves 58 of the 200 x's.
    EXPECT_EQ(error, "unknown option \"--" + std::string(58, 'x') + "...\"");

    EXPECT_FALSE(Parse({"--a\x1b[2Jb"}, error));
    EXPECT_EQ(error, "unknown option \"--a\\x1B[2Jb\"");
}

} // namespace
