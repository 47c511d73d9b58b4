/*
 * Checks how broken or hostile JSON text is refused and how typed values are read from a parsed
 * document. The parsing tests open a LogCapture before calling ParseJson, then compare the
 * optional it returns with what was logged: no errors for a good text, exactly one entry for a bad
 * one. The reader tests share one document built directly with Json::parse, so they do not depend
 * on ParseJson. They pass a fallback with each read, and getting it back is how a refused value
 * shows.
 */
#include "platform/core/log.hpp"
#include "platform/net/json.hpp"

#include <gtest/gtest.h>

#include <string>

namespace plat {
namespace {

TEST(ParseJson, ReadsValidDocuments) {
    LogCapture log;
    const auto goals = ParseJson(R"({"goals": [{"id": "first_blood", "target": 1}], "version": 2})", "goals.json");
    // An assertion that stops the test, because the next lines dereference the optional.
    ASSERT_TRUE(goals.has_value());
    EXPECT_EQ((*goals)["goals"][0]["id"], "first_blood");
    EXPECT_EQ(JsonInt(*goals, "version", 0), 2);
    // The top level need not be an object: a list and a bare number with spaces around it are
    // documents too.
    EXPECT_TRUE(ParseJson("[]", "list").has_value());
    EXPECT_TRUE(ParseJson(" 7 ", "bare number").has_value());
    EXPECT_EQ(log.CountErrors(), 0u);
}

TEST(ParseJson, ErrorsGiveNoneAndOneLineNamingTheSourceLineAndColumn) {
    struct Case {
        const char* text;
        const char* where;  // the place the line must name
    } const cases[] = {
        {"", "line 1, column 1 (byte 1)"},
        {"{\"a\": 1,}", "line 1, column 9 (byte 9)"},        // trailing comma
        {"{\"a\": 1", "line 1, column 8 (byte 8)"},          // cut short
        {"{\"a\": 1} extra", "line 1, column 10 (byte 10)"},  // junk after the document
        {"{'a': 1}", "line 1, column 2 (byte 2)"},           // single quotes
        {"[1, 2] // note", "line 1, column 8 (byte 8)"},     // comments are not JSON
        {"\"\xff\"", "line 1, column 2 (byte 2)"},           // not UTF-8
        {"{\"a\": NaN}", "line 1, column 7 (byte 7)"},
        {"{\n  \"a\": 1,\n  \"b\": ?\n}", "line 3, column 8 (byte 20)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each text, so the count of one entry is for this parse alone.
        LogCapture log;
        EXPECT_EQ(ParseJson(c.text, "figures/enemy"), std::nullopt);
        // Stops here if nothing was logged, since the failure message below reads the first entry.
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.CountErrors(), 1u);
        EXPECT_TRUE(log.Contains("figures/enemy"));
        EXPECT_TRUE(log.Contains(c.where)) << log.Entries()[0].text;
    }
}

// A secret inside a broken document (an app key cut short, a token with a stray character) must
// not be echoed: the parser's own message quotes what it last read.
TEST(ParseJson, AnErrorNeverQuotesTheTextRead) {
    // The same marker is placed where the parser stops in different ways: in a string, in a bare
    // word, at the end of the input and at a number.
    const char* const documents[] = {
        "{\"ads\": {\"app_key\": \"0a1b2c3dSECRET\n\"}}",  // a line break inside the text
        "{\"ads\": {\"app_key\": 0a1b2c3dSECRET}}",          // not quoted
        "{\"ads\": {\"app_key\": \"0a1b2c3dSECRET",           // cut short inside the text
        "{\"key\": 1e999999SECRET}",                           // a number out of range
    };
    for (const char* text : documents) {
        SCOPED_TRACE(text);
        LogCapture log;
        EXPECT_EQ(ParseJson(text, "settings.json"), std::nullopt);
        ASSERT_EQ(log.Entries().size(), 1u);
        // The marker's two halves are looked for separately, so a message quoting just part of it
        // is caught too.
        EXPECT_FALSE(log.Contains("SECRET")) << log.Entries()[0].text;
        EXPECT_FALSE(log.Contains("0a1b2c3d")) << log.Entries()[0].text;
        // The wording that introduces such a quote must be absent as well, which catches one too
        // short to hold either half.
        EXPECT_FALSE(log.Contains("last read")) << log.Entries()[0].text;
    }
}

// Depth counts brackets that are open at the same time, outside strings. The limit itself is
// accepted and one more is refused. The unclosed text is also bad syntax, yet the depth message is
// expected for it, which shows that the depth is checked first.
TEST(ParseJson, DocumentsNestedDeeperThanTheLimitAreRefusedBeforeParsing) {
    // Builds that many lists inside each other: nested(3) is "[[[]]]".
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    {
        LogCapture log;
        EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth), "at the limit").has_value());
        // A thousand brackets inside a string leave the real depth at 1.
        EXPECT_TRUE(ParseJson("{\"a\": \"" + std::string(1000, '[') + "\"}", "brackets in a text").has_value());
        // The backslash keeps the second quote from ending the string, so the two brackets after
        // it are still text.
        EXPECT_TRUE(ParseJson("[\"\\\"[[\"]", "an escaped quote in a text").has_value());
        EXPECT_EQ(log.CountErrors(), 0u);
    }
    struct Case {
        const char* name;
        std::string text;
    } const cases[] = {
        {"one level too deep", nested(kMaxJsonDepth + 1)},
        {"deep lists", nested(100000)},
        {"deep objects", [] {
             // Well formed apart from its depth, so nothing else can be the reason for the
             // refusal.
             std::string s;
             for (int i = 0; i < 50000; ++i) s += "{\"a\":";
             return s + "1" + std::string(50000, '}');
         }()},
        {"unclosed", std::string(100000, '[')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_EQ(ParseJson(c.text, "tunables"), std::nullopt);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_TRUE(log.Contains("tunables"));
        // The 64 is written out here, while the texts above follow kMaxJsonDepth.
        EXPECT_TRUE(log.Contains("more than 64 levels deep")) << log.Entries()[0].text;
    }
}

