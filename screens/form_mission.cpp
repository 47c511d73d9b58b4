/*
 * Draws the three mission tabs from the achievement, daily-task and special-mission tables and
 * pays out the rows the player claims. Opening the screen selects the first tab, then fills the
 * rows from the tables and the store's counters; that pass also sets the reveal flags of daily
 * tasks and special missions whose goals it finds reached. Each drawn row keeps a reference to its
 * table entry, so a claim has an entry to act on only after a render. Claims run inside one
 * preference batch and update their own row in place, without drawing the lists again. The daily
 * reset changes only flags and counters, and the next opening shows the result.
 */
#include "screens/form_mission.hpp"

#include <algorithm>
#include <optional>

#include "core/config_manager.hpp"
#include "core/list_sound.hpp"
#include "core/sound_special.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "core/video_rewards.hpp"
#include "match/game_controller.hpp"
#include "screens/form_coundown_return_game.hpp"
#include "screens/game_manager.hpp"
#include "screens/popup_gift.hpp"
#include "screens/road_ui.hpp"
#include "screens/wheel_content.hpp"
#include "shop/box_content.hpp"
#include "shop/popup_show_special.hpp"
#include "shop/shop_content.hpp"
#include "platform/store/preference_store.hpp"

namespace {

using RoadUi::SetShown;
using RoadUi::SetObjectShown;
// A missing image or an index past the end of the list leaves the current sprite in place, so a
// short sprite list never causes an out-of-range read.
void SetSprite(const plat::Ref<plat::Image>& image, const std::vector<std::string>& sprites, size_t index) {
    if (plat::Image* i = image.get(); i && index < sprites.size()) i->sprite = sprites[index];
}
using RoadUi::SetText;
void SetInteractable(const plat::Ref<plat::Button>& button, bool on) {
    if (plat::Button* b = button.get()) b->interactable = on;
}
// Changes only the sibling order on screen. The renderers find rows through their lists, so the
// pairing of row and table entry is unaffected. Each moved row goes above those moved before it:
// if rows 2 and 5 are claimable, row 5 ends up first and row 2 second.
void MoveToTop(plat::Behaviour& row) { row.gameObject().SetAsFirstSibling(); }


void PlaySuccess() {
    ListSound* sounds = ListSound::Instance();
    SoundSpecial* special = SoundSpecial::Instance();
    if (sounds && special) special->PlaySound(sounds->SuccessMission);
}

// The shared burst with the amount: id 1 gems, 0 coins.
void ShowGift(bool gems, int amount) {
    // The id is set before Open and the amount is written after it, so this amount replaces
    // anything Open itself puts in the label.
    GameManager* hub = GameManager::instance;
    PopupGift* gift = hub ? hub->popUpGift.get() : nullptr;
    if (!gift) return;
    gift->id = gems ? 1 : 0;
    gift->Open();
    if (plat::Text* text = gift->txt_Coin.get()) text->text = std::to_string(amount);
}

// The store's counter a special-mission step compares; none for an unknown step type.
std::optional<int> StepCounter(const ConfigManager& s, int type) {
    // An empty result is different from a counter of 0: RenderSpecialMission skips such a step
    // without counting it, so a mission containing one stays below its full count and cannot be
    // claimed.
    switch (type) {
    case TypeSpecial::kVideosWatched: return s.TimesWatchVideo();
    case TypeSpecial::kMatchPoint1000: return s.MatchPoint1000();
    case TypeSpecial::kWheelSpins: return s.TimesSpinLuckyWheel();
    case TypeSpecial::kMatchPoint1500: return s.MatchPoint1500();
    case TypeSpecial::kShares: return s.SM_shareGame();
    case TypeSpecial::kMatchPoint2000: return s.MatchPoint2000();
    case TypeSpecial::kAllDailyTasks: return s.SM_CompleteallMission();
    case TypeSpecial::kMatchPoint2500: return s.MatchPoint2500();
    default: return std::nullopt;
    }
}

// Logs and answers how many table rows have a screen row.
size_t RowsToDraw(size_t tableRows, size_t screenRows, const char* table) {
    // The result bounds both lists, so the renderers can index either with it. With 12 table rows
    // and 10 screen rows it warns and returns 10; with 10 and 12 it returns 10 silently, and the
    // last two screen rows are not touched.
    if (tableRows > screenRows)
        plat::Log::Warning("missions: the ", table, " table has ", tableRows, " rows, the screen ", screenRows, "; the rest are skipped");
    return std::min(tableRows, screenRows);
}

} // namespace

