// What a run stopped while writing a file leaves under the temporary name is removed by the next
// start, links included (never what they point to).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/file_contents.hpp"

namespace {
namespace fs = std::filesystem;

using testing_support::ReadAll;

TEST(HalfWrittenFiles, TheNextStartRemovesThem) {
    const fs::path dir = fs::temp_directory_path() / ("stickshooter_half_written_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path data = dir / "data";
    fs::create_directories(data / "share");
    std::ofstream(dir / "outside.txt") << "not the game's";
    std::ofstream(data / "screenshot.png.writing") << "half a picture";
    std::ofstream(data / "messaging_token.writing") << "half a token";
    fs::create_symlink(dir / "outside.txt", data / "share" / "screenshot.png.writing");
    std::ofstream(data / "share" / "screenshot.png") << "a whole picture";

    const std::string command = "cd '" + dir.string() + "' && '" GAME_APP_PATH
                                "' --data-dir data --headless --seconds 0.2 >stdout.txt 2>stderr.txt";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadAll(dir / "stderr.txt");
    EXPECT_FALSE(fs::exists(data / "screenshot.png.writing"));
    EXPECT_FALSE(fs::exists(data / "messaging_token.writing"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "share" / "screenshot.png.writing")));
    EXPECT_EQ(ReadAll(dir / "outside.txt"), "not the game's");
    EXPECT_EQ(ReadAll(data / "share" / "screenshot.png"), "a whole picture");
    EXPECT_NE(ReadAll(data / "game.log").find("removed what an earlier run left half-written"), std::string::npos);
    fs::remove_all(dir);
}

} // namespace
