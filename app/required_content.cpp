/*
 * Pairs each content file with a trial load and reports the first file that fails, in list order.
 * The list is made of small callables, so nothing is read until the check reaches that row. Goal
 * table loads run with a temporary preference store bound in place of the current one.
 */
#include "app/required_content.hpp"

#include <functional>
#include <string_view>

#include "core/achievement.hpp"
#include "core/daily_reward.hpp"
#include "core/goal_json.hpp"
#include "core/special_mission.hpp"
#include "match/character_item.hpp"
#include "match/dorlak_controller.hpp"
#include "match/figure_data.hpp"
#include "match/match_content.hpp"
#include "platform/anim/figure_catalogue.hpp"
#include "platform/core/resources.hpp"
#include "platform/store/preference_store.hpp"
#include "screens/road_content.hpp"
#include "screens/screen_content.hpp"
#include "shop/box_content.hpp"

namespace app {
namespace {

struct RequiredFile {
    std::string resource;
    const char* loadsAs; // what the file must load as, for the message
    std::function<bool()> loads;
};

// Binds an in-memory store for the duration, then gives back the one that was in use.
class ScratchPrefs {
public:
    // The old store is noted in the initialiser list, before the body switches to the scratch one.
    // The destructor switches back before `scratch_` is destroyed, so the binding does not point
    // at a dead store.
    ScratchPrefs() : previous_(plat::PlayerPrefs::Current()) { plat::PlayerPrefs::Use(&scratch_); }
    ~ScratchPrefs() { plat::PlayerPrefs::Use(&previous_); }
    ScratchPrefs(const ScratchPrefs&) = delete;
    ScratchPrefs& operator=(const ScratchPrefs&) = delete;

private:
    plat::PreferenceStore& previous_;
    plat::PreferenceStore scratch_{plat::PreferenceStore::InMemory};
};

// The callable keeps its own copies of the name and the loader. `scratch` lives until the
// emptiness test is done, so the whole load runs against it. A table that parses but has no rows
// counts as a failure.
template <class Load> std::function<bool()> TableLoads(const std::string& resource, Load load) {
    return [resource, load] {
        ScratchPrefs scratch;
        return !load(GoalJson::LoadResource(resource)).empty();
    };
}

std::vector<RequiredFile> RequiredFiles() {
    std::vector<RequiredFile> files;
    const std::string_view figures[] = {MatchContent::kEnemyFigure, DorlakController::kFigureName, CharacterItem::kFigureName,
                                        RoadContent::kMenuLogoFigure, RoadContent::kResultBannerFigure, ScreenContent::kGiftBurstFigure,
                                        BoxContent::kBoxFigure};
    // Each callable copies its string_view, since the array is local to this function. The
    // characters themselves stay with the content classes' constants.
    for (const std::string_view figure : figures)
        files.push_back({"figures/" + std::string(figure), "a figure",
                         [figure] { return plat::FigureCatalogue::Get(figure) != nullptr; }});
    files.push_back({FigureData::kResource, "the complete lists of item stems", [] { return FigureData::Shared()->complete; }});
    files.push_back({AchievementData::resourceName, "a goal table with rows",
                     TableLoads(AchievementData::resourceName, AchievementFactory::LoadAchievementData)});
    files.push_back({DailyrewardData::resourceName, "a goal table with rows",
                     TableLoads(DailyrewardData::resourceName, DailyrewardFactory::LoadDailyRewardsData)});
    files.push_back({SpecialMissionData::resourceName, "a goal table with rows",
                     TableLoads(SpecialMissionData::resourceName, SpecialMissionFactory::LoadSpecialMissionData)});
    return files;
}

} // namespace

std::optional<std::string> CheckRequiredContent() {
    for (const RequiredFile& file : RequiredFiles()) {
        // The path is looked up before the load so that a missing file and a broken one get
        // different messages. With no path to show, the first message puts the expected one
        // together from the root folder.
        const auto path = plat::Resources::PathOf(file.resource);
        if (!path) return "cannot start: the content file " + plat::Resources::Root() + "/" + file.resource + ".json is missing";
        if (!file.loads()) return "cannot start: the content file " + *path + " does not load as " + file.loadsAs;
    }
    return std::nullopt;
}

} // namespace app
