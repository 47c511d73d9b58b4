/*
 * Offers a promoted game and pays coins for the download click, once for each stored game key.
 * OnOpen has the service hub fill in the name, the text and the picture before the form shows.
 * OnClickDownload pays and then calls Close, so both buttons leave through OnClose, which asks the
 * match controller for the result screen and stops the tune.
 */
#include "screens/form_download.hpp"

#include <string>

#include "core/config_manager.hpp"
#include "match/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/game_manager.hpp"
#include "screens/popup_gift.hpp"
#include "screens/prompt_content.hpp"
#include "screens/road_ui.hpp"
#include "services/cc_interface.hpp"
#include "shop/form_shop_coin.hpp"

void FormDownload::OnOpen() {
    // Without the service hub the fields keep their former content, empty texts after Build, and
    // the form opens all the same.
    if (CC_Interface* services = CC_Interface::Current) {
        services->EnablePushPopup(txtNameGame.get(), txtDes.get(), imgPush.get());
        RoadUi::SetText(txtReward, "+" + std::to_string(services->DownloadRewardCoins)); // what the click pays
    }
    FormBase::OnOpen();
    tune_.Start(*this, PromptContent::kTuneDelay);
}

void FormDownload::OnClose() {
    RoadUi::PlayClick();
    if (GameController* controller = GameController::instance) controller->ShowPopUpGameOver(PromptContent::kResultAfter);
    tune_.Stop(*this);
    FormBase::OnClose();
}

void FormDownload::OnClickDownload() {
    RoadUi::PlayClick();
    CC_Interface* services = CC_Interface::Current;
    if (services) {
        // Taken before ClickDownloadGame, so the flag belongs to the game that was on offer even
        // if that call should change the link.
        const std::string paidKey = PromptContent::DownloadRewardedKey(services->linkAppPush);
        services->ClickDownloadGame();
        if (plat::PlayerPrefs::GetInt(paidKey, 0) == 1) {
            plat::Log::Info("download reward already paid for this game");
        } else if (ConfigManager* store = ConfigManager::instance) {
            // Reached only with a ConfigManager: without one neither the flag nor the coins are
            // written, and a later click for the same game can still pay.
            plat::PlayerPrefs::SetInt(paidKey, 1);
            store->GrantCoins(services->DownloadRewardCoins);
            const GameManager* hub = GameManager::instance;
            // The gift popup belongs to the coin shop and is reached through the hub; if a link of
            // that chain is null, the coins are paid without being announced.
            const FormShopCoin* coinStore = hub ? hub->formShopCoin.get() : nullptr;
            if (PopupGift* gift = coinStore ? coinStore->popupGift.get() : nullptr) {
                gift->id = 0;
                RoadUi::SetText(gift->txt_Coin, std::to_string(services->DownloadRewardCoins));
                gift->Open();
            }
        }
    }
    // OnClose stops the tune as well, so Stop runs twice on this path and has to allow that.
    tune_.Stop(*this);
    Close();
}

FormDownload& FormDownload::Build(plat::Scene& scene, plat::GameObject* parent) {
    using RoadUi::RectSpec;
    plat::GameObject& root = RoadUi::MakeFormObject(scene, *parent, "FormDownload", {0, 0, 0, 0.7f});
    FormDownload& form = root.AddComponent<FormDownload>();
    const plat::Ref<FormDownload> self = form.ref<FormDownload>();
    plat::GameObject& panel =
        RoadUi::Picture(scene, &root, "panel", RectSpec::Centered(0, 0, 700, 460), "panel_dialog", {0.16f, 0.2f, 0.3f, 0.96f})
            .gameObject();
    form.lst_ObjAnim.push_back(RoadUi::AddSlide(panel, ScreenContent::TimingOf("FormDownload")).ref<plat::SlideInOut>());
    RoadUi::Label(scene, &panel, "txtTitle", RectSpec::Centered(0, 175, 640, 60), PromptContent::kDownloadTitle, 40,
                  {1, 0.85f, 0.3f, 1})
        .bold = true;
    // OnOpen hands this picture and the two texts below to the service hub to fill; until then the
    // picture shows a general icon and the texts are empty.
    form.imgPush = RoadUi::Picture(scene, &panel, "imgPush", RectSpec::Centered(-220, 40, 160, 160), "icon_more_game").ref<plat::Image>();
    form.txtNameGame = RoadUi::Label(scene, &panel, "txtNameGame", RectSpec::Centered(90, 90, 420, 50), "", 34).ref<plat::Text>();
    form.txtDes = RoadUi::Label(scene, &panel, "txtDes", RectSpec::Centered(90, 10, 420, 100), "", 24).ref<plat::Text>();
    plat::GameObject& reward = plat::ui::MakeRect(scene, &panel, "Reward", RectSpec::Centered(90, -60, 300, 50));
    RoadUi::Picture(scene, &reward, "imgCoin", RectSpec::Centered(-80, 0, 44, 44), "icon_coin");
    form.txtReward = RoadUi::Label(scene, &reward, "txtReward", RectSpec::Centered(30, 0, 180, 50), "", 32, {1, 0.85f, 0.3f, 1})
                         .ref<plat::Text>();
    RoadUi::ActionButton(scene, &panel, "btnDownload", RectSpec::Centered(0, -165, 280, 80), PromptContent::kDownloadButton,
                         "btn_green", RoadUi::Bind(self, [](FormDownload& f) { f.OnClickDownload(); }));
    // Closes the form directly and not through the hub's back button; OnClose then brings on the
    // result screen.
    RoadUi::ActionButton(scene, &root, "btnClose", {{-20, -20}, {80, 80}, {1, 1}, {1, 1}, {1, 1}}, "X", "btn_close",
                         RoadUi::Bind(self, [](FormDownload& f) { f.Close(); }));
    return form;
}
