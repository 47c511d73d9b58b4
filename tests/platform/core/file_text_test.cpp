// Small files of outside data: only regular files are read, within their cap, and nothing waits
// on a FIFO or a device put in a file's place.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "platform/core/file_text.hpp"

namespace plat {
namespace {
namespace fs = std::filesystem;

class FileTextTest : public ::testing::Test {
protected:
    FileTextTest() {
        std::string pattern = (fs::temp_directory_path() / "file-text-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
        dir = pattern;
    }
    ~FileTextTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

TEST_F(FileTextTest, OnlyARegularFileWithinItsCapIsRead) {
    std::ofstream(dir / "small.json") << "{\"a\": 1}";
    std::ofstream(dir / "big.json") << std::string(65, 'x');
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "small.json", dir / "link.json");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    struct Case {
        fs::path file;
        const char* text; // nullptr: refused
        const char* problem;
    } const cases[] = {
        {dir / "small.json", "{\"a\": 1}", ""},
        {dir / "link.json", "{\"a\": 1}", ""},
        {dir / "missing.json", nullptr, "no such file"},
        {dir / "small.json" / "under", nullptr, "no such file"},
        {dir / "big.json", nullptr, "bigger than 64 bytes"},
        {dir / "folder", nullptr, "is a folder, not a file"},
        {dir / "pipe", nullptr, "not a regular file"},
        {"/dev/zero", nullptr, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        // A reader stuck on the FIFO is let go by a writer that comes and goes.
        auto read = std::async(std::launch::async, [&c] { return ReadFileText(c.file, 64); });
        if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << "the read waited";
            const int writer = ::open(c.file.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
        }
        const FileText got = read.get();
        EXPECT_EQ(got.text.has_value(), c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(*got.text, c.text);
        }
        EXPECT_EQ(got.problem, c.problem);
    }
}

} // namespace
} // namespace plat
