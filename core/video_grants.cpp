// The rewarded-video grant: a completed video counts toward the lifetime achievements and its
// place counter, then the screen that serves its video reward id pays the reward (core/video_rewards.hpp
// lists the ids; the handlers are registered through the grant routes when the scene is built).
// The id is trusted as it comes: a late rewarded event grants the id of the last request,
// whichever screen is open now.
#include <string>

#include "core/achievement_reveal.hpp"
#include "core/config_manager.hpp"
#include "core/video_rewards.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/log.hpp"
#include "platform/store/preference_store.hpp"
#include "services/cc_interface.hpp"

namespace VR = VideoRewards;
using Prefs = plat::PlayerPrefs;

void VideoRewards::AnalyticsMark(const std::string& name) {
    if (CC_Interface* services = CC_Interface::Current) services->LogEventCustom(name);
}

void VideoRewards::CountPlace(const std::string& key) {
    const int n = plat::SaturatingAdd(Prefs::GetInt(key, 0), 1);
    Prefs::SetInt(key, n);
    if (n < kPlaceMarkEvery) return;
    AnalyticsMark(key);
    Prefs::SetInt(key, 0);
}

void ConfigManager::RewardSuccessVideo(int id) {
    const plat::PlayerPrefs::Batch batch; // the video's grants are saved together
    SetTimesWatchVideo(plat::SaturatingAdd(TimesWatchVideo(), 1));
    for (const auto& mark : VR::kVideoAchievements)
        if (TimesWatchVideo() == mark.videos) RevealAchievement(mark.achievement, this);

    if (grantRoutes.Empty()) {
        plat::Log::Error("RewardSuccessVideo: no screen hub; video reward id ", id, " pays nothing");
        return;
    }
    if (const std::string* place = VR::PlaceCounterKey(id)) VR::CountPlace(*place);
    grantRoutes.Video(id);
}
