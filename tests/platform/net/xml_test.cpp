/*
 * Checks the XML document and node classes on one small level list and on short broken texts. Load
 * parses a text, after which nodes are reached either by walking children or by XPath, from the
 * document or from a node. A lookup without a match gives an invalid node or an empty list, and
 * asking an invalid node gives empty answers, so calls can be chained without checks. Problems
 * with the text or the XPath go to the log, where LogCapture lets the tests count them.
 */
#include "platform/core/log.hpp"
#include "platform/net/xml.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plat {
namespace {

// The expected values below depend on this content: three levels, three waves in all, a boss
// attribute on the first and last level only, mixed text in the first name, CDATA in the second
// and entities in the third.
constexpr const char* kLevels = R"(<?xml version="1.0" encoding="utf-8"?>
<levels version="3">
  <!-- designer notes are skipped -->
  <level id="intro" boss="false">
    <name>First <b>steps</b></name>
    <wave count="4">grunt</wave>
    <wave count="2">runner</wave>
  </level>
  <level id="rooftops">
    <name><![CDATA[Roof & <sky>]]></name>
    <wave count="6">grunt</wave>
  </level>
  <level id="boss" boss="true" empty="">
    <name>Big &amp; bad &#65;</name>
  </level>
</levels>)";

// The "?" stands for nodes without an id, so they still count in a comparison.
std::vector<std::string> Ids(const std::vector<XmlNode>& nodes) {
    std::vector<std::string> ids;
    for (const auto& node : nodes) ids.push_back(node.Attribute("id", "?"));
    return ids;
}

class XmlTest : public ::testing::Test {
protected:
    // The ASSERT in SetUp keeps a test body from running on a document that did not load.
    void SetUp() override { ASSERT_TRUE(doc.Load(kLevels, "levels.xml")); }
    XmlDocument doc;
};

TEST_F(XmlTest, RootAndChildren) {
    const XmlNode root = doc.Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root.Name(), "levels");
    EXPECT_EQ(Ids(root.Children()), (std::vector<std::string>{"intro", "rooftops", "boss"}));
    EXPECT_EQ(Ids(root.Children("level")), (std::vector<std::string>{"intro", "rooftops", "boss"}));
    EXPECT_TRUE(root.Children("wave").empty());  // only direct children
    const XmlNode intro = root.Child("level");
    EXPECT_EQ(intro.Attribute("id"), "intro");
    EXPECT_EQ(intro.Children("wave").size(), 2u);
    EXPECT_EQ(intro.Children().size(), 3u);  // name and two waves; no text nodes
    EXPECT_FALSE(root.Child("missing"));
}

