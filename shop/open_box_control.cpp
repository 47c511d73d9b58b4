/*
 * Runs a box opening in two separate phases. Switching the object on draws and grants each reward
 * into the rewards list, through the weighted class draw and then the group and item draws; a
 * coroutine afterwards only plays the figure and reads that list to show what was won. The
 * opening_ flag links the phases: it is set before the coroutine starts, and Finish clears it
 * whether the timeline ends, the object is switched off early or the game quits. Grants must stay
 * out of the coroutines, which may never reach their end.
 */
#include "shop/open_box_control.hpp"

#include <algorithm>

#include "core/config_manager.hpp"
#include "core/data_scriptable.hpp"
#include "core/list_sound.hpp"
#include "core/random_by_weight.hpp"
#include "core/sound_special.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/anim/sprite_animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/game_manager.hpp"
#include "screens/road_ui.hpp"
#include "shop/form_open_box.hpp"
#include "shop/popup_gift_box.hpp"
#include "platform/store/preference_store.hpp"

namespace {

using namespace BoxContent;

// The result points into the group table itself, so pass a table that outlives the call, as the
// constant groups do. An unknown kind gives null, which DrawItem turns into index 0 and
// GrantReward into coins.
const GroupMember* MemberOf(const auto& group, int boxItemKind) {
    for (const GroupMember& m : group)
        if (m.boxItemKind == boxItemKind) return &m;
    return nullptr;
}

ConfigManager* Store() { return ConfigManager::instance; }

// Owns item `index` of `category` in the table; false (logged) outside its list.
bool Own(DataScriptable& data, ItemCategory category, int index) {
    std::vector<int>& flags = ItemCatalogue::OwnedFlags(data, category);
    if (index < 0 || static_cast<size_t>(index) >= flags.size()) {
        plat::Log::Error("box reward: ", ItemCatalogue::CategoryName(category), " ", index, " is outside its list");
        return false;
    }
    flags[static_cast<size_t>(index)] = 1;
    return true;
}

// An index outside the list reads as not owned, so such a draw passes DrawItem and is stopped by
// Own, whose false makes GrantReward pay coins.
bool Owned(DataScriptable& data, ItemCategory category, int index) {
    const std::vector<int>& flags = ItemCatalogue::OwnedFlags(data, category);
    return index >= 0 && static_cast<size_t>(index) < flags.size() && flags[static_cast<size_t>(index)] == 1;
}

// Coins of class 0, or in place of an owned item or costume.
bool PaysCoins(const BoxReward& reward) {
    // The class stays as drawn even when coins replaced the prize, so the replacement is
    // recognised by its empty item and costume fields. A gem reward leaves those fields empty too;
    // the class comparison keeps it out.
    return reward.rewardClass == kClassCoins || (reward.rewardClass >= kClassGroupA && reward.boxItemKind < 0 && !reward.costume);
}

void PlaySpecial(const SoundClip& clip) {
    if (SoundSpecial* special = SoundSpecial::Instance()) special->PlaySound(clip);
}

} // namespace

// A table set on this object wins over the hub's. Null when there is neither, in which case the
// group and costume classes pay coins.
DataScriptable* OpenBoxControl::Data() const {
    if (dataItem) return dataItem.get();
    const GameManager* hub = GameManager::instance;
    return hub ? hub->dataItem.get() : nullptr;
}

void OpenBoxControl::OnEnable() {
    const plat::PlayerPrefs::Batch batch; // every reward of the opening is saved together
    // Needed before the first draw: it fills the weights Choose reads and the base weights
    // ChangeProbAfterOpen shifts from.
    ResetProb();
    if (plat::SkeletonGraphic* figure = skeletonData.get()) {
        figure->skeleton().SetSkin(idBox > 1 ? kSkinEpic : kSkinNormal);
        figure->state().SetAnimation(0, str_Start, false);
    }
    // Every reward now, in the order the timeline would draw them.
    rewards.clear();
    const int draws = isX10Box ? kOpeningsInTenfold : 1;
    for (int n = 0; n < draws; ++n) {
        idReward = Choose(probItemArray);
        ChangeProbAfterOpen(idReward);
        // Granting before the next draw matters in a tenfold opening: an item won in the third
        // draw is already flagged in the fourth, so drawing it again pays coins.
        rewards.push_back(GrantReward(idReward));
    }
    opening_ = true;
    musicRestored_ = false;
    StartCoroutine(isX10Box ? TenfoldOpening() : SingleOpening());
}

