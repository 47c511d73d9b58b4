// Files written into the game's folders are created new: a link or a file placed at the
// temporary name or at the file's own name is never written through, and what a stopped run left
// half-written goes at the next start.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/core/file_text.hpp"
#include "platform/core/file_write.hpp"
#include "tests/support/file_contents.hpp"

namespace {
namespace fs = std::filesystem;

using testing_support::ReadAll;

fs::path NewFolder() {
    // mkdtemp overwrites the six X characters in this buffer with a unique ending and creates the
    // folder, so the string must be writable and is the folder's path afterwards.
    std::string pattern = (fs::temp_directory_path() / "file-write-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp";
    return pattern;
}

// GoogleTest builds a new fixture for each test, so every test has its own folder and a fresh
// outside file.
class FileWriteTest : public ::testing::Test {
protected:
    FileWriteTest() {
        fs::create_directory(root / "data");
        std::ofstream(outside) << "not the game's";
    }
    ~FileWriteTest() override { fs::remove_all(root); }

public: // read by the cases' lambdas
    // Members are initialised in the order they are declared, so root must stay first: the paths
    // below are built from it.
    const fs::path root = NewFolder();
    const fs::path data = root / "data";
    const fs::path outside = root / "elsewhere.txt";
    const fs::path file = data / "screenshot.png";
    // This has to match the name the writer uses for its unfinished file, or the things placed
    // here would not stand in its way.
    const fs::path temporary = data / "screenshot.png.writing";
};

TEST_F(FileWriteTest, NothingPlacedAtEitherNameIsWrittenThrough) {
    const struct {
        const char* name;
        std::function<void(const FileWriteTest&)> place;
    } cases[] = {
        {"a link at the temporary name", [](const FileWriteTest& t) { fs::create_symlink(t.outside, t.temporary); }},
        {"a link at the file's name", [](const FileWriteTest& t) { fs::create_symlink(t.outside, t.file); }},
        {"a hard link at the file's name", [](const FileWriteTest& t) { fs::create_hard_link(t.outside, t.file); }},
        {"a dangling link at the temporary name",
         [](const FileWriteTest& t) { fs::create_symlink(t.root / "would-be-created", t.temporary); }},
        {"a file left at the temporary name", [](const FileWriteTest& t) { std::ofstream(t.temporary) << "half a picture"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing a link removes the link itself, and removing a missing file is no error, so
        // each case starts with both names free.
        fs::remove(file);
        fs::remove(temporary);
        c.place(*this);
        std::string problem;
        ASSERT_TRUE(plat::WriteFileNew(file, "PNG bytes", problem)) << problem;
        // A hard link shares its contents with the outside file, so even truncating the file in
        // place would show here.
        EXPECT_EQ(ReadAll(outside), "not the game's");
        // Opening a dangling link for creation would create its target, which this detects.
        EXPECT_FALSE(fs::exists(root / "would-be-created"));
        EXPECT_FALSE(fs::is_symlink(file));
        EXPECT_EQ(ReadAll(file), "PNG bytes");
        // symlink_status looks at the link itself; a plain exists follows it and would call a
        // leftover dangling link absent.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    }
}

TEST_F(FileWriteTest, AFailedWriteSaysWhyAndLeavesNothingBehind) {
    std::string problem;
    EXPECT_FALSE(plat::WriteFileNew(data / "missing" / "token", "abc", problem));
    EXPECT_NE(problem.find("cannot create"), std::string::npos) << problem;
    fs::create_directory(data / "token");
    EXPECT_FALSE(plat::WriteFileNew(data / "token", "abc", problem)) << "a folder in the file's place";
    // The folder blocks the final name, not the temporary one, so this checks that a failed write
    // also clears its temporary.
    EXPECT_FALSE(fs::exists(data / "token.writing"));
    EXPECT_TRUE(plat::WriteFileAtomically(data / "cache.json", "{}", problem)) << "the cache writer uses the same way";
    EXPECT_EQ(ReadAll(data / "cache.json"), "{}");
}

TEST_F(FileWriteTest, StaleTemporariesAreRemovedAndNothingElse) {
    std::ofstream(data / "screenshot.png.writing") << "half";
    fs::create_symlink(outside, data / "messaging_token.writing");
    fs::create_directory(data / "kept.writing");
    std::ofstream(data / "screenshot.png") << "whole";
    std::ofstream(data / ".writing") << "no name before the ending";
    const auto removed = plat::RemoveStaleTemporaries(data);
    // Of the five entries only the half-written file and the link count: the folder, the finished
    // file and the bare ending stay.
    EXPECT_EQ(removed.size(), 2u);
    EXPECT_FALSE(fs::exists(data / "screenshot.png.writing"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "messaging_token.writing")));
    EXPECT_EQ(ReadAll(outside), "not the game's") << "a link goes, not what it points to";
    EXPECT_TRUE(fs::is_directory(data / "kept.writing"));
    EXPECT_TRUE(fs::exists(data / "screenshot.png"));
    EXPECT_TRUE(fs::exists(data / ".writing"));
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(plat::RemoveStaleTemporaries(root / "no such folder").empty());
}

} // namespace
