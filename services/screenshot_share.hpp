#pragma once
// Screenshot share (`Test`, the scene component of that name): the result screen's SHARE button
// captures the screen into the data folder and, once the file exists, opens the share sheet with
// it and a text that advertises the maker's other game. The share counters of the daily tasks
// belong to the result screen's own handler, not here.
//
// Rules it keeps (each has a test):
// - a share deletes the last screenshot first, so the sheet always gets the fresh one;
// - the wait for the file is bounded: after kGiveUpSeconds without a file it is logged and
//   nothing is shared;
// - the dated screenshots are named dd-MM-yyyy_HH-mm-ss_<name> (no ':', which file systems refuse);
// - without a store page address in the settings ("store_page") the picture is still captured and
//   shared, with a text that has no address;
// - every share says on screen how it went (kSharedNotice or kFailedNotice, for kNoticeSeconds,
//   on the "ShareNotice" canvas above the screens).
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "platform/store/date_time.hpp"

namespace plat {
class Text;
} // namespace plat

class Test : public plat::Behaviour {
public:
    static constexpr float kPollSeconds = 0.1f, kPollImageSeconds = 0.05f;
    static constexpr float kGiveUpSeconds = 10;
    static constexpr const char* kOtherGame = "com.quorvel.morvandel";
    static constexpr float kNoticeSeconds = 2.5f;
    static constexpr int kNoticeSortingOrder = 20000; // above the screens, below the advertisement card
    static constexpr const char* kSharedNotice = "Screenshot saved to the share folder";
    static constexpr const char* kFailedNotice = "The screenshot could not be shared";

    std::string ScreenshotName = "screenshot.png";

    // Buttons.
    void ShareScreenshotWithText();
    void Screenshot();
    void Clear_SavedScreenShots();

    float width() const;
    float height() const;

    // "Download Here :" and the other game's store page, no blank between; empty without a store page.
    static std::string ShareText(const std::string& storePageBase);
    static constexpr const char* kStorePagePath = "/store/apps/details";
    static std::string DatedName(plat::DateTime now, const std::string& name);

    // The notice's text while it shows, else empty.
    std::string notice() const;

private:
    void ShowNotice(const std::string& text);
    plat::Routine HideNoticeLater(int number);
    plat::Ref<plat::Text> notice_;
    int noticeNumber_ = 0;
    plat::Routine delayedShare(std::string path, std::string text);
    plat::Routine DelayedShare_Image(std::string path);
    void Share_Image(const std::string& path);
};
