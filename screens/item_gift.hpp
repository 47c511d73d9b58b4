#pragma once
// One day cell of the login reward: shows its amount, whether it is claimable or claimed, and
// pays its reward with a flying effect that ends 1.8 s later.
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/core/routine.hpp"

namespace plat {
class GameObject;
class Image;
class SpriteAnimator;
class Text;
} // namespace plat

class FormDailyReward;

class ItemGift : public plat::Behaviour {
public:
    int id = 0;         // position 0..6, day id + 1
    int value_Gift = 0; // the day's amount
    plat::Ref<plat::Text> txt_Status;
    plat::Ref<plat::GameObject> obj_frameBlack; // the "claimed" cover
    plat::Ref<FormDailyReward> rewardSys;
    std::vector<std::string> lstSprFrmItem; // [1] the claimable frame
    plat::Ref<plat::Image> imgItem;
    plat::Ref<plat::Image> img_EffFrame; // claimable glow
    plat::Ref<plat::GameObject> objectPnGift;
    plat::Ref<plat::SpriteAnimator> effCoin, effGem; // each with a text child
    plat::Ref<plat::GameObject> effItem;             // day 7: two animated children (coins, gems)

    int nextWeek = 0;
    int factor = 0;           // the day's video multiplier at set-up
    bool isBonusGift = false; // the next claim is multiplied

    // The service hub's current video multiplier of cell `id` (0 for cell 0 and without a hub).
    static int DayFactor(int id);

    void Awake() override;
    // A form closed during the effect ends its routine: the effect does not stay up for the next opening.
    void OnDisable() override { HideEffects(); }
    // Today's claimable cell: its frame [1], drawn in full (frame, icon and amount) with the glow
    // beneath its contents.
    void CanClaim();
    // A claimed cell: drawn in full under the claimed cover.
    void Gifted();
    // The look of a day not reached yet, until a check marks it: its frame's tint, and the alpha of
    // the whole cell (today's and the claimed ones are drawn in full).
    static constexpr plat::Color kNotYetTint{0.55f, 0.55f, 0.6f, 1};
    static constexpr float kNotYetAlpha = 0.45f;
    void ClaimOn();
    void OnClickOnDay() {}

private:
    void ShowInFull();
    void HideEffects();
    plat::Routine EndEffect();
};
