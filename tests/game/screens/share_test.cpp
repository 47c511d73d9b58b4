// Screenshot share: the frame captured to a PNG of the frame's size, the stale screenshot
// replaced, the sheet opened once the file exists (with the file and text kept in the share
// folder), a capture that never completes given up after its bound, the dated names without
// ':', and the result screen's SHARE button by clicks.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/render/display.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/services/screen_capture.hpp"
#include "platform/services/service_addresses.hpp"
#include "platform/services/share.hpp"
#include "platform/ui/screen.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_menu.hpp"
#include "services/screenshot_share.hpp"
#include "shop/item_icons.hpp"
#include "tests/game/screens/player_taps.hpp"
#include "tests/game/screens/road_world.hpp"
#include "tests/support/file_contents.hpp"

namespace {

namespace fs = std::filesystem;
// Fixtures that want a share text with an address put this into ServiceAddresses. The tests of a
// missing store page leave that field alone and check that the picture is still shared.
constexpr const char* kStorePage = "https://play.example.com";
// Compared whole with the request body and the text file in the share folder, so the address in it
// has to begin with kStorePage exactly. Change the two together.
const std::string kShareText = "Download Here :https://play.example.com/store/apps/details?id=com.quorvel.morvandel";

using testing_support::ReadAll;

// The scene drawn offscreen at the screen's size, as the run loop draws it for a capture.
class OffscreenWriter {
public:
    // The display takes the screen's size here and keeps it, so a test that wants another size
    // calls Screen::SetSize before it makes the writer.
    explicit OffscreenWriter(plat::Scene& scene)
        : display_(plat::Display::Offscreen(plat::Screen::width(), plat::Screen::height())),
          renderer_(std::make_unique<plat::SceneRenderer>(*display_, ItemIcons::Shapes)) {
        // The writer holds this object and the scene by reference, so an OffscreenWriter must live
        // until the last WritePending of its test. Until one is made, a requested capture stays
        // pending, and several tests use that to hold a share back.
        scene.Extension<plat::ScreenCapture>().SetWriter([this, &scene](std::string&) -> plat::ScreenCapture::Encoder {
            renderer_->Draw(scene);
            // The frame is read back now and moved into the encoder, which therefore needs neither
            // the display nor the scene. Later drawing cannot change a picture that is still being
            // encoded.
            return [frame = display_->Read()](std::string& png, std::string& error) { return plat::EncodePng(frame, png, error); };
        });
    }

private:
    // Declared before the renderer, which is built on *display_. Members are made in this order
    // and destroyed in reverse, so the renderer never outlives its display.
    std::unique_ptr<plat::Display> display_;
    std::unique_ptr<plat::SceneRenderer> renderer_;
};

// Inside a fixture the plain name Test means testing::Test, inherited from the base class. The
// component under test therefore has to be written ::Test throughout.
class Share : public ::testing::Test {
protected:
    Share() {
        // Set ahead of Load and the first step, so the component never runs a frame without a
        // store page in this fixture.
        world.scene().Extension<plat::ServiceAddresses>().storePage = kStorePage;
        share = &world.Create("Test").AddComponent<::Test>();
        world.Load();
        world.Step();
    }
    plat::ScreenCapture& capture() { return world.scene().Extension<plat::ScreenCapture>(); }
    // The run loop's part after a frame, and the writing it starts, to its end.
    void WriteCaptures() {
        capture().WritePending();
        // WritePending starts the writing and Finish waits for it. Without Finish, a check for the
        // file straight afterwards could run before the file is there.
        capture().Finish();
    }
    plat::ShareSheet& sheet() { return world.scene().Extension<plat::ShareSheet>(); }
    fs::path Shot() { return world.dataDir() / "screenshot.png"; }

