/*
 * Offers two ways out of one reward, and neither handler calls Close itself. The shared frame's OK
 * button, labelled WATCH, arrives through OnClickOk and requests the video, while btnClose hands
 * over to the daily reward form of the same scene.
 */
#include "screens/popup_more_gift_day.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "screens/daily_reward_content.hpp"
#include "screens/form_daily_reward.hpp"
#include "screens/popup_layout.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_lookup.hpp"
#include "services/cc_interface.hpp"

using RoadUi::RectSpec;

void PopupMoreGiftDay::WatchVideoToBonusGift() {
    RoadUi::PlayClick();
    if (CC_Interface* services = CC_Interface::Current) services->ShowVideoAd(DailyRewardContent::kVideoRewardId);
}

PopupMoreGiftDay& PopupMoreGiftDay::Build(plat::Scene& scene, plat::GameObject* parent) {
    const PopupLayout::Frame frame = PopupLayout::Build(scene, parent, "PopupMoreGiftDay", {620, 380}, "WATCH");
    PopupMoreGiftDay& popup = frame.root->AddComponent<PopupMoreGiftDay>();
    PopupLayout::Bind(popup, frame);
    popup.txtTitle = RoadUi::Label(scene, frame.panel, "txtTitle", RectSpec::Centered(0, 80, 560, 140), "", 32).ref<plat::Text>();
    // Parented to the root rather than the panel, so it sits 20 in from the top right corner of
    // the full-screen area and does not move with the slide.
    RoadUi::ActionButton(scene, frame.root, "btnClose", {{-20, -20}, {80, 80}, {1, 1}, {1, 1}, {1, 1}}, "X", "btn_close",
                         RoadUi::Bind(popup.ref<PopupMoreGiftDay>(), [](PopupMoreGiftDay& p) {
                             // The form is looked up at each press; if the scene has none, the
                             // press does nothing.
                             if (FormDailyReward* form = Screens::Find<FormDailyReward>(p.scene())) form->RewardNormal();
                         }));
    return popup;
}
