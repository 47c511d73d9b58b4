/*
 * Checks which addresses UrlOpener accepts, how it records them and how it starts a system opener
 * program. Its state is static, so the fixture resets it around each test. An address is judged
 * first: a refused one is logged and goes no further, while an accepted one is passed to the
 * opener program if one was named. The test of the started program writes its own shell script and
 * reads back the arguments it was given.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/log.hpp"
#include "platform/services/url_opener.hpp"

namespace plat {
namespace {

// Resetting on both sides keeps out state left by other tests and also removes the opener program
// a test here has named.
class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override { UrlOpener::Reset(); }
    void TearDown() override { UrlOpener::Reset(); }
};

struct AddressCase {
    const char* url;
    bool opens;
};

TEST_F(UrlOpenerTest, OpensOnlyWebAddressesWithAHost) {
    // The scheme is matched without regard to case and a host must follow the two slashes. Spaces
    // and line breaks are refused anywhere, and so is a leading dash, which a started program
    // could take for an option.
    const AddressCase cases[] = {
        {"https://example.com/game", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/?q=1#top", true},
        {"http://127.0.0.1:8080/x", true},
        {"", false},
        {"example.com", false},
        {"ftp://example.com/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=game", false},
        {"https://", false},
        {"https:///path", false},
        {"http:/example.com", false},
        {"-https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nnext", false},
        {" https://example.com", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The size checked below must be 0 or 1 for this row alone, so addresses accepted in
        // earlier rows have to go first.
        UrlOpener::Reset();
        LogCapture log;
        EXPECT_EQ(UrlOpener::IsWebAddress(c.url), c.opens);
        EXPECT_EQ(UrlOpener::Open(c.url), c.opens);
        EXPECT_EQ(UrlOpener::Opened().size(), c.opens ? 1u : 0u);
        EXPECT_EQ(log.Contains("url opener: refused"), !c.opens);
    }
}

TEST_F(UrlOpenerTest, RecordsAcceptedAddressesInOrderUntilReset) {
    EXPECT_TRUE(UrlOpener::Open("https://a.example/1"));
    EXPECT_FALSE(UrlOpener::Open("mailto:someone@example.com"));
    EXPECT_TRUE(UrlOpener::Open("http://b.example/2"));
    EXPECT_EQ(UrlOpener::Opened(), (std::vector<std::string>{"https://a.example/1", "http://b.example/2"}));
    UrlOpener::Reset();
    EXPECT_TRUE(UrlOpener::Opened().empty());
}

// Tries up to 500 times with 10 ms between, about 5 seconds in all, and opens the file anew each
// time because it may not exist yet. The empty text returned at the end fails the caller's
// comparison.
std::string ReadWhenWritten(const std::filesystem::path& file) {
    // The opener is not waited for: give the child a moment to write its arguments.
    for (int i = 0; i < 500; ++i) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        if (text.str().find("END") != std::string::npos) return text.str();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "";
}

TEST_F(UrlOpenerTest, SystemOpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    // The seed and the steady clock together keep runs on the same machine from sharing a folder.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("url_opener_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                      std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(dir);
    const auto script = dir / "opener.sh", args = dir / "args.txt", trap = dir / "pwned";
    {
        // The inner block closes the script before it is run. Unflushed text would be missing from
        // it, and Linux refuses to execute a file that is still open for writing.
        std::ofstream out(script);
        // Puts each argument in brackets on its own line, then END. The output goes to a temporary
        // name and is renamed when complete, so the reader never meets half a file.
        out << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '" << args.string()
            << ".tmp'\necho END >> '" << args.string() << ".tmp'\nmv '" << args.string() << ".tmp' '"
            << args.string() << "'\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    UrlOpener::UseSystemOpener(script.string());

    // Full of characters a shell acts on: a command substitution, an ampersand, backquotes and a
    // semicolon. It holds no space, as that would have been refused before the program was
    // started.
    const std::string url = "https://example.com/?q=$(touch%20" + trap.string() + ")&x=`id`;rm";
    ASSERT_TRUE(UrlOpener::Open(url));
    // One pair of brackets around the unchanged address proves that it arrived as a single
    // argument, with nothing split off or expanded.
    EXPECT_EQ(ReadWhenWritten(args), "[" + url + "]\nEND\n");
    EXPECT_FALSE(std::filesystem::exists(trap));
    EXPECT_EQ(UrlOpener::Opened(), std::vector<std::string>{url});
    std::filesystem::remove_all(dir);
}

TEST_F(UrlOpenerTest, AMissingOpenerIsAnErrorAndRefusedAddressesNeverStartIt) {
    UrlOpener::UseSystemOpener("/nonexistent/opener-program");
    LogCapture log;
    EXPECT_FALSE(UrlOpener::Open("ftp://example.com"));
    // A refusal is not logged as an error, and the missing program is not even tried. The accepted
    // address below does try it, which brings the total to 1 and makes Open return false.
    EXPECT_EQ(log.CountErrors(), 0u);
    EXPECT_FALSE(UrlOpener::Open("https://example.com"));
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_TRUE(log.Contains("could not start /nonexistent/opener-program"));
}

} // namespace
} // namespace plat
