/*
 * Checks how resource names are turned into files below a root folder and read as text. Each
 * fixture test writes files into a temporary folder, makes it the root and asks for them by name
 * through Exists, PathOf and LoadText. Failure shows as an empty optional, and LogCapture counts
 * the errors logged on the way. The root is state shared by the whole process, so the fixture
 * saves it and puts it back. The default root is tested without the fixture, which would replace
 * it.
 */
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace plat {
namespace {
namespace fs = std::filesystem;

// A throw-away resource folder made the root for the test; the previous root comes back after.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = Resources::Root();
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        folder_ = fs::temp_directory_path() / ("resources_test_" + std::to_string(::getpid()));
        // Ids are used again, so a run that was cut short may have left a folder of this name.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Resources::SetRoot(folder_.string());
    }
    void TearDown() override {
        Resources::SetRoot(savedRoot_);
        fs::remove_all(folder_);
    }
    // Makes the folders on the way as needed. The temporary stream has closed by the time this
    // returns, so the text can be read back at once.
    void Write(const std::string& relative, const std::string& text) {
        const auto path = folder_ / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path folder_;
    std::string savedRoot_;
};

TEST_F(ResourcesTest, LoadsByNameTryingExtensionsInOrder) {
    // The bare name wins over name.json, and .json wins over .txt and .xml; the texts differ so
    // that a wrong choice shows.
    Write("exact", "no extension");
    Write("exact.json", "never reached");
    Write("goals.json", "json first");
    Write("goals.txt", "txt second");
    Write("goals.xml", "xml last");
    Write("notes.txt", "txt");
    Write("layout.xml", "xml");
    Write("figures/enemy.json", "nested");
    Write("named.json", "asked with its extension");
    struct Case {
        const char* name;
        const char* text;
        const char* file;
    } const cases[] = {
        {"exact", "no extension", "exact"},
        {"goals", "json first", "goals.json"},
        {"notes", "txt", "notes.txt"},
        {"layout", "xml", "layout.xml"},
        {"figures/enemy", "nested", "figures/enemy.json"},
        {"named.json", "asked with its extension", "named.json"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Resources::Exists(c.name)) << c.name;
        EXPECT_EQ(Resources::LoadText(c.name), std::string(c.text)) << c.name;
        EXPECT_EQ(Resources::PathOf(c.name), (folder_ / c.file).string()) << c.name;
    }
    EXPECT_EQ(Resources::PathOf("figures/nobody"), std::nullopt);
}

TEST_F(ResourcesTest, KeepsBytesAsWritten) {
    // The length is spelled out because building from the literal alone would stop at the NUL,
    // after 9 of the 15 bytes.
    const std::string binary("line\r\nnul\0byte\xff", 15);
    Write("raw.txt", binary);
    EXPECT_EQ(Resources::LoadText("raw"), binary);
    Write("empty.txt", "");
    // An empty file still counts as found: the result holds an empty string and is not nullopt.
    EXPECT_EQ(Resources::LoadText("empty"), std::string());
}

TEST_F(ResourcesTest, FolderIsNotTakenForAFile) {
    // Writing this also creates a folder called figures, which matches the bare name tried first.
    // The lookup has to pass over it and go on to figures.json.
    Write("figures/enemy.json", "{}");
    Write("figures.json", "the file");
    EXPECT_EQ(Resources::LoadText("figures"), std::string("the file"));
    fs::remove(folder_ / "figures.json");
    LogCapture log;
    EXPECT_EQ(Resources::LoadText("figures"), std::nullopt);
    EXPECT_FALSE(Resources::Exists("figures"));
}

TEST_F(ResourcesTest, MissingGivesNoneWithOneError) {
    // A name that isn't there is silent in Exists, while LoadText logs one error with the name in
    // it.
    LogCapture log;
    EXPECT_FALSE(Resources::Exists("nowhere"));
    EXPECT_EQ(log.CountErrors(), 0u);  // asking is not a fault
    EXPECT_EQ(Resources::LoadText("nowhere"), std::nullopt);
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_TRUE(log.Contains("nowhere"));
}

TEST_F(ResourcesTest, RefusesNamesLeavingTheFolder) {
    // Files the refused names would reach if they were simply joined to the root.
    Write("inside/secret.txt", "reachable only by escaping");
    // With the root one level down, the file above becomes its neighbour, and "../inside/secret"
    // would reach it by plain joining.
    Resources::SetRoot((folder_ / "root").string());
    Write("root/a/b.txt", "fine");
    // The length keeps the NUL and the letter after it in the name; without it the name would be
    // just "a".
    const std::string withNul("a\0b", 3);
    const std::string cases[] = {
        "../x", "..", "../inside/secret", "/etc/passwd", "a/../../b", "a/..", "a\\b", "..\\inside\\secret",
        withNul, "", "c:/windows",
    };
    for (const auto& name : cases) {
        LogCapture log;
        EXPECT_EQ(Resources::LoadText(name), std::nullopt) << name;
        EXPECT_FALSE(Resources::Exists(name)) << name;
        // One error from LoadText and one from Exists: a refused name is logged even when only
        // asked about, unlike a missing one.
        EXPECT_EQ(log.CountErrors(), 2u) << name;
        EXPECT_TRUE(log.Contains("refused")) << name;
    }
    // Dots inside a component are only dots.
    Write("root/v1..2.txt", "dots");
    EXPECT_EQ(Resources::LoadText("v1..2"), std::string("dots"));
    EXPECT_EQ(Resources::LoadText("a/b"), std::string("fine"));
}

TEST_F(ResourcesTest, RefusesFilesOverTheLimit) {
    Write("big.txt", "");
    fs::resize_file(folder_ / "big.txt", Resources::kMaxBytes + 1);  // sparse: no real disk use
    Write("limit.txt", "");
    // The limit itself is allowed, and one byte more is refused.
    fs::resize_file(folder_ / "limit.txt", Resources::kMaxBytes);
    LogCapture log;
    EXPECT_EQ(Resources::LoadText("big"), std::nullopt);
    EXPECT_TRUE(log.Contains("limit"));
    const auto atLimit = Resources::LoadText("limit");
    ASSERT_TRUE(atLimit.has_value());
    EXPECT_EQ(atLimit->size(), Resources::kMaxBytes);
}

TEST_F(ResourcesTest, RootOverrideDecidesWhereNamesResolve) {
    // Both folders hold the same name, so the second load proves that a new root takes effect at
    // once and nothing from the first is reused.
    Write("one/level.txt", "first");
    Write("two/level.txt", "second");
    Resources::SetRoot((folder_ / "one").string());
    EXPECT_EQ(Resources::Root(), (folder_ / "one").string());
    EXPECT_EQ(Resources::LoadText("level"), std::string("first"));
    Resources::SetRoot((folder_ / "two").string());
    EXPECT_EQ(Resources::LoadText("level"), std::string("second"));
}

TEST(ResourcesDefaultRoot, IsTheEnvironmentOrTheShippedFolder) {
    const char* env = std::getenv("GAME_RESOURCES");
    // A variable that is set but empty counts as not set. The order of the tests matters: the
    // pointer is checked before it is read.
    const std::string expected = env != nullptr && *env != '\0' ? env : GAME_RESOURCE_DIR;
    EXPECT_EQ(Resources::Root(), expected);
    // The fixture files are looked for only in the shipped folder, since a root named by the
    // environment need not hold them.
    if (env == nullptr) {
        EXPECT_EQ(Resources::LoadText("test/hello"), std::string("shipped fixture\n"));
        EXPECT_TRUE(Resources::Exists("test/figures/enemy"));
    }
}

} // namespace
} // namespace plat
