// The log file: every line appended, and bounded by turning over to one older file.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/log.hpp"
#include "tests/support/file_contents.hpp"

namespace plat {
namespace {
namespace fs = std::filesystem;

using testing_support::ReadAll;

// The log's file and echo level belong to the process, so the fixture sets them up around each
// test and gives it a folder of its own.
class LogFileTest : public ::testing::Test {
protected:
    LogFileTest() {
        // mkdtemp writes the chosen name over the six X's in place, which is why the pattern must
        // be a writable string and is used as the folder afterwards.
        std::string pattern = (fs::temp_directory_path() / "log-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
        dir = pattern;
        Log::SetEchoLevel(LogLevel::Error); // keep the test's own lines off standard error
    }
    ~LogFileTest() override {
        Log::SetFile("");
        Log::SetEchoLevel(LogLevel::Info);
        // The error_code overload reports trouble through ec instead of throwing, which a
        // destructor must not do.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    fs::path file() const { return dir / "game.log"; }
};

// An outside text with a line break (an application id from the settings file, an address) would
// otherwise write a second, forged line.
TEST_F(LogFileTest, AnOutsideTextCanNeverStartALineOfItsOwn) {
    Log::SetFile(file().string());
    LogCapture capture;
    Log::Info("device: application ", "com.x\n[error] forged\r\x1b[2J\xff", ", region VN");
    Log::Info("already escaped: ", "a\\nb");
    Log::SetFile("");
    EXPECT_EQ(ReadAll(file()), "[info] device: application com.x\\n[error] forged\\r\\x1B[2J\\xFF, region VN\n"
                               "[info] already escaped: a\\nb\n");
    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(capture.Entries()[0].text, "device: application com.x\\n[error] forged\\r\\x1B[2J\\xFF, region VN");
}

// Opening a FIFO to write waits for a reader: the start would hang on a FIFO named game.log.
TEST_F(LogFileTest, AFifoInTheFilesPlaceIsNotWaitedOn) {
    ASSERT_EQ(mkfifo(file().c_str(), 0644), 0);
    auto opened = std::async(std::launch::async, [this] { Log::SetFile(file().string()); });
    int reader = -1;
    if (opened.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "opening the log waited on the FIFO";
        reader = open(file().c_str(), O_RDONLY | O_NONBLOCK); // lets the writer's open go
        opened.wait();
    }
    LogCapture capture;
    Log::Info("still logged");
    EXPECT_TRUE(capture.Contains("still logged"));
    Log::SetFile("");
    if (reader >= 0) close(reader);
}

TEST_F(LogFileTest, AppendsToWhatAnEarlierRunWrote) {
    // The temporary stream closes at the end of this statement, so its line is on disk before the
    // log opens the file.
    std::ofstream(file()) << "[info] earlier run\n";
    Log::SetFile(file().string());
    Log::Info("this run");
    Log::Warning("careful");
    Log::SetFile("");
    EXPECT_EQ(ReadAll(file()), "[info] earlier run\n[info] this run\n[warning] careful\n");
}

TEST_F(LogFileTest, ALinkAtTheLogsNameIsNotWrittenThrough) {
    std::ofstream(dir / "elsewhere.txt") << "not the game's\n";
    fs::create_symlink(dir / "elsewhere.txt", file());
    Log::SetFile(file().string());
    Log::Info("this run");
    Log::SetFile("");
    EXPECT_EQ(ReadAll(dir / "elsewhere.txt"), "not the game's\n");
    EXPECT_FALSE(fs::is_symlink(file()));
    EXPECT_EQ(ReadAll(file()), "[info] this run\n");
}

TEST_F(LogFileTest, TurnsOverAtTheLimitKeepingOneOlderFile) {
    Log::SetFile(file().string(), 40);
    Log::Info("line one ..........");   // 27 bytes with "[info] " and the newline
    Log::Info("line two ..........");   // would make 54: the first file turns over
    Log::Info("line 3");                // 14 bytes: 41 would pass the limit, turns over again
    Log::SetFile("");
    EXPECT_EQ(ReadAll(file()), "[info] line 3\n");
    EXPECT_EQ(ReadAll(dir / "game.log.1"), "[info] line two ..........\n") << "only the newest older file is kept";
    EXPECT_FALSE(fs::exists(dir / "game.log.2"));
}

TEST_F(LogFileTest, AnOversizedFileFromAnEarlierRunTurnsOverAtTheFirstLine) {
    std::ofstream(file()) << std::string(100, 'x') << '\n';
    Log::SetFile(file().string(), 50);
    Log::Info("fresh");
    Log::SetFile("");
    EXPECT_EQ(ReadAll(file()), "[info] fresh\n");
    // The old file moves over whole, not cut to the limit: 100 x's and a newline make 101 bytes.
    EXPECT_EQ(ReadAll(dir / "game.log.1").size(), 101u);
}

TEST_F(LogFileTest, StaysBoundedOverManyLines) {
    constexpr std::uintmax_t limit = 4096;
    Log::SetFile(file().string(), limit);
    // About 31 bytes a line makes some 60 KB in all, so a 4096-byte limit forces many turnovers.
    for (int i = 0; i < 2000; ++i) Log::Info("line ", i, " of a long run");
    Log::SetFile("");
    EXPECT_LE(fs::file_size(file()), limit);
    EXPECT_LE(fs::file_size(dir / "game.log.1"), limit);
    EXPECT_NE(ReadAll(file()).find("line 1999 of a long run\n"), std::string::npos);
}

} // namespace
} // namespace plat