void OpenBoxControl::OnDisable() {
    // The timelines call Finish before switching the object off, so opening_ is already false then
    // and only an early switch-off gets through.
    if (opening_) Finish(0);
}

void OpenBoxControl::OnApplicationQuit() {
    if (opening_) Finish(0);
}

int OpenBoxControl::Choose(const std::vector<float>& probs) const { return RandomByWeight::Choose(probs); }

void OpenBoxControl::ResetProb() {
    const bool epic = idBox > 1;
    prob1 = epic ? epicProb1 : rareProb1;
    prob2 = epic ? epicProb2 : rareProb2;
    prob3 = epic ? epicProb3 : rareProb3;
    prob4 = epic ? epicProb4 : rareProb4;
    prob5 = epic ? epicProb5 : rareProb5;
    probItemArray = {prob1, prob2, prob3, prob4, prob5};
}

void OpenBoxControl::ChangeProbAfterOpen(int reward) {
    // Drawing the costume class, even when it pays coins because the costume is owned, drops any
    // shift and goes back to the base weights.
    if (reward >= kClassCostume) {
        ResetProb();
        if (reward == kClassCostume) costUse = 0;
        return;
    }
    const float spent = static_cast<float>(costUse);
    // The first threshold reached wins, so gemsToIncProb has to run from highest to lowest for the
    // later branches to be reachable. Shifts start from the base weights, not from the current
    // array, so they do not add up over ten draws, and each keeps the sum unchanged. For instance,
    // with thresholds 300, 200, 100 and costUse 150, weights 60, 20, 10, 8, 2 become 50, 20, 18,
    // 10, 2. Below all thresholds the array stays as it is.
    if (spent >= gemsToIncProb[0]) probItemArray = {prob1 - 2, prob2 + 1, prob3 + 1, prob4, prob5};
    else if (spent >= gemsToIncProb[1]) probItemArray = {prob1 - 5, prob2 + 4, prob3, prob4 + 1, prob5};
    else if (spent >= gemsToIncProb[2]) probItemArray = {prob1 - 10, prob2, prob3 + 8, prob4 + 2, prob5};
}

int OpenBoxControl::DrawItem(const GroupMember* member) {
    DataScriptable* data = Data();
    if (!member || !data) return 0;
    // Starting at 1 leaves index 0 free to mean that nothing was won.
    const int index = plat::Random::Range(1, member->bound);
    return Owned(*data, member->category, index) ? 0 : index;
}

// Works for groups of four or five members only: any other size takes the five-element branch,
// which reads weights[4] and would run past a shorter list. Without the rdScripts component the
// same weights go through Choose. The clamp keeps the result a valid index, so with four members a
// result of 4 becomes 3 and a negative one 0.
template <size_t N> size_t OpenBoxControl::DrawMember(const std::array<GroupMember, N>& group) {
    std::vector<float> weights;
    for (const GroupMember& m : group) weights.push_back(isX10Box ? m.weightTenfold : m.weightSingle);
    RandomByWeight* chooser = rdScripts.get();
    int member = 0;
    if constexpr (N == 4) member = chooser ? chooser->RandomFourElement(weights[0], weights[1], weights[2], weights[3]) : Choose(weights);
    else member = chooser ? chooser->RandomFiveElement(weights[0], weights[1], weights[2], weights[3], weights[4]) : Choose(weights);
    return static_cast<size_t>(std::clamp(member, 0, static_cast<int>(N) - 1));
}

int OpenBoxControl::CheckRandomGift1(int id) { return DrawItem(MemberOf(kGroupA, id)); }
int OpenBoxControl::CheckRandomGift2(int id) { return DrawItem(MemberOf(kGroupB, id)); }

