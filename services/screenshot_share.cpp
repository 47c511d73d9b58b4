/*
 * Captures the screen into the data folder, waits for the picture to appear on disk and hands it
 * to the share sheet. Both entry points run in two stages: a button handler requests the capture
 * and starts a coroutine, and the coroutine polls until the file exists or the wait runs out. The
 * text share reuses one file name and reports its outcome in a notice built on first use, while
 * the other gives each picture a dated name. A running notice number ties each hide timer to its
 * own notice.
 */
#include "services/screenshot_share.hpp"

#include <cstdio>
#include <filesystem>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/net/web_address.hpp"
#include "platform/services/screen_capture.hpp"
#include "platform/services/service_addresses.hpp"
#include "platform/services/share.hpp"
#include "platform/store/clock.hpp"
#include "platform/store/data_folder.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/screen.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"

namespace {

// The error_code overload does not throw, so a path that cannot be examined counts as not there
// yet and the polling goes on.
bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// How many polls `step` apart fit in `limit` seconds.
int PollsFor(float limit, float step) { return static_cast<int>(limit / step + 0.5f); }

void LogGaveUp(const std::string& path) {
    plat::Log::Warning("share: the screenshot ", path, " was not written within ", Test::kGiveUpSeconds, " s; nothing is shared");
}

} // namespace

// The empty base is caught first, otherwise the text would carry a path with no host in front.
std::string Test::ShareText(const std::string& storePageBase) {
    if (storePageBase.empty()) return "";
    return "Download Here :" + plat::ServiceAddresses::Join(storePageBase, kStorePagePath) + "?id=" + plat::EncodeQueryValue(kOtherGame);
}

// Fields are zero-padded to a fixed width, so day 5 becomes 05. A four-digit year makes a stamp of
// 19 characters, which fits the 32-byte buffer with its terminator.
std::string Test::DatedName(plat::DateTime now, const std::string& name) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d-%02d-%04d_%02d-%02d-%02d", now.Day(), now.Month(), now.Year(), now.Hour(), now.Minute(),
                  now.Second());
    return std::string(stamp) + "_" + name;
}

float Test::width() const { return static_cast<float>(plat::Screen::width()); }
float Test::height() const { return static_cast<float>(plat::Screen::height()); }

void Test::ShareScreenshotWithText() {
    const std::string storePage = scene().Extension<plat::ServiceAddresses>().storePage;
    const std::filesystem::path folder = plat::DataFolderPath();
    if (folder.empty()) {
        ShowNotice(kFailedNotice);
        return;
    }
    const std::string path = (folder / ScreenshotName).string();
    std::error_code ec;
    // The wait tests only for existence, so a file left from an earlier share would end it at the
    // first check, before the new capture is written.
    if (Exists(path)) std::filesystem::remove(path, ec);
    scene().Extension<plat::ScreenCapture>().Request(path);
    StartCoroutine(delayedShare(path, ShareText(storePage)));
}

// Both strings are taken by value because the coroutine outlives its caller's locals; references
// would dangle after the first wait.
plat::Routine Test::delayedShare(std::string path, std::string text) {
    // 10 s in steps of 0.1 s gives 100 waits. The file is looked for once more after the last of
    // them before giving up.
    for (int polls = PollsFor(kGiveUpSeconds, kPollSeconds); !Exists(path); --polls) {
        if (polls <= 0) {
            LogGaveUp(path);
            ShowNotice(kFailedNotice);
            co_return;
        }
        co_await plat::Wait(kPollSeconds);
    }
    const bool shared = scene().Extension<plat::ShareSheet>().Open({text, path, "", "", "image/png", true, ""});
    ShowNotice(shared ? kSharedNotice : kFailedNotice);
}

// Empty before the first notice, after the label is destroyed, and while its canvas is switched
// off.
std::string Test::notice() const {
    const plat::Text* text = notice_.get();
    return text && text->gameObject().activeInHierarchy() ? text->text : std::string();
}

void Test::ShowNotice(const std::string& text) {
    // The canvas is built once and then reused; it is built again if the label has gone.
    if (!notice_.get()) {
        plat::GameObject& canvas = plat::ui::MakeCanvas(scene(), "ShareNotice", kNoticeSortingOrder);
        plat::Image& band = plat::ui::MakeImage(scene(), &canvas, "panel", plat::ui::RectSpec::At(plat::ui::Anchor::Top, 0, -24, 760, 64), "",
                                                {0.05f, 0.05f, 0.08f, 0.85f});
        band.raycastTarget = false; // a notice never takes a tap from the screen beneath
        notice_ = plat::ui::MakeText(scene(), &band.gameObject(), "txtNotice", plat::ui::RectSpec::Stretch(), "", 30).ref<plat::Text>();
    }
    plat::Text* label = notice_.get();
    label->text = text;
    // The label sits in the band and the band in the canvas, so the canvas is two parents up.
    if (plat::GameObject* canvas = label->gameObject().parent() ? label->gameObject().parent()->parent() : nullptr) canvas->SetActive(true);
    StartCoroutine(HideNoticeLater(++noticeNumber_));
}

plat::Routine Test::HideNoticeLater(int number) {
    co_await plat::Wait(kNoticeSeconds);
    // With notices at 0 s and 1 s, the first timer wakes at 2.5 s holding 1 while the counter says
    // 2, and leaves. The second hides the canvas at 3.5 s.
    if (number != noticeNumber_) co_return; // a later notice owns the canvas now
    if (plat::Text* label = notice_.get())
        if (plat::GameObject* band = label->gameObject().parent(); band && band->parent()) band->parent()->SetActive(false);
}

void Test::Screenshot() {
    const std::filesystem::path folder = plat::DataFolderPath();
    if (folder.empty()) return;
    const std::string path = (folder / DatedName(plat::Clocks::Device().Now(), ScreenshotName)).string();
    scene().Extension<plat::ScreenCapture>().Request(path);
    StartCoroutine(DelayedShare_Image(path));
}

plat::Routine Test::DelayedShare_Image(std::string path) {
    for (int polls = PollsFor(kGiveUpSeconds, kPollImageSeconds); !Exists(path); --polls) {
        if (polls <= 0) {
            LogGaveUp(path);
            co_return;
        }
        co_await plat::Wait(kPollImageSeconds);
    }
    Share_Image(path);
}

void Test::Share_Image(const std::string& path) {
    scene().Extension<plat::ShareSheet>().Open({"Test text", path, "", "Test subject.", "image/png", true, "Select sharing app"});
}

void Test::Clear_SavedScreenShots() {
    const std::filesystem::path folder = plat::DataFolderPath();
    if (folder.empty()) return;
    std::error_code ec;
    // Not recursive, and not limited to names made here: each regular file directly in the folder
    // with the exact extension .png goes.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".png") std::filesystem::remove(entry.path(), ec);
}
