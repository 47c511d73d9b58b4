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
// - with no store page address in the settings ("store_page"), sharing stays idle (logged once).
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/routine.hpp"
#include "platform/store/date_time.hpp"

class Test : public plat::Behaviour {
public:
    static constexpr float kPollSeconds = 0.1f, kPollImageSeconds = 0.05f;
    static constexpr float kGiveUpSeconds = 10;
    static constexpr const char* kOtherGame = "com.quorvel.morvandel";

    std::string ScreenshotName = "screenshot.png";

    // Buttons.
    void ShareScreenshotWithText();
    void Screenshot();
    void Clear_SavedScreenShots();

    float width() const;
    float height() const;

    // "Download Here :" and the other game's store page, no blank between.
    static std::string ShareText(const std::string& storePageBase);
    static constexpr const char* kStorePagePath = "/store/apps/details";
    static std::string DatedName(plat::DateTime now, const std::string& name);

private:
    bool idleLogged_ = false;
    plat::Routine delayedShare(std::string path, std::string text);
    plat::Routine DelayedShare_Image(std::string path);
    void Share_Image(const std::string& path);
};