std::string MissionRules::DailyProgress(int counter, int target) {
    // The counter is capped at the target, so equality means reached: 7 of 5 is capped to 5 and
    // gives "GET", while 3 of 5 gives "3/5".
    const int shown = std::min(counter, target);
    return shown == target ? "GET" : std::to_string(shown) + "/" + std::to_string(target);
}

// Maps an achievement id to the counter it follows and the value it needs. The tests run in order
// and the first match wins. An id that matches nothing gives an empty result, which
// RenderItemAchive draws as a blank progress text.
std::optional<MissionRules::Count> MissionRules::AchievementCount(const ConfigManager& s, int id) {
    // Ids 0 and 1 stand for guns 0 and 1, with one goal each. From id 2 on, every gun has two
    // consecutive ids, the even one for the first goal and the odd one for the second: ids 2 and 3
    // both give gun 2, and ids 28 and 29 both give gun 15.
    if (id >= 0 && id <= 1) return Count{GameController::GunUses(s, id).value_or(0), GameController::kGunUsesSecond};
    if (id >= 2 && id <= 29)
        return Count{GameController::GunUses(s, id / 2 + 1).value_or(0), id % 2 == 0 ? GameController::kGunUsesFirst : GameController::kGunUsesSecond};
    for (const auto& mark : GameController::kMatchAchievements)
        if (mark.achievement == id) return Count{s.MatchPlayed(), mark.matches};
    for (const auto& mark : WheelContent::kSpinAchievements)
        if (mark.achievement == id) return Count{s.TimesSpinLuckyWheel(), mark.spins};
    // Both day achievements read the same running total, which RewardDailyTask raises when the
    // all-tasks row is claimed; ResetDaily leaves it alone.
    if (id == kThirdDayAchievement) return Count{s.TimesCompleteMissiondaily(), 3};
    if (id == kSeventhDayAchievement) return Count{s.TimesCompleteMissiondaily(), 7};
    for (const auto& mark : ShopContent::kPurchaseAchievements)
        if (mark.achievement == id) return Count{s.TimesBuyItems(), mark.purchases};
    for (const auto& mark : VideoRewards::kVideoAchievements)
        if (mark.achievement == id) return Count{s.TimesWatchVideo(), mark.videos};
    for (const auto& mark : BoxContent::kOpenedAchievements)
        if (mark.achievement == id) return Count{mark.epic ? s.TimesOpenEpicBox() : s.TimesOpenNormalBox(), mark.atLeast};
    if (id == FormCoundownReturnGame::kFirstAchievement) return Count{s.TimesRevive(), FormCoundownReturnGame::kRevivesForFirst};
    if (id == FormCoundownReturnGame::kSecondAchievement) return Count{s.TimesRevive(), FormCoundownReturnGame::kRevivesForSecond};
    return std::nullopt;
}

// Looks the store up on first use and keeps the reference. It can still return null when no
// instance exists, so callers must check the result.
ConfigManager* FormMission::Store() {
    if (!configManager.get() && ConfigManager::instance) configManager = ConfigManager::instance->ref<ConfigManager>();
    return configManager.get();
}

void FormMission::OnOpen() {
    // SelectHeads is used instead of SelectTab so that opening the screen does not play the tab
    // click.
    SelectHeads(MissionRules::kTabAchievements);
    ShowBalance();
    if (AchievementData* a = AchievementData::instance) RenderItemAchive(a->lst);
    if (DailyrewardData* d = DailyrewardData::instance) RenderItemDailyTask(d->lst);
    if (SpecialMissionData* s = SpecialMissionData::instance) RenderSpecialMission(s->lst);
    FormBase::OnOpen();
}

