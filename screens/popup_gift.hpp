#pragma once
// The shared reward burst: a coin or gem burst plays, the amount flies up 0.6 s later and the
// popup closes itself 1 s after that. Callers set `id` and the text of `txt_Coin`, then Open.
#include <string>

#include "platform/core/routine.hpp"
#include "screens/popup_base.hpp"

namespace plat {
class GameObject;
class Scene;
class SkeletonGraphic;
class SpriteAnimator;
class Text;
} // namespace plat

class PopupGift : public PopupBase {
public:
    static constexpr float kAmountDelay = 0.6f;   // burst to flying amount
    static constexpr float kAmountSeconds = 1.0f; // flying amount to the self-close

    int id = 0; // 0 coins, 1 gems; any other id keeps the burst's skin
    plat::Ref<plat::SkeletonGraphic> animEffCoin; // the burst ("effec_coin_2", skins "coin" and "gem")
    plat::Ref<plat::Text> txt_Coin;               // the amount, e.g. "+100"
    plat::Ref<plat::SpriteAnimator> anim_TextFly; // plays "anim_Efftextfly"

    void OnClickOk() override;
    void Close() override; // id back to 0, then the base close
    void Open() override;

    // The shared popup under `parent` (hidden): a dimmer that blocks what lies beneath, the
    // burst, the amount and an OK button.
    static PopupGift& Build(plat::Scene& scene, plat::GameObject* parent, const std::string& name = "PopupGift");

private:
    plat::Routine ShowAmount();
};
