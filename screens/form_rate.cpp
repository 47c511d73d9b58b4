/*
 * Shows the rate prompt and passes control on when the player answers. Opening and closing start
 * and stop the tune; the two buttons differ only in whether a review is requested and the rated
 * flag stored. Both then go through LeaveToNext, which gives the match controller its turn before
 * the prompt closes itself.
 */
#include "screens/form_rate.hpp"

#include "core/game_constaint.hpp"
#include "match/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"
#include "screens/form_download.hpp"
#include "screens/prompt_content.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_lookup.hpp"
#include "services/cc_interface.hpp"

void FormRate::OnOpen() {
    FormBase::OnOpen();
    tune_.Start(*this, PromptContent::kTuneDelay);
}

void FormRate::OnClose() {
    tune_.Stop(*this);
    FormBase::OnClose();
}

void FormRate::Rated() {
    // The hub is optional: without one no review is requested, yet the flag is still stored, since
    // it records the tap and not a finished review.
    if (CC_Interface* services = CC_Interface::Current) services->RateInApp();
    plat::PlayerPrefs::SetInt(GameConstaint::KeyDataGame::key_Rated, 1);
    LeaveToNext();
}

void FormRate::ClosePopup() { LeaveToNext(); }

void FormRate::LeaveToNext() {
    if (GameController* controller = GameController::instance) {
        controller->CheckShowDownload();
        // This check has to follow CheckShowDownload, which may just have opened the form. When
        // the download prompt is open the result is not requested here, so it does not come up
        // over that prompt.
        const FormDownload* download = Screens::Find<FormDownload>(scene());
        if (!download || !download->isOpened) controller->ShowPopUpGameOver(PromptContent::kResultAfter);
    }
    RoadUi::PlayClick();
    Close();
}

FormRate& FormRate::Build(plat::Scene& scene, plat::GameObject* parent) {
    using RoadUi::RectSpec;
    plat::GameObject& root = RoadUi::MakeFormObject(scene, *parent, "FormRate", {0, 0, 0, 0.7f});
    FormRate& form = root.AddComponent<FormRate>();
    const plat::Ref<FormRate> self = form.ref<FormRate>();
    plat::GameObject& panel =
        RoadUi::Picture(scene, &root, "panel", RectSpec::Centered(0, 0, 640, 420), "panel_dialog", {0.16f, 0.2f, 0.3f, 0.96f})
            .gameObject();
    form.lst_ObjAnim.push_back(RoadUi::AddSlide(panel, ScreenContent::TimingOf("FormRate")).ref<plat::SlideInOut>());
    RoadUi::Label(scene, &panel, "txtTitle", RectSpec::Centered(0, 150, 600, 60), PromptContent::kRateTitle, 40, {1, 0.85f, 0.3f, 1})
        .bold = true;
    plat::GameObject& stars = plat::ui::MakeRect(scene, &panel, "imgStars", RectSpec::Centered(0, 70, 320, 60));
    // The centres run from -128 to 128 in steps of 64, so stars 56 wide stand 8 apart and fill 312
    // of the 320.
    for (int i = 0; i < 5; ++i)
        RoadUi::Picture(scene, &stars, "star" + std::to_string(i), RectSpec::Centered(-128.f + 64.f * static_cast<float>(i), 0, 56, 56), "star",
                        {1, 0.85f, 0.3f, 1});
    RoadUi::Label(scene, &panel, "txtInfor", RectSpec::Centered(0, -10, 600, 90), PromptContent::kRateText, 28);
    RoadUi::ActionButton(scene, &panel, "btnRate", RectSpec::Centered(130, -140, 220, 76), PromptContent::kRateButton, "btn_green",
                         RoadUi::Bind(self, [](FormRate& f) { f.Rated(); }));
    RoadUi::ActionButton(scene, &panel, "btnLater", RectSpec::Centered(-130, -140, 220, 76), PromptContent::kLaterButton, "btn_blue",
                         RoadUi::Bind(self, [](FormRate& f) { f.ClosePopup(); }));
    return form;
}