void FormMission::ShowBalance() {
    if (plat::Text* coins = txt_Coin.get()) GetCoins(*coins);
}

// Puts the screen back on the achievements tab with that list at scroll position 1, so the next
// opening does not start from an old scroll offset. Going through SelectTab means closing also
// plays the click.
void FormMission::OnClose() {
    SelectTab(MissionRules::kTabAchievements);
    if (plat::GameObject* page = scrollView_Achie.get())
        if (auto* scroll = page->GetComponent<plat::ScrollRect>()) scroll->SetVerticalNormalizedPosition(1);
    FormBase::OnClose();
}

void FormMission::SelectTab(int id) {
    RoadUi::PlayClick();
    // The click has already sounded by this point. An id outside the tab range must stop here,
    // because SelectHeads would match no tab and hide all three pages.
    if (id < MissionRules::kTabAchievements || id > MissionRules::kTabSpecial) return;
    SelectHeads(id);
}

void FormMission::SelectHeads(int id) {
    const plat::Ref<plat::Image>* heads[] = {&btn_SelectAchie, &btn_SelectDailyTask, &btn_SelectSpecialMisison};
    const plat::Ref<plat::GameObject>* pages[] = {&scrollView_Achie, &scrollView_Daily, &scrollView_SpecialMission};
    for (int tab = 0; tab < 3; ++tab) {
        // Tab ids count from 1 while the arrays count from 0, so id 2 lights heads[1], shows
        // pages[1] and turns the other two off. Both arrays must keep the same order.
        const bool on = tab + 1 == id;
        SetSprite(*heads[tab], stt_SprTittle, on ? 1 : 0);
        SetShown(*pages[tab], on);
    }
}

// Gives each row one of three looks: claimed, reached but not claimed, or still in progress. The
// look comes from the stored flags alone; the counters only feed the progress text, and no flag is
// changed here.
void FormMission::RenderItemAchive(const AchievementList& list) {
    const ConfigManager* store = Store();
    const size_t n = RowsToDraw(list.size(), lstItemAchie.size(), "achievement");
    for (size_t i = 0; i < n; ++i) {
        ItemAchie* row = lstItemAchie[i].get();
        if (!row || !list[i]) continue;
        const auto& a = *list[i];
        row->achievement = list[i];
        // The reward's size alone decides between gems and coins. RewardAchie applies the same
        // rule to the same amount, so the icon matches what is paid.
        SetSprite(row->imgPrice, sttSprPrice, MissionRules::AchievementPaysGems(a.GoldReward()) ? 1 : 0);
        SetText(row->txt_Infor, a.StrInfor());
        SetText(row->txt_Coin, std::to_string(a.GoldReward()));
        const std::optional<MissionRules::Count> count = store ? MissionRules::AchievementCount(*store, a.ID()) : std::nullopt;
        // For a goal of 100, a counter of 130 reads "100/100" and one of 40 reads "40/100". The
        // clamp needs a target of at least 0.
        if (count) {
            // A reached goal reads full even when the counter was later set back.
            const int shown = a.IsRevaled() == 1 || a.IsClaimed() == 1 ? count->target : std::clamp(count->counter, 0, count->target);
            SetText(row->txtProcess, std::to_string(shown) + "/" + std::to_string(count->target));
        } else {
            SetText(row->txtProcess, "");
        }
        // Claimed is tested before reached, so an entry with both flags set gets the finished look
        // and is not moved to the top as claimable.
        if (a.IsClaimed() == 1) {
            SetSprite(row->icon, stt_SprIconAchie, 1);
            SetObjectShown(row->btnClaim, false);
            SetSprite(row->frame_Item, stt_FrameItem, 1);
            SetInteractable(row->btnClaim, false);
            SetShown(row->imgSuccess, true);
        } else if (a.IsRevaled() == 1) {
            MoveToTop(*row);
            SetSprite(row->btn, stt_SprBtnClick, 1);
            SetInteractable(row->btnClaim, true);
            SetSprite(row->frame_Item, stt_FrameItem, 1);
        } else {
            SetSprite(row->btn, stt_SprBtnClick, 0);
            SetInteractable(row->btnClaim, false);
            SetSprite(row->frame_Item, stt_FrameItem, 0);
        }
    }
}

