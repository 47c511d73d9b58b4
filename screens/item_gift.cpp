/*
 * Runs one day cell: its amount and look, the payment of its reward and the effect that follows.
 * Awake fixes the amount, CanClaim and Gifted switch the look, and ClaimOn pays into the store
 * before it starts the effect, which EndEffect takes down after a wait. The kind of reward comes
 * from the calendar entry at the cell's id, the amount from value_Gift. Amounts are multiplied and
 * added with saturation, so a large one stops at the int limit instead of wrapping.
 */
#include "screens/item_gift.hpp"

#include <climits>
#include <cstdint>
#include <string>

#include "core/config_manager.hpp"
#include "core/list_sound.hpp"
#include "platform/anim/sprite_animator.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/game_object.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/daily_reward_content.hpp"
#include "screens/form_daily_reward.hpp"
#include "screens/form_menu.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_lookup.hpp"
#include "services/cc_interface.hpp"

using RoadUi::SetShown;

namespace {

constexpr const char* kNextWeekKey = "nextWeek_DailyDay";

// The product of two ints fits in 64 bits, so it is formed there and then clamped: 2000000000
// times 2 gives INT_MAX.
int SaturatingTimes(int a, int b) {
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    if (product > INT_MAX) return INT_MAX;
    if (product < INT_MIN) return INT_MIN;
    return static_cast<int>(product);
}

// The text under `object` gets `text`, and its animator plays the flight.
void Fly(plat::GameObject& object, const std::string& text) {
    if (plat::Text* label = object.GetComponentInChildren<plat::Text>(true)) label->text = text;
    if (plat::SpriteAnimator* animator = object.GetComponent<plat::SpriteAnimator>()) animator->Play("anim_GiftFly");
}

} // namespace

int ItemGift::DayFactor(int id) {
    const CC_Interface* services = CC_Interface::Current;
    if (!services) return 0;
    // Indexed by cell position, so entry 1 holds the factor of day 2. There are seven entries, and
    // the range check below relies on kDays being no larger.
    const int factors[] = {0,
                           services->factorDay2,
                           services->factorDay3,
                           services->factorDay4,
                           services->factorDay5,
                           services->factorDay6,
                           services->factorDay7};
    return id >= 0 && id < DailyRewardContent::kDays ? factors[id] : 0;
}

void ItemGift::Awake() {
    nextWeek = plat::PlayerPrefs::GetInt(kNextWeekKey, 0);
    // Doubles the field itself, so the shown amount and the later payment agree: 50 becomes 100
    // and reads "+100". Doing this again on the same cell would double it twice.
    if (nextWeek == 1) value_Gift = SaturatingTimes(value_Gift, 2);
    // The last cell is left out, so its status text stays as it was set up.
    if (id >= 0 && id < DailyRewardContent::kDays - 1)
        if (plat::Text* status = txt_Status.get()) status->text = "+" + std::to_string(value_Gift);
    factor = DayFactor(id);
}

// Undoes the dimmed look of a day not yet reached, both the frame's tint and the alpha of the
// whole cell.
void ItemGift::ShowInFull() {
    if (plat::Image* frame = imgItem.get()) frame->color = {1, 1, 1, 1};
    if (auto* group = GetComponent<plat::CanvasGroup>()) group->alpha = 1;
}

void ItemGift::CanClaim() {
    ShowInFull();
    if (plat::Image* frame = imgItem.get(); frame && lstSprFrmItem.size() > 1) frame->sprite = lstSprFrmItem[1];
    if (plat::Image* glow = img_EffFrame.get()) glow->gameObject().SetActive(true);
}

void ItemGift::Gifted() {
    ShowInFull(); // under the claimed cover
    SetShown(obj_frameBlack, true);
    if (plat::Image* glow = img_EffFrame.get()) glow->gameObject().SetActive(false);
}

void ItemGift::ClaimOn() {
    int amount = value_Gift;
    if (isBonusGift) {
        // The factor is read again because the hub's value may have changed since Awake. With an
        // amount of 100 and a factor of 3, this claim pays 300.
        factor = DayFactor(id);
        amount = SaturatingTimes(amount, factor);
        // Cleared at once, so the multiplier covers one claim and value_Gift itself stays
        // unmultiplied.
        isBonusGift = false;
    }
    nextWeek = plat::PlayerPrefs::GetInt(kNextWeekKey, 0);
    if (ListSound* sounds = ListSound::Instance()) sounds->PlaySound(sounds->yeahh);
    if (FormDailyReward* form = rewardSys.get()) SetShown(form->effItemFinal, false);
    if (FormMenu* menu = Screens::Find<FormMenu>(scene())) SetShown(menu->notifyDaily, false);

    // Guards the calendar index below. An id outside the week has still played the sound and
    // hidden the menu's notice, but pays nothing and starts no effect.
    if (id < 0 || id >= DailyRewardContent::kDays) return;
    ConfigManager* store = ConfigManager::instance;
    const DailyRewardContent::DayCell& cell = DailyRewardContent::kCalendar[static_cast<size_t>(id)];
    if (store) {
        // The balance only: the coins-earned counters count what matches pay.
        if (cell.reward != DailyRewardContent::Reward::Coins) store->SetGem(plat::SaturatingAdd(store->Gem(), amount));
        if (cell.reward == DailyRewardContent::Reward::Coins) store->SetCoin(plat::SaturatingAdd(store->Coin(), amount));
        // This kind also met the "not Coins" test above, so it pays twice: the amount in gems, and
        // the amount times kDay7CoinsPerGem in coins.
        if (cell.reward == DailyRewardContent::Reward::GemsAndCoins)
            store->SetCoin(plat::SaturatingAdd(store->Coin(), SaturatingTimes(amount, DailyRewardContent::kDay7CoinsPerGem)));
    }
    SetShown(objectPnGift, true);
    if (cell.reward == DailyRewardContent::Reward::GemsAndCoins) {
        if (plat::GameObject* item = effItem.get()) {
            item->SetActive(true);
            // Child 0 shows the coins and child 1 the gems; swapping them in the scene would swap
            // the two figures.
            if (item->childCount() >= 2) {
                Fly(*item->children()[1], "+" + std::to_string(amount));
                Fly(*item->children()[0], "+" + std::to_string(SaturatingTimes(amount, DailyRewardContent::kDay7CoinsPerGem)));
            }
        }
    } else {
        plat::SpriteAnimator* effect = cell.reward == DailyRewardContent::Reward::Coins ? effCoin.get() : effGem.get();
        if (effect) {
            effect->gameObject().SetActive(true);
            Fly(effect->gameObject(), "+" + std::to_string(amount));
        }
    }
    // The reward is already in the store here, so a form closed during the wait loses only the
    // rest of the effect.
    StartCoroutine(EndEffect());
}

// Shared by the normal end of the effect and by OnDisable, so it must do no harm when nothing is
// showing.
void ItemGift::HideEffects() {
    if (plat::SpriteAnimator* coin = effCoin.get()) coin->gameObject().SetActive(false);
    if (plat::SpriteAnimator* gem = effGem.get()) gem->gameObject().SetActive(false);
    SetShown(effItem, false);
    SetShown(objectPnGift, false);
}

plat::Routine ItemGift::EndEffect() {
    co_await plat::Wait(DailyRewardContent::kEffectSeconds);
    HideEffects();
    // Brings back the form's object that ClaimOn hid when the claim began.
    if (FormDailyReward* form = rewardSys.get()) SetShown(form->effItemFinal, true);
}