void OpenBoxControl::GrantCoins(BoxReward& reward) {
    reward.coins = plat::Random::Range(minCoin, maxCoin);
    if (ConfigManager* store = Store()) store->SetCoin(store->Coin() + reward.coins);
    // Amounts up to kSmallCoinsMax keep sprite 0 without a random draw; larger ones use up one
    // more random number, which shifts the draws that follow it.
    if (isX10Box) reward.sprite = reward.coins <= kSmallCoinsMax ? 0 : plat::Random::Range(1, 3);
}

BoxReward OpenBoxControl::GrantReward(int id) {
    BoxReward reward;
    reward.rewardClass = id;
    DataScriptable* data = Data();
    if (id == kClassCoins) {
        GrantCoins(reward);
    } else if (id == kClassGems) {
        reward.gems = plat::Random::Range(minGem, maxGem);
        if (ConfigManager* store = Store()) store->SetGem(store->Gem() + reward.gems);
        if (isX10Box) reward.sprite = reward.gems <= kSmallGemsMax ? 0 : plat::Random::Range(1, 3);
    } else if (id == kClassGroupA || id == kClassGroupB) {
        const bool a = id == kClassGroupA;
        const GroupMember& m = a ? kGroupA[DrawMember(kGroupA)] : kGroupB[DrawMember(kGroupB)];
        const int index = a ? CheckRandomGift1(m.boxItemKind) : CheckRandomGift2(m.boxItemKind);
        // Own comes last in the test because it sets the flag. The item fields are filled only
        // after it succeeds, since their being set is what makes the displays show an item instead
        // of coins.
        if (index != 0 && data && Own(*data, m.category, index)) {
            reward.boxItemKind = m.boxItemKind;
            reward.itemIndex = index;
        } else {
            GrantCoins(reward);
        }
    } else {
        const ItemCatalogue::FullCostume* costume = ItemCatalogue::FullCostumeAt(kBoxCostume);
        // The glasses decide whether the costume counts as owned, not the full costume's own flag.
        // This test also guards the later dereference of costume->glasses, so a costume without
        // glasses pays coins.
        if (data && costume && costume->glasses && !Owned(*data, ItemCategory::Glass, *costume->glasses)) {
            Own(*data, ItemCategory::FullCostume, kBoxCostume);
            data->SetData();
            if (costume->shirt) Own(*data, ItemCategory::Shirt, *costume->shirt);
            if (costume->trousers) Own(*data, ItemCategory::Trousers, *costume->trousers);
            if (costume->shoes) Own(*data, ItemCategory::Shoes, *costume->shoes);
            Own(*data, ItemCategory::Glass, *costume->glasses);
            reward.costume = true;
        } else {
            GrantCoins(reward);
        }
    }
    if (data) data->SetData();
    return reward;
}

plat::Routine OpenBoxControl::SingleOpening() {
    co_await plat::Wait(kStartSeconds);
    if (plat::SkeletonGraphic* figure = skeletonData.get()) figure->state().SetAnimation(0, str_Idle, false);
    co_await plat::Wait(timeToOpen);
    plat::Log::Info("box: opening, reward class ", idReward);
    if (plat::SkeletonGraphic* figure = skeletonData.get()) figure->state().SetAnimation(0, str_Open, false);
    co_await plat::Wait(kOpenSeconds);
    if (plat::SkeletonGraphic* figure = skeletonData.get()) {
        figure->state().SetAnimation(0, str_Start, true);
        // The figure stays frozen while the reward is shown; Finish lets it run again, so a path
        // that skips Finish would leave it frozen for the next opening.
        figure->freeze = true;
    }
    if (!rewards.empty()) ShowReward(rewards.front());
    co_await plat::Wait(kShowRewardSeconds);
    // Must come before SetActive(false): with opening_ still set, OnDisable would run Finish(0)
    // and bring the music back at once instead of over kMusicBackSingle.
    Finish(kMusicBackSingle);
    gameObject().SetActive(false);
}