TEST_F(XmlTest, SelectsByPathAndByAttribute) {
    // [@boss] asks only for presence, so intro matches with "false". The count test holds if one
    // wave passes: intro has 4 and 2 and is selected for the 4. Positions start at 1, so level[2]
    // is rooftops.
    struct Case {
        const char* xpath;
        std::vector<std::string> ids;
    } const cases[] = {
        {"/levels/level", {"intro", "rooftops", "boss"}},
        {"levels/level", {"intro", "rooftops", "boss"}},  // relative to the document
        {"//level[@boss='true']", {"boss"}},
        {"//level[@boss]", {"intro", "boss"}},
        {"//level[wave/@count > 3]", {"intro", "rooftops"}},
        {"/levels/level[2]", {"rooftops"}},
        {"//wave", {"?", "?", "?"}},
        {"/levels/nothing", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Ids(doc.SelectNodes(c.xpath)), c.ids) << c.xpath;

    EXPECT_EQ(doc.SelectSingleNode("//level[@id='rooftops']/wave").InnerText(), "grunt");
    EXPECT_EQ(doc.SelectSingleNode("//level").Attribute("id"), "intro");  // first in document order
    EXPECT_FALSE(doc.SelectSingleNode("//castle"));
}

TEST_F(XmlTest, NodeSelectionIsRelativeToTheNode) {
    const XmlNode boss = doc.SelectSingleNode("//level[@id='boss']");
    ASSERT_TRUE(boss);
    EXPECT_TRUE(boss.SelectNodes("wave").empty());
    EXPECT_EQ(boss.SelectSingleNode("name").InnerText(), "Big & bad A");
    // The leading slashes leave the node behind: boss has no wave of its own, yet all three of the
    // document are found.
    EXPECT_EQ(boss.SelectNodes("//wave").size(), 3u);  // leading slash: whole document
    EXPECT_EQ(boss.SelectSingleNode("..").Name(), "levels");
    const XmlNode intro = doc.Root().Child("level");
    std::vector<std::string> counts;
    for (const auto& wave : intro.SelectNodes("wave")) counts.push_back(wave.Attribute("count"));
    EXPECT_EQ(counts, (std::vector<std::string>{"4", "2"}));
}

TEST_F(XmlTest, InnerTextJoinsAllDescendantText) {
    const XmlNode intro = doc.Root().Child("level");
    EXPECT_EQ(intro.Child("name").InnerText(), "First steps");
    // The pieces are joined without a separator, and the line breaks and indentation between the
    // elements are not part of the result.
    EXPECT_EQ(intro.InnerText(), "First stepsgruntrunner");
    EXPECT_EQ(doc.SelectSingleNode("//level[@id='rooftops']/name").InnerText(), "Roof & <sky>");
    // Children() leaves text nodes out, but an XPath can select one; it has text and an empty
    // name.
    const XmlNode text = doc.SelectSingleNode("//wave/text()");
    ASSERT_TRUE(text);
    EXPECT_EQ(text.InnerText(), "grunt");
    EXPECT_EQ(text.Name(), "");
}

TEST_F(XmlTest, AttributesWithDefaults) {
    const XmlNode boss = doc.SelectSingleNode("//level[@id='boss']");
    EXPECT_EQ(boss.Attribute("boss"), "true");
    EXPECT_EQ(boss.Attribute("missing"), "");
    EXPECT_EQ(boss.Attribute("missing", "fallback"), "fallback");
    EXPECT_EQ(boss.Attribute("empty", "fallback"), "");  // present beats the default
    EXPECT_EQ(doc.Root().Attribute("version"), "3");
}

// The path matches three id attributes, but results are nodes, so the list is empty. The log entry
// points to Attribute() and is not counted as an error.
TEST_F(XmlTest, AttributeMatchesAreNotReturnedAsNodes) {
    LogCapture log;
    EXPECT_TRUE(doc.SelectNodes("//level/@id").empty());
    EXPECT_TRUE(log.Contains("Attribute()"));
    EXPECT_EQ(log.CountErrors(), 0u);
}

TEST_F(XmlTest, BadXPathLogsAndSelectsNothing) {
    // The length, 11, keeps the NUL and what follows it. Cut at the NUL, the path would be a valid
    // //level and would find nodes, so it has to be rejected as a whole.
    const std::string withNul("//level\0[1]", 11);
    const std::string cases[] = {"//level[", "///", "count(//level)", "//level[@id=$missing]", "", withNul, "@@"};
    for (const auto& xpath : cases) {
        LogCapture log;
        EXPECT_TRUE(doc.SelectNodes(xpath).empty()) << xpath;
        EXPECT_FALSE(doc.SelectSingleNode(xpath)) << xpath;
        EXPECT_FALSE(doc.Root().SelectSingleNode(xpath)) << xpath;
        // One error for each of the three selections above, whether made on the document or on a
        // node.
        EXPECT_EQ(log.CountErrors(), 3u) << xpath;
        EXPECT_TRUE(log.Contains("XPath")) << xpath;
    }
}

// A node has to keep its content usable by itself: first the document goes out of scope, then a
// document is loaded anew while a node of its old content is held.
TEST_F(XmlTest, NodesOutliveTheirDocument) {
    XmlNode wave;
    {
        XmlDocument local;
        ASSERT_TRUE(local.Load("<a><wave count='9'>late</wave></a>"));
        wave = local.SelectSingleNode("//wave");
    }
    EXPECT_EQ(wave.InnerText(), "late");
    EXPECT_EQ(wave.Attribute("count"), "9");
    // Loading again keeps nodes of the earlier content valid.
    const XmlNode before = doc.Root();
    ASSERT_TRUE(doc.Load("<other/>"));
    EXPECT_EQ(before.Name(), "levels");
    EXPECT_EQ(doc.Root().Name(), "other");
}

TEST(XmlDocument, MalformedTextFailsAndSelectsNothing) {
    const char* cases[] = {
        "",  "   ", "<levels>", "<a><b></a>", "<a>text", "<a/><b/>", "just text",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        XmlDocument doc;
        LogCapture log;
        EXPECT_FALSE(doc.Load(text, "broken.xml"));
        // Counted before the queries below, so this is the error from Load alone.
        EXPECT_EQ(log.CountErrors(), 1u);
        EXPECT_TRUE(log.Contains("broken.xml"));
        EXPECT_FALSE(doc.Loaded());
        EXPECT_FALSE(doc.Root());
        EXPECT_TRUE(doc.SelectNodes("//*").empty());
        EXPECT_FALSE(doc.SelectSingleNode("/a"));
    }
}

// A failed Load does not fall back to the earlier content: the document ends up empty, so a caller
// that goes on after a failure finds no old nodes.
TEST(XmlDocument, FailedLoadEmptiesAnEarlierDocument) {
    XmlDocument doc;
    ASSERT_TRUE(doc.Load("<a><b/></a>"));
    LogCapture log;
    EXPECT_FALSE(doc.Load("<a>"));
    EXPECT_FALSE(doc.Root());
    EXPECT_TRUE(doc.SelectNodes("//b").empty());
}

TEST(XmlDocument, DoctypeAndUnknownEntitiesAreInert) {
    XmlDocument doc;
    ASSERT_TRUE(doc.Load(R"(<!DOCTYPE a [<!ENTITY secret SYSTEM "file:///etc/passwd">]><a>&secret;</a>)"));
    // The entity declared in the DOCTYPE is not expanded; the reference stays in the text as it
    // was written.
    EXPECT_EQ(doc.Root().InnerText(), "&secret;");
}

TEST(XmlNode, InvalidNodeAnswersEmpty) {
    // A default-constructed node, the same kind of invalid node a failed lookup stands for.
    const XmlNode none;
    EXPECT_FALSE(none.Valid());
    EXPECT_EQ(none.Name(), "");
    EXPECT_EQ(none.InnerText(), "");
    EXPECT_EQ(none.Attribute("id", "def"), "def");
    EXPECT_TRUE(none.Children().empty());
    EXPECT_TRUE(none.Children("x").empty());
    EXPECT_FALSE(none.Child("x"));
    EXPECT_TRUE(none.SelectNodes("//x").empty());
    EXPECT_FALSE(none.SelectSingleNode("x"));
}

} // namespace
} // namespace plat