class JsonAccessors : public ::testing::Test {
protected:
    // Json::parse throws on bad text, so a mistake in this document fails the tests instead of
    // yielding fallbacks.
    const Json doc = Json::parse(R"({
        "count": 7, "negative": -3, "whole": 3.0, "exponent": 1e3, "fraction": 2.5,
        "huge": 1e12, "bigint": 3000000000, "top": 2147483647, "bottom": -2147483648,
        "text": "hello", "textNumber": "7", "flag": true, "off": false,
        "nothing": null, "list": [1, 2], "object": {"inner": 1}, "tiny": 1e-50, "vast": 1e300
    })");
};

// What matters is the value, not how it is written: 3.0 and 1e3 are whole and accepted, 2.5 is
// not. Both ends of the int range pass, while 3000000000 is above 2147483647 and gives the
// fallback instead of wrapping round.
TEST_F(JsonAccessors, IntAcceptsWholeNumbersInRangeOnly) {
    struct Case {
        const char* key;
        int expected;
    } const cases[] = {
        {"count", 7},       {"negative", -3},    {"whole", 3},         {"exponent", 1000},
        {"top", INT_MAX},   {"bottom", INT_MIN}, {"fraction", -1},     {"huge", -1},
        {"bigint", -1},     {"textNumber", -1},  {"text", -1},         {"flag", -1},
        {"nothing", -1},    {"list", -1},        {"object", -1},       {"missing", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonInt(doc, c.key, -1), c.expected) << c.key;
}

// Too small and too large differ: 1e-50 rounds to 0 and is accepted, while 1e300 is beyond the
// largest float, about 3.4e38, and gives the fallback. Exact comparison works because 7, 2.5 and
// 3e9 are all exact as floats.
TEST_F(JsonAccessors, FloatAcceptsAnyNumberWithinFloatRange) {
    struct Case {
        const char* key;
        float expected;
    } const cases[] = {
        {"count", 7.0f},   {"fraction", 2.5f}, {"bigint", 3e9f}, {"tiny", 0.0f},
        {"vast", -1.0f},   {"textNumber", -1.0f}, {"flag", -1.0f}, {"nothing", -1.0f}, {"missing", -1.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonFloat(doc, c.key, -1.0f), c.expected) << c.key;
}

TEST_F(JsonAccessors, StringAndBoolTakeOnlyTheirOwnType) {
    EXPECT_EQ(JsonString(doc, "text", "def"), "hello");
    EXPECT_EQ(JsonString(doc, "textNumber", "def"), "7");
    EXPECT_EQ(JsonString(doc, "count", "def"), "def");  // no number-to-text either
    EXPECT_EQ(JsonString(doc, "nothing", "def"), "def");
    EXPECT_EQ(JsonString(doc, "missing", "def"), "def");
    // The two real bools are read with the opposite fallback, so returning the fallback by mistake
    // would fail.
    EXPECT_TRUE(JsonBool(doc, "flag", false));
    EXPECT_FALSE(JsonBool(doc, "off", true));
    EXPECT_TRUE(JsonBool(doc, "count", true));  // 7 is not a bool
    EXPECT_FALSE(JsonBool(doc, "text", false));
    EXPECT_TRUE(JsonBool(doc, "missing", true));
}

// A null pointer means the key is absent. A key whose value is null still yields a pointer, so
// callers can tell the two apart.
TEST_F(JsonAccessors, MemberFindsOnlyObjectKeys) {
    ASSERT_NE(JsonMember(doc, "object"), nullptr);
    EXPECT_EQ(JsonInt(*JsonMember(doc, "object"), "inner", 0), 1);
    EXPECT_EQ(JsonMember(doc, "missing"), nullptr);
    EXPECT_NE(JsonMember(doc, "nothing"), nullptr);  // present, though null
    // Not objects: no member lookups, no throws.
    for (const Json& notObject : {doc["list"], doc["text"], doc["nothing"], Json(5)}) {
        EXPECT_EQ(JsonMember(notObject, "inner"), nullptr);
        EXPECT_EQ(JsonInt(notObject, "inner", 9), 9);
        EXPECT_EQ(JsonString(notObject, "inner", "d"), "d");
    }
}

} // namespace
} // namespace plat