plat::Routine OpenBoxControl::TenfoldOpening() {
    co_await plat::Wait(kStartSeconds);
    if (plat::SkeletonGraphic* figure = skeletonData.get()) figure->state().SetAnimation(0, str_Idle, false);
    co_await plat::Wait(timeToOpen);
    if (plat::SkeletonGraphic* figure = skeletonData.get()) figure->state().SetAnimation(0, str_Open, false);
    co_await plat::Wait(kOpenSeconds);
    if (plat::SkeletonGraphic* figure = skeletonData.get()) {
        figure->state().SetAnimation(0, str_Idle, true);
        figure->freeze = true;
    }
    // The label counts from 1 while list and popup rows count from 0, so the third pass shows 3
    // and fills row 2.
    for (int count = 1; count <= static_cast<int>(rewards.size()); ++count) {
        if (plat::Text* label = txt_Count.get()) {
            label->gameObject().SetActive(true);
            label->text = std::to_string(count) + kCountSuffix;
        }
        ShowRewardX10(rewards[static_cast<size_t>(count - 1)], count - 1);
        co_await plat::Wait(kRowSeconds);
    }
    // The music starts to return while the last row is still on show; the call inside Finish then
    // does nothing.
    RestoreMusic(kMusicBackTenfold);
    co_await plat::Wait(kTenfoldEndSeconds);
    Finish(kMusicBackTenfold);
    gameObject().SetActive(false);
}

void OpenBoxControl::Finish(float musicSeconds) {
    // Cleared before anything is hidden, so that an OnDisable set off by the steps below cannot
    // enter Finish again.
    opening_ = false;
    for (const auto& display : lstGift) RoadUi::SetShown(display, false);
    if (plat::SkeletonGraphic* figure = skeletonData.get()) figure->freeze = false;
    RoadUi::SetObjectShown(txt_Count, false);
    RoadUi::SetShown(pnBox, false);
    RestoreMusic(musicSeconds);
    // Rows a cut-short tenfold opening did not reach stay empty; the popup can be closed.
    if (PopupGiftBox* popup = popupGiftBox.get(); popup && popup->isOpened) RoadUi::SetObjectShown(popup->btnClose, true);
}

void OpenBoxControl::RestoreMusic(float seconds) {
    if (musicRestored_) return;
    musicRestored_ = true;
    if (FormOpenBox* form = formOpenBox.get()) form->RestoreMusic(seconds);
}

void OpenBoxControl::ShowReward(const BoxReward& reward) {
    // Picks the display by what was paid, not by the class drawn: an owned costume replaced by 300
    // coins uses display 0 and reads "+300".
    const size_t which = PaysCoins(reward) ? 0 : reward.rewardClass == kClassGems ? 1 : 2;
    if (which >= lstGift.size()) return;
    plat::GameObject* display = lstGift[which].get();
    if (!display) return;
    display->SetActive(true);
    if (auto* animator = display->GetComponent<plat::SpriteAnimator>()) animator->Play(kGiftFlyState);
    if (which < 2) {
        if (auto* amount = display->GetComponentInChildren<plat::Text>(true))
            amount->text = "+" + std::to_string(which == 0 ? reward.coins : reward.gems);
        return;
    }
    auto* icon = display->GetComponentInChildren<plat::Image>(true);
    if (!icon) return;
    if (reward.costume) icon->sprite = ItemCatalogue::IconSprite(ItemCategory::FullCostume, kBoxCostume);
    else if (auto category = CategoryOfBoxItemKind(reward.boxItemKind)) icon->sprite = ItemCatalogue::IconSprite(*category, reward.itemIndex);
}

void OpenBoxControl::ShowRewardX10(const BoxReward& reward, int k) {
    PopupGiftBox* popup = popupGiftBox.get();
    if (!popup) return;
    if (!popup->isOpened) popup->Open();
    popup->ShowRow(k, reward);
    // The close button appears only with the last row, k = kOpeningsInTenfold - 1; an opening cut
    // short gets it from Finish.
    if (k == kOpeningsInTenfold - 1) RoadUi::SetObjectShown(popup->btnClose, true);
    ListSound* sounds = ListSound::Instance();
    if (!sounds) return;
    // A won item plays the new-item note, coins and gems the other sound, and a costume row stays
    // silent here.
    if (reward.boxItemKind >= 0) PlaySpecial(ListSound::Entry(sounds->noteSound, kNewItemNote, "noteSound"));
    else if (!reward.costume) PlaySpecial(sounds->gunInGameOver);
}
