#pragma once
// The older login calendar, which claims by itself: each time its object is enabled it reads the
// device's day of the year and, on a new day, pays the next day cell at once (after day 7 it starts
// again at day 1). It shares the login reward's stored keys, so the game's scene carries none:
// both would advance the same login day. A stored day above today's (the turn of the year) does
// nothing, as does a login day outside the cells (logged).
//
// DailyRewardDay, beside it, is an empty scene component: its creation and frame hooks do nothing.
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"

namespace plat {
class Image;
class SpriteAnimator;
class Text;
} // namespace plat

class ItemGift;

class RewardSystem : public plat::Behaviour {
public:
    static inline bool hasGift = false; // cleared at every enabling; nothing reads it

    std::vector<plat::Ref<ItemGift>> lstButton; // the day cells in day order
    plat::Ref<plat::Text> txt_NextDay;
    plat::Ref<plat::SpriteAnimator> txt_X2; // on the object of the "x2" text
    plat::Ref<plat::Image> img_NextGift;
    std::vector<std::string> lst_SprGiftNext;
    int countGifted = 0, day_start = 0, day_current = 0, nextWeek = 0, countDay = 0;
    bool hasGifted = false;

    void Awake() override;
    void OnEnable() override;

private:
    ItemGift* Cell(int position) const;
    void MarkGiftedBefore(int position) const;
    void ShowNextDay();
};

class DailyRewardDay : public plat::Behaviour {};