// Draws the daily rows and sets the reveal flag of each task whose goal is reached. The order of
// the table matters: the all-tasks row reads the flags of the rows before it, which this same loop
// has just brought up to date, so it must come last.
void FormMission::RenderItemDailyTask(const DailyRewardList& list) {
    using namespace Core::DailyTask;
    ConfigManager* store = Store();
    const size_t n = RowsToDraw(list.size(), lstItemDaily.size(), "daily task");
    for (size_t i = 0; i < n; ++i) {
        ItemDaily* row = lstItemDaily[i].get();
        if (!row || !list[i]) continue;
        DailyReward& task = *list[i];
        row->id = static_cast<int>(i);
        row->dailyTask = list[i];
        SetText(row->txt_Infor, task.StrInfor());
        SetSprite(row->imgTypePrice, sttSprPrice, MissionRules::DailyPaysGems(task.GiftReward()) ? 1 : 0);
        SetText(row->txt_Coin, std::to_string(task.GiftReward()));
        // The flag is written only when it changes. A claimed task also passes through here on
        // later openings, but it is not moved to the top again.
        auto reached = [&] {
            if (task.IsReveal() != 1) task.SetIsReveal(1);
            SetSprite(row->btn, stt_SprBtnClick, 1);
            if (task.IsClaim() != 1) MoveToTop(*row);
            SetInteractable(row->btnClaim, true);
            SetSprite(row->frame_Item, stt_FrameItem, 1);
        };
        // Leaves the reveal flag alone; once set, it stays until ResetDaily clears it.
        auto below = [&](const std::string& progress) {
            SetText(row->txtProcess, progress);
            SetSprite(row->btn, stt_SprBtnClick, 0);
            SetInteractable(row->btnClaim, false);
            SetSprite(row->frame_Item, stt_FrameItem, 0);
        };
        const int type = task.Type();
        // The type doubles as the index into the counters array, so the array's order must follow
        // the type values. Without a store this branch is skipped and the row keeps its previous
        // progress text and button state.
        if (type >= kBestScoreToday && type <= kSharesToday && store) {
            const int counters[] = {store->ScoreMax(), store->EarnCoin(), store->CountSpin(), store->CountShare()};
            const int counter = counters[type];
            const std::string progress = MissionRules::DailyProgress(counter, task.ValueMax());
            if (std::min(counter, task.ValueMax()) < task.ValueMax()) below(progress);
            else {
                SetText(row->txtProcess, progress);
                reached();
            }
        } else if (type == kAllTasks) {
            bool allRevealed = true;
            // Stops one short of the end to leave out the all-tasks entry itself: in a table of 5,
            // entries 0 to 3 are checked. Empty entries do not hold the reward back.
            for (size_t k = 0; k + 1 < list.size(); ++k)
                if (list[k] && list[k]->IsReveal() != 1) allRevealed = false;
            if (!allRevealed) below("0/1");
            else {
                reached();
                SetText(row->txtProcess, "GET");
            }
        }
        // Drawn both ways: after a new day in the same run, a row claimed yesterday is claimable again.
        const bool claimed = task.IsClaim() == 1;
        SetSprite(row->icon, stt_SprIconDaily, claimed ? 1 : 0);
        SetObjectShown(row->btnClaim, !claimed);
        SetShown(row->imgSuccess, claimed);
    }
}

