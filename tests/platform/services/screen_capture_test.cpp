// A screen capture turns the frame into PNG bytes and writes the file on a worker thread: the
// frame loop never waits for it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/screen_capture.hpp"
#include "tests/support/file_contents.hpp"

namespace {
namespace fs = std::filesystem;

using testing_support::ReadAll;

// Gives each test a scene and a new folder of its own, which is removed afterwards with whatever
// the captures left in it.
class ScreenCaptureTest : public ::testing::Test {
protected:
    ScreenCaptureTest() {
        std::string pattern = (fs::temp_directory_path() / "capture-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters, so it needs a writable buffer, and
        // dir can be set only after the call.
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp";
        dir = pattern;
    }
    ~ScreenCaptureTest() override { fs::remove_all(dir); }

    fs::path dir;
    plat::Scene scene;
};

TEST_F(ScreenCaptureTest, TheEncodingAndTheFileAreDoneOffTheFrameLoop) {
    std::promise<void> release;
    // Holds the encoder back until the test lets it go. A shared_future can be copied into the
    // lambda, where a plain future could only be moved.
    std::shared_future<void> released = release.get_future().share();
    std::promise<std::thread::id> encodedOn;
    int frames = 0;
    plat::ScreenCapture capture(scene);
    // The writer is called within WritePending, which is why frames can be read right after it.
    // The encoder it returns runs later on the worker, once for both files: a second call would
    // make set_value throw.
    capture.SetWriter([&](std::string&) -> plat::ScreenCapture::Encoder {
        ++frames;
        return [&encodedOn, released](std::string& png, std::string&) {
            encodedOn.set_value(std::this_thread::get_id());
            released.wait();
            png = "PNG bytes";
            return true;
        };
    });
    capture.Request(dir / "a.png");
    capture.Request(dir / "b.png");
    capture.WritePending(); // returns while the encoding waits
    EXPECT_FALSE(capture.pending());
    EXPECT_EQ(frames, 1) << "one frame read serves both";
    // Waiting for the thread id also makes sure that the encoder has started, so the next check
    // looks at the folder while the encoding is under way.
    EXPECT_NE(encodedOn.get_future().get(), std::this_thread::get_id());
    EXPECT_FALSE(fs::exists(dir / "a.png")) << "not before the encoding ends";
    // Has to come before Finish, which would otherwise wait for an encoder that is itself waiting
    // for this test.
    release.set_value();
    capture.Finish();
    EXPECT_EQ(ReadAll(dir / "a.png"), "PNG bytes");
    EXPECT_EQ(ReadAll(dir / "b.png"), "PNG bytes");
    EXPECT_FALSE(fs::exists(dir / "a.png.writing"));
}

TEST_F(ScreenCaptureTest, FailuresAreLoggedAndTheRequestDropped) {
    // The first writer fails before there is an encoder; the second hands one over that fails
    // later, on the worker.
    const struct {
        const char* name;
        plat::ScreenCapture::Writer writer;
    } cases[] = {
        {"no frame",
         [](std::string& error) -> plat::ScreenCapture::Encoder {
             error = "no offscreen picture";
             return {};
         }},
        {"the encoding fails",
         [](std::string&) -> plat::ScreenCapture::Encoder {
             return [](std::string&, std::string& error) {
                 error = "out of memory";
                 return false;
             };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the block so that it outlives the capture: the worker may log its error
        // as late as the capture's destructor.
        plat::LogCapture log;
        {
            plat::ScreenCapture capture(scene);
            capture.SetWriter(c.writer);
            capture.Request(dir / "shot.png");
            capture.WritePending();
            EXPECT_FALSE(capture.pending());
        } // waits for the worker
        EXPECT_EQ(log.CountErrors(), 1u);
        EXPECT_TRUE(log.Contains("shot.png"));
        EXPECT_FALSE(fs::exists(dir / "shot.png"));
        EXPECT_FALSE(fs::exists(dir / "shot.png.writing"));
    }
}

} // namespace