    testing_support::World world;
    ::Test* share = nullptr;
};

TEST_F(Share, TheStaleScreenshotIsReplacedAndTheSheetOpensOnceTheFreshOneExists) {
    // An old file under the same name would satisfy a plain "does it exist" test at once, and the
    // sheet would open with the wrong picture. Planting one proves that the share deletes it
    // first.
    std::ofstream(Shot()) << "stale";
    share->ShareScreenshotWithText();
    EXPECT_FALSE(fs::exists(Shot())) << "the last screenshot goes before the capture";
    EXPECT_TRUE(capture().pending());
    world.Advance(0.5);
    EXPECT_TRUE(sheet().opened().empty()) << "no file yet: no sheet";

    // Made after the request on purpose: the half second above ran with nothing able to write the
    // capture, which shows that the share waits for the file and not for a fixed delay.
    OffscreenWriter writer(world.scene());
    WriteCaptures();
    EXPECT_TRUE(fs::exists(Shot()));
    EXPECT_FALSE(fs::exists(world.dataDir() / "screenshot.png.writing")) << "written aside and renamed";
    world.Advance(0.1);
    ASSERT_EQ(sheet().opened().size(), 1u);
    const plat::ShareRequest& request = sheet().opened()[0];
    EXPECT_EQ(request.body, kShareText);
    EXPECT_EQ(request.file, Shot().string());
    EXPECT_EQ(request.mimeType, "image/png");
    EXPECT_TRUE(request.showChooser);
    EXPECT_EQ(request.subject, "");
    EXPECT_EQ(ReadAll(world.dataDir() / "share" / "screenshot.png"), ReadAll(Shot())) << "the shared file in the share folder";
    EXPECT_EQ(ReadAll(world.dataDir() / "share" / "screenshot.txt"), kShareText);
    // A further second with the file still in place shows that the share stops looking once it has
    // opened the sheet.
    world.Advance(1);
    EXPECT_EQ(sheet().opened().size(), 1u) << "once";
}

// Links placed in the data folder, at the temporary names or the files' own, redirect nothing.
TEST_F(Share, LinksPlacedInTheDataFolderAreNotWrittenThrough) {
    // Lies beside the data folder, not in it, and carries that folder's name. The test removes it
    // itself.
    const fs::path outside = world.dataDir().parent_path() / (world.dataDir().filename().string() + "-outside.txt");
    std::ofstream(outside) << "not the game's";
    fs::create_directories(world.dataDir() / "share");
    // These are both temporary names and the text file's final name. A write that followed one of
    // the links would change the outside file, whose contents are compared below.
    for (const char* name : {"screenshot.png.writing", "share/screenshot.png.writing", "share/screenshot.txt"})
        fs::create_symlink(outside, world.dataDir() / name);
    OffscreenWriter writer(world.scene());
    share->ShareScreenshotWithText();
    WriteCaptures();
    world.Advance(0.1);
    ASSERT_EQ(sheet().opened().size(), 1u);
    EXPECT_EQ(ReadAll(outside), "not the game's");
    fs::remove(outside);
    // A PNG begins with the byte 0x89 and then the letters "PNG", hence three characters from
    // index 1.
    EXPECT_EQ(ReadAll(Shot()).substr(1, 3), "PNG");
    EXPECT_EQ(ReadAll(world.dataDir() / "share" / "screenshot.png"), ReadAll(Shot()));
    // The contents alone would also match when read through a link, so this checks that a regular
    // file took the link's place.
    EXPECT_FALSE(fs::is_symlink(world.dataDir() / "share" / "screenshot.txt"));
    EXPECT_EQ(ReadAll(world.dataDir() / "share" / "screenshot.txt"), kShareText);
}

TEST_F(Share, AShareFolderThatIsALinkIsNotWrittenThrough) {
    const fs::path outside = world.dataDir().parent_path() / (world.dataDir().filename().string() + "-outside");
    fs::create_directory(outside);
    // Here the folder itself is the link, so even a new file with an ordinary name inside it would
    // land outside.
    fs::create_directory_symlink(outside, world.dataDir() / "share");
    OffscreenWriter writer(world.scene());
    share->ShareScreenshotWithText();
    WriteCaptures();
    world.Advance(0.1);
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_TRUE(world.log().Contains("is a link; nothing is written through it"));
    fs::remove_all(outside);
}

TEST_F(Share, TheCapturedPngDecodesToTheFrameSize) {
    // Must come before the writer, whose display copies the size when constructed. The decoded
    // picture is then 640 x 360.
    plat::Screen::SetSize(640, 360);
    OffscreenWriter writer(world.scene());
    share->ShareScreenshotWithText();
    WriteCaptures();
    SDL_Surface* picture = IMG_Load(Shot().string().c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 640);
    EXPECT_EQ(picture->h, 360);
    SDL_FreeSurface(picture);
}

// Both requests use the same file name and one written file serves them. The second share must
// neither cancel the first nor be merged with it, so two sheets are expected.
TEST_F(Share, TwoSharesBeforeTheCaptureIsWrittenBothOpenTheSheet) {
    share->ShareScreenshotWithText();
    world.Step();
    share->ShareScreenshotWithText();
    OffscreenWriter writer(world.scene());
    WriteCaptures();
    world.Advance(0.1);
    EXPECT_EQ(sheet().opened().size(), 2u);
}

TEST_F(Share, ACaptureThatNeverCompletesIsGivenUpAfterItsBound) {
    share->ShareScreenshotWithText();
    // The bound is 10 s: at 9.9 s nothing is logged yet, and 0.2 s later, at 10.1 s, the share has
    // been given up.
    world.Advance(9.9);
    EXPECT_FALSE(world.log().Contains("was not written"));
    world.Advance(0.2);
    EXPECT_TRUE(world.log().Contains("share: the screenshot " + Shot().string() + " was not written within 10 s; nothing is shared"));
    // Now the capture can be written after all. A file that arrives late must not revive the
    // abandoned share.
    OffscreenWriter writer(world.scene());
    WriteCaptures();
    world.Advance(1);
    EXPECT_TRUE(sheet().opened().empty()) << "the share was given up";
}

TEST_F(Share, DatedScreenshotsCarryNoColonAndClearingRemovesOnlyPictures) {
    // Day, month, year, then hour, minute and second, with two digits for the small numbers:
    // 4:05:06 becomes 04-05-06. A ':' is not allowed in Windows file names.
    EXPECT_EQ(::Test::DatedName(plat::DateTime(2026, 12, 26, 4, 5, 6), "screenshot.png"), "26-12-2026_04-05-06_screenshot.png");
    // Fixing the clock makes the dated name predictable: 2 January 2027 at 23:59:58 gives
    // 02-01-2027_23-59-58.
    world.clock().Set(plat::DateTime(2027, 1, 2, 23, 59, 58));
    OffscreenWriter writer(world.scene());
    share->Screenshot();
    WriteCaptures();
    world.Advance(0.05);
    const fs::path dated = world.dataDir() / "02-01-2027_23-59-58_screenshot.png";
    EXPECT_TRUE(fs::exists(dated));
    ASSERT_EQ(sheet().opened().size(), 1u);
    EXPECT_EQ(sheet().opened()[0].body, "Test text");
    EXPECT_EQ(sheet().opened()[0].subject, "Test subject.");
    EXPECT_EQ(sheet().opened()[0].chooserTitle, "Select sharing app");

    // Two neighbours must survive the clearing: a file that is no picture, and the preferences
    // database, which lives in the same folder.
    std::ofstream(world.dataDir() / "notes.txt") << "kept";
    share->Clear_SavedScreenShots();
    EXPECT_FALSE(fs::exists(dated));
    EXPECT_TRUE(fs::exists(world.dataDir() / "notes.txt"));
    EXPECT_TRUE(fs::exists(world.dataDir() / "prefs.sqlite3"));
}

TEST(ShareWithoutStorePage, ThePictureIsStillSharedWithATextWithoutAddressAndTheScreenSaysSo) {
    // A world of its own instead of the Share fixture, because that fixture's constructor sets the
    // store page.
    testing_support::World world;
    ::Test& share = world.Create("Test").AddComponent<::Test>();
    world.Load();
    OffscreenWriter writer(world.scene());
    share.ShareScreenshotWithText();
    world.scene().Extension<plat::ScreenCapture>().WritePending();
    world.scene().Extension<plat::ScreenCapture>().Finish();
    world.Advance(0.1);
    ASSERT_EQ(world.scene().Extension<plat::ShareSheet>().opened().size(), 1u);
    EXPECT_TRUE(fs::exists(world.dataDir() / "share" / "screenshot.png"));
    EXPECT_EQ(ReadAll(world.dataDir() / "share" / "screenshot.txt"), "") << "no store page: no address";
    EXPECT_EQ(share.notice(), ::Test::kSharedNotice);
    // The notice appeared at some moment within the 0.1 s above, so a full kNoticeSeconds from
    // here reaches its end.
    world.Advance(::Test::kNoticeSeconds);
    EXPECT_EQ(share.notice(), "") << "the notice goes after its time";
}

TEST_F(Share, ACaptureGivenUpSaysSoOnScreen) {
    share->ShareScreenshotWithText();
    // No writer is made, so the capture cannot complete. The wait comes from the component's own
    // constant, while the log text in the earlier test pins it to 10 s.
    world.Advance(::Test::kGiveUpSeconds + 0.2f);
    EXPECT_EQ(share->notice(), ::Test::kFailedNotice);
}

// PlayerTaps supplies Click and Reachable and receives this class as its template argument.
class ShareByClicks : public ::testing::Test, public screens_test::PlayerTaps<ShareByClicks> {
public:
    plat::Scene& scene() { return world.scene(); }
    // A frame, then its captures, as the run loop does.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step();
            scene().Extension<plat::ScreenCapture>().WritePending();
            scene().Extension<plat::ScreenCapture>().Finish();
        }
    }

