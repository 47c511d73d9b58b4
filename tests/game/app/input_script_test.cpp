#include <gtest/gtest.h>

#include "app/input_script.hpp"

namespace {

using Kind = app::InputEvent::Kind;

TEST(InputScript, ReadsEveryKindOfLine) {
    std::string error;
    auto events = app::ParseInputScript("# a session\n"
                                        "\n"
                                        "0.5 tap 640 360\n"
                                        "1 down 10.5 20   # press\n"
                                        "1.25 up 30 -4\r\n"
                                        "   2 click Canvas/FormMenu/btnPlay\n"
                                        "3 click Canvas/List/item[2]/My Button\n",
                                        error);
    ASSERT_TRUE(events) << error;
    // The loop below indexes both lists by the same number, so a wrong count has to end the test
    // here.
    ASSERT_EQ(events->size(), 5u);
    const struct {
        double seconds;
        Kind kind;
        float x, y;
        const char* path;
        int line;
    } want[] = {
        {0.5, Kind::Tap, 640, 360, "", 3},
        {1, Kind::Down, 10.5f, 20, "", 4},
        {1.25, Kind::Up, 30, -4, "", 5},
        {2, Kind::Click, 0, 0, "Canvas/FormMenu/btnPlay", 6},
        {3, Kind::Click, 0, 0, "Canvas/List/item[2]/My Button", 7},
    };
    for (size_t i = 0; i < 5; ++i) {
        const auto& e = (*events)[i];
        EXPECT_EQ(e.seconds, want[i].seconds) << i;
        EXPECT_EQ(e.kind, want[i].kind) << i;
        EXPECT_EQ(e.x, want[i].x) << i;
        EXPECT_EQ(e.y, want[i].y) << i;
        EXPECT_EQ(e.path, want[i].path) << i;
        EXPECT_EQ(e.line, want[i].line) << i;
    }
}

// Equal times are allowed, and a press must stay ahead of its release; if the two were swapped,
// the release would come first and no click could form.
TEST(InputScript, LinesOfOneTimeKeepTheirFileOrder) {
    std::string error;
    auto events = app::ParseInputScript("1 down 2 2\n1 up 3 3\n2 tap 1 1\n", error);
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(events->size(), 3u);
    EXPECT_EQ((*events)[0].line, 1);
    EXPECT_EQ((*events)[1].line, 2);
    EXPECT_EQ((*events)[2].line, 3);

    // A script without events is a success with an empty list, not an error.
    EXPECT_TRUE(app::ParseInputScript("", error)->empty());
    EXPECT_TRUE(app::ParseInputScript("# nothing\n   \n", error)->empty());
}

TEST(InputScript, ABadLineIsNamed) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"1 tap 1 1\nsoon tap 1 1\n", "line 2: expected a time"},
        {"-1 tap 1 1\n", "line 1: expected a time"},
        {"nan tap 1 1\n", "line 1: expected a time"},
        {"\n\n1\n", "line 3: expected tap, down, up or click"},
        {"1 swipe 1 1\n", "line 1: unknown event \"swipe\""},
        {"1 tap 1\n", "line 1: tap needs two numbers X Y"},
        {"1 down x 1\n", "line 1: down needs two numbers X Y"},
        {"1 up 1 inf\n", "line 1: up needs two numbers X Y"},
        {"1 tap 1 2 3\n", "line 1: unexpected \"3\""},
        {"1 tap 1e9 2\n", "line 1: point out of range"},
        {"# ok\n1 click   # no path\n", "line 2: click needs an object path"},
        {"inf tap 1 1\n", "line 1: expected a time"},
        {"1e999 tap 1 1\n", "line 1: expected a time"},
        {"1e300 tap 1 1\n", "line 1: expected a time in seconds (0 to 604800, one week)"},
        {"604801 click Canvas/FormMenu/btnPlay\n", "line 1: expected a time in seconds (0 to 604800, one week)"},
        {"2 tap 1 1\n# later\n1.5 tap 1 1\n", "line 3: time 1.5 comes before line 1's 2 (lines go in time order)"},
        {"0 tap 1 1\n3 down 1 1\n3 up 1 1\n2.5 tap 1 1\n", "line 4: time 2.5 comes before line 3's 3"},
        {"1 click Canvas/btn\x07Play\n", "line 1: click path \"Canvas/btn\\x07Play\" holds a byte that is not printable"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(app::ParseInputScript(c.text, error)) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
    }
}

TEST(InputScript, EchoedWordsAreCutAndEscaped) {
    std::string error;
    EXPECT_FALSE(app::ParseInputScript("1 " + std::string(100, 'w') + " 1 1\n", error));
    EXPECT_EQ(error, "line 1: unknown event \"" + std::string(60, 'w') + "...\" (tap, down, up or click)");
    EXPECT_FALSE(app::ParseInputScript("\x1b[2J tap 1 1\n", error));
    EXPECT_EQ(error, "line 1: expected a time in seconds (0 to 604800, one week) first, got \"\\x1B[2J\"");
}

} // namespace