// Recounts every mission's finished steps from the store's counters, then puts the row in one of
// three states through CantOpen, CanClaim or CheckGifted.
void FormMission::RenderSpecialMission(const SpecialMissionList& list) {
    const ConfigManager* store = Store();
    const size_t n = RowsToDraw(list.size(), itemsSpecial.size(), "special mission");
    for (size_t i = 0; i < n; ++i) {
        ItemSpecialMission* row = itemsSpecial[i].get();
        if (!row || !list[i]) continue;
        SpecialMission& mission = *list[i];
        row->specialMission = list[i];
        row->NumberOfMission = static_cast<int>(mission.lstMission.size());
        row->MissionComplete = 0;
        for (size_t j = 0; j < mission.lstMission.size(); ++j) {
            const TypeSpecial& step = mission.lstMission[j];
            // An empty reference stands in when the row has fewer labels or marks than the mission
            // has steps. The step then has nothing to draw but still counts towards completion.
            const plat::Ref<plat::Text> noText;
            const plat::Ref<plat::Text>& description = j < row->lstTextMission.size() ? row->lstTextMission[j] : noText;
            const plat::Ref<plat::Text>& progress = j < row->lstTextProcess.size() ? row->lstTextProcess[j] : noText;
            const plat::Ref<plat::GameObject> noMark;
            const plat::Ref<plat::GameObject>& done = j < row->lstImgSuccess.size() ? row->lstImgSuccess[j] : noMark;
            SetText(description, step.strInfor);
            const std::optional<int> counter = store ? StepCounter(*store, step.type) : std::nullopt;
            if (!counter) continue;
            const std::string target = std::to_string(step.value);
            if (*counter < step.value) {
                SetShown(done, false);
                SetText(progress, std::to_string(*counter) + "/" + target);
            } else {
                SetShown(done, true);
                SetText(progress, target + "/" + target);
                SetObjectShown(progress, false);
                row->MissionComplete = std::min(row->MissionComplete + 1, row->NumberOfMission);
            }
        }
        SetText(row->txtProcessAll, std::to_string(row->MissionComplete) + "/" + std::to_string(row->NumberOfMission));
        // For example, two finished steps out of three show "2/3" and leave the row locked; the
        // flags below are reached only at "3/3".
        if (row->MissionComplete < row->NumberOfMission) {
            row->CantOpen();
            plat::Log::Info("Chưa được nhận phần thưởng Special Mission");
            continue;
        }
        // The reveal flag is written once, the first time all steps are found complete. The claim
        // flag then decides between offering the button and showing the reward as taken.
        if (mission.IsRevealed() != 1) {
            mission.SetIsRevealed(1);
            row->isRevealed = 1;
            plat::Log::Info("Có thể nhận  phần thưởng Special Mission");
        }
        if (mission.IsClaimed() != 1) {
            row->CanClaim();
        } else {
            plat::Log::Info("Đã nhận  phần thưởng Special Mission");
            row->CheckGifted();
        }
    }
}

void FormMission::ShowSpecial(int id) {
    if (PopupShowSpecial* popup = popupShowSpecial.get()) {
        popup->id = id;
        popup->Open();
    }
}

// Flags and counters have to be cleared together. With old counters left in place, the next render
// would mark the tasks as reached again; with old reveal flags, the all-tasks row could open on
// the previous day's work.
void FormMission::ResetDaily() {
    const plat::PlayerPrefs::Batch batch; // a new day's counters start together
    if (DailyrewardData* tasks = DailyrewardData::instance)
        for (const auto& task : tasks->lst) {
            if (!task) continue;
            if (task->IsReveal() == 1) task->SetIsReveal(0);
            if (task->IsClaim() == 1) task->SetIsClaim(0);
        }
    // Only the four counters behind the daily tasks restart. The running totals used by
    // achievements and special missions are kept.
    if (ConfigManager* store = Store()) {
        store->SetCountSpin(0);
        store->SetEarnCoin(0);
        store->SetScoreMax(0);
        store->SetCountShare(0);
    }
}

