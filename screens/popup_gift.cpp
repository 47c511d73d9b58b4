/*
 * Runs one timed routine per opening on top of the base popup: Open picks the burst's skin from
 * id, starts the burst and hands over to ShowAmount, which shows the amount, hides it again and
 * calls Close. The OK button reaches the same Close earlier; hiding the object then ends the
 * routine. Set id before Open, which reads it once.
 */
#include "screens/popup_gift.hpp"

#include "platform/anim/skeleton_graphic.hpp"
#include "platform/anim/sprite_animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"
#include "screens/popup_layout.hpp"
#include "screens/screen_content.hpp"

void PopupGift::OnClickOk() { Close(); }

void PopupGift::Close() {
    // Id 0 means coins, so a caller that sets no id next time does not inherit the gem skin.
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
    // Refs are resolved again after each wait, since their objects may be gone by then.
    if (plat::Text* amount = txt_Coin.get()) amount->gameObject().SetActive(true);
    if (plat::SpriteAnimator* fly = anim_TextFly.get()) fly->Play("anim_Efftextfly");
    co_await plat::Wait(kAmountSeconds);
    if (plat::Text* amount = txt_Coin.get()) amount->gameObject().SetActive(false);
    Close();
}

PopupGift& PopupGift::Build(plat::Scene& scene, plat::GameObject* parent, const std::string& name) {
    using plat::ui::RectSpec;
    const PopupLayout::Frame frame = PopupLayout::Build(scene, parent, name, ScreenContent::kGiftPanelSize, "OK");
    PopupGift& popup = frame.root->AddComponent<PopupGift>();
    PopupLayout::Bind(popup, frame);

    plat::GameObject& burst = plat::ui::MakeRect(scene, frame.panel, "animEffCoin", RectSpec::Centered(0, 40, 200, 200));
    popup.animEffCoin =
        burst.AddComponent<plat::SkeletonGraphic>(std::string(ScreenContent::kGiftBurstFigure)).ref<plat::SkeletonGraphic>();
    plat::Text& amount = plat::ui::MakeText(scene, frame.panel, "txt_Coin", RectSpec::Centered(0, 150, 400, 70), "", 54);
    amount.bold = true;
    amount.color = {1, 0.86f, 0.3f, 1};
    // The animator sits on the amount's own object, so ShowAmount activates that object before it
    // plays the state.
    auto& fly = amount.gameObject().AddComponent<plat::SpriteAnimator>();
    fly.AddState("anim_Efftextfly", ScreenContent::kGiftTextFlySeconds, false);
    amount.gameObject().SetActive(false);
    popup.txt_Coin = amount.ref<plat::Text>();
    popup.anim_TextFly = fly.ref<plat::SpriteAnimator>();
    return popup;
}
