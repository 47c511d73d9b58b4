#include "screens/popup_gift.hpp"

#include "platform/anim/skeleton_graphic.hpp"
#include "platform/anim/sprite_animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/text.hpp"

void PopupGift::OnClickOk() { Close(); }

void PopupGift::Close() {
    id = 0;
    PopupBase::Close();
}

void PopupGift::Open() {
    PopupBase::Open();
    if (plat::SkeletonGraphic* burst = animEffCoin.get()) {
        if (id == 0) burst->skeleton().SetSkin("coin");
        else if (id == 1) burst->skeleton().SetSkin("gem");
        burst->AnimationState().SetAnimation(0, "effec_coin_2", false);
    }
    StartCoroutine(ShowAmount());
}

plat::Routine PopupGift::ShowAmount() {
    co_await plat::Wait(kAmountDelay);
    if (plat::Text* amount = txt_Coin.get()) amount->gameObject().SetActive(true);
    if (plat::SpriteAnimator* fly = anim_TextFly.get()) fly->Play("anim_Efftextfly");
    co_await plat::Wait(kAmountSeconds);
    if (plat::Text* amount = txt_Coin.get()) amount->gameObject().SetActive(false);
    Close();
}