protected:
    testing_support::World world;
};

TEST_F(ShareByClicks, TheResultScreensShareButtonPutsTheScreenshotInTheShareFolder) {
    // Set before the scene is built: a player past the tutorial with the daily gift taken.
    plat::PlayerPrefs::SetInt("TutorialStep", 25);
    plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
    scene().Extension<plat::ServiceAddresses>().storePage = kStorePage;
    app::GameScene game = app::BuildGameScene(scene());
    OffscreenWriter writer(scene());
    world.Load();
    world.Advance(road_test::kMenuReady);
    game.hub->formMenu->Close();
    world.Advance(0.35);
    game.controller->score = 50;
    scene().find<FormGameOver>()->Open();
    world.Advance(1.05);
    // Read just before the click, so the test checks an increase of one whatever the count was.
    const int shares = game.store->CountShare();
    ASSERT_TRUE(Click("Canvas/FormGameOver/obj_Data/btnShare"));
    // Uses the fixture's Step because world.Advance runs frames without writing captures, and the
    // share would then keep waiting for its file.
    for (int i = 0; i < 12; ++i) Step();
    EXPECT_TRUE(fs::exists(world.dataDir() / "share" / "screenshot.png"));
    EXPECT_EQ(ReadAll(world.dataDir() / "share" / "screenshot.txt"), kShareText);
    EXPECT_EQ(game.store->CountShare(), shares + 1) << "the result screen still counts the share";
    EXPECT_TRUE(world.log().Contains("share: "));
    plat::GameObject* notice = scene().FindPath("ShareNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->activeInHierarchy()) << "the screen says the picture was saved";
    // Asked while the notice is showing, so a notice that caught taps would fail here.
    EXPECT_TRUE(Reachable("Canvas/FormGameOver/obj_Data/btnShare")) << "the notice takes no tap";
}

TEST_F(ShareByClicks, WithoutAStorePageTheShareButtonStillSharesThePicture) {
    plat::PlayerPrefs::SetInt("TutorialStep", 25);
    plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
    app::GameScene game = app::BuildGameScene(scene());
    OffscreenWriter writer(scene());
    world.Load();
    world.Advance(road_test::kMenuReady);
    game.hub->formMenu->Close();
    world.Advance(0.35);
    scene().find<FormGameOver>()->Open();
    world.Advance(1.05);
    ASSERT_TRUE(Click("Canvas/FormGameOver/obj_Data/btnShare"));
    for (int i = 0; i < 12; ++i) Step();
    EXPECT_TRUE(fs::exists(world.dataDir() / "share" / "screenshot.png"));
    // The component comes from BuildGameScene this time; the test adds none itself.
    EXPECT_EQ(scene().find<::Test>()->notice(), ::Test::kSharedNotice);
}

} // namespace