void ItemAchie::RewardAchie() {
    const plat::PlayerPrefs::Batch batch; // the claim and its reward are saved together
    FormMission* screen = form.get();
    AchievementData* table = AchievementData::instance;
    // These checks come before any write, so a row that has not been drawn yet, or has no screen
    // or table, changes nothing.
    if (!screen || !achievement || !table) return;
    AchievementFactory::SaveClaim(achievement->ID(), table->lst);
    SetSprite(icon, screen->stt_SprIconAchie, 1);
    SetObjectShown(btnClaim, false);
    SetShown(imgSuccess, true);
    PlaySuccess();
    const int amount = achievement->GoldReward();
    const bool gems = MissionRules::AchievementPaysGems(amount);
    if (ConfigManager* store = screen->Store()) {
        if (gems) store->SetGem(plat::SaturatingAdd(store->Gem(), amount));
        else store->GrantCoins(amount);
    }
    // Must follow the payment, since the label is filled from the stored balance.
    screen->ShowBalance();
    ShowGift(gems, amount);
}

void ItemDaily::RewardDailyTask() {
    const plat::PlayerPrefs::Batch batch; // the claim and its reward are saved together
    FormMission* screen = form.get();
    DailyrewardData* table = DailyrewardData::instance;
    if (!screen || !dailyTask || !table) return;
    ConfigManager* store = screen->Store();
    const int amount = dailyTask->GiftReward();
    const bool gems = MissionRules::DailyPaysGems(amount);
    if (store) {
        if (gems) store->SetGem(plat::SaturatingAdd(store->Gem(), amount));
        else store->GrantCoins(amount);
    }
    // The claim is saved under the task's own Id(), whereas the row's id field used below is its
    // position in the table.
    DailyrewardFactory::SaveClaim(dailyTask->Id(), table->lst);
    SetSprite(icon, screen->stt_SprIconDaily, 1);
    SetObjectShown(btnClaim, false);
    SetShown(imgSuccess, true);
    // The row's id was set to its table index by RenderItemDailyTask, so this constant must match
    // the position of the all-tasks entry.
    if (id == MissionRules::kAllTasksRow && store) {
        store->SetCountCompleteAllMission(store->CountCompleteAllMission() + 1);
        store->SetTimesCompleteMissiondaily(store->TimesCompleteMissiondaily() + 1);
        store->SetSM_CompleteallMission(store->SM_CompleteallMission() + 1);
        if (AchievementData* achievements = AchievementData::instance) {
            // Equality is enough because the total grows by one per claim: going from 2 to 3
            // reveals the first achievement, 4 to 6 reveal nothing, and 7 reveals the second. The
            // achievement rows pick up the new flag when they are next rendered.
            if (store->TimesCompleteMissiondaily() == 3)
                AchievementFactory::SaveReveal(MissionRules::kThirdDayAchievement, achievements->lst);
            if (store->TimesCompleteMissiondaily() == 7)
                AchievementFactory::SaveReveal(MissionRules::kSeventhDayAchievement, achievements->lst);
        }
    }
    screen->ShowBalance();
    PlaySuccess();
    ShowGift(gems, amount);
}

// Saves the claim, opens the costume popup for this row's ID and switches the row to its claimed
// look. The popup's fields are filled in before Open so that they are in place when it runs.
void ItemSpecialMission::OnClaim() {
    const plat::PlayerPrefs::Batch batch; // the claim and its costume are saved together
    if (specialMission) specialMission->SetIsClaimed(1);
    isClaim = 1;
    if (PopupShowSpecial* popup = popupShowSpecial.get()) {
        popup->isOpenSuccess = true;
        popup->id = ID;
        popup->Open();
    }
    CheckGifted();
}

// This method, CantOpen and CheckGifted each set the claim button, the overall progress object and
// the button effect. Because all three parts are written every time, a row can change from any
// state to any other without leftovers.
void ItemSpecialMission::CanClaim() {
    SetObjectShown(btnClaim, true);
    SetShown(objProcessAll, false);
    MoveToTop(*this);
    SetShown(effBtn, true);
}

void ItemSpecialMission::CantOpen() {
    SetShown(objProcessAll, true);
    SetObjectShown(btnClaim, false);
    SetShown(effBtn, false);
}

// The claimed look hides all three parts. It is used both right after a claim and when a mission
// claimed earlier is drawn again.
void ItemSpecialMission::CheckGifted() {
    SetObjectShown(btnClaim, false);
    SetShown(objProcessAll, false);
    SetShown(effBtn, false);
}
