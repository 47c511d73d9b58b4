/*
 * Switches screens by closing the form in front and letting a coroutine on the hub wait out its
 * fade before the next one opens, named by form id or by reference. Both routes end in
 * OpenReplacing, which also closes full-screen forms left open, so a late opening cannot leave two
 * of them stacked. The same object steps through start-up with timed coroutines and rewrites the
 * balance labels on bus events. Form references may be empty and are resolved when needed, so a
 * missing form turns its action into a no-op.
 */
#include "screens/game_manager.hpp"

#include <string>

#include "core/config_manager.hpp"
#include "core/data_scriptable.hpp"
#include "core/game_constaint.hpp"
#include "core/list_sound.hpp"
#include "core/price_item_shop.hpp"
#include "core/utils.hpp"
#include "match/game_controller.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/bus.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/text.hpp"
#include "screens/backup_old_data.hpp"
#include "screens/form_coundown_return_game.hpp"
#include "screens/form_daily_reward.hpp"
#include "screens/form_download.hpp"
#include "screens/form_free_coin.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_game_play.hpp"
#include "screens/form_lucky_wheel.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_mission.hpp"
#include "screens/form_pause.hpp"
#include "screens/form_rate.hpp"
#include "screens/form_save_me.hpp"
#include "screens/form_select_map.hpp"
#include "screens/form_setting.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/popup_gift.hpp"
#include "screens/popup_infor.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_content.hpp"
#include "screens/tutorial_steps.hpp"
#include "services/cc_interface.hpp"
#include "shop/form_open_box.hpp"
#include "shop/form_pack.hpp"
#include "shop/form_select_gun.hpp"
#include "shop/form_select_pack.hpp"
#include "shop/form_shop.hpp"
#include "shop/form_shop_coin.hpp"
#include "shop/popup_gift_pack.hpp"
#include "shop/popup_not_enough.hpp"

namespace {

std::string MoneyText(int amount) { return Core::Util::Utils::ConvertToMoneyString(std::to_string(amount)); }

// Opens the form; a full-screen one (in front, by its kind) replaces the full-screen forms open
// until now, which close.
void OpenReplacing(FormBase& form) {
    // Read before Open, because afterwards an already open form could not be told from a newly
    // opened one; reopening an open form leaves the other forms alone.
    const bool wasOpen = form.isOpened;
    form.Open();
    // The kind is asked after Open, so it is the form's kind as it now stands. An overlay or popup
    // stops here and the screen beneath stays open.
    if (wasOpen || form.KindNow() != ScreenKind::FullScreen) return;
    for (FormBase* other : form.scene().findAll<FormBase>())
        if (other != &form && other->isOpened && other->KindNow() == ScreenKind::FullScreen) other->Close();
}

template <class T> void OpenForm(const plat::Ref<T>& form) {
    if (T* f = form.get()) OpenReplacing(*f);
}

} // namespace

GameManager::GameManager() = default;

// Neither Awake nor Start fills the labels: they keep their text until a balance is announced or
// some other caller runs SetCoinAllText or SetGemAllText.
void GameManager::Awake() {
    BindStatic(instance);
    // The balance labels follow the store's announcements.
    scene().bus().Subscribe(*this, ConfigManager::kCoinChanged, [this] { SetCoinAllText(); });
    scene().bus().Subscribe(*this, ConfigManager::kGemChanged, [this] { SetGemAllText(); });
}

void GameManager::Start() {
    using Keys = GameConstaint::KeyDataGame;
    if (plat::AudioSource* music = audioMusic.get())
        music->SetVolume(plat::PlayerPrefs::GetFloat(Keys::key_Music, 0.4f));
    // Both effect sources stay silent until LoadingRoutine gives them the stored volume after the
    // cover is gone.
    if (plat::AudioSource* sound = audioSound.get()) sound->SetVolume(0);
    if (plat::AudioSource* special = audioSoundSpecial.get()) special->SetVolume(0);
    // Has to come before the end of the loading wait, since LoadingRoutine hands back what this
    // puts in lstOjb.
    PrefillPool();
    StartCoroutine(LoadingRoutine());
    StartCoroutine(DoubleCoinsIntervalRoutine());
}

void GameManager::PrefillPool() {
    // Bounded by the constant and by the list, so a short list is fine: five templates give 3 x 2
    // = 6 instances, a single one gives 2.
    for (int t = 0; t < kPrefilledTemplates && t < static_cast<int>(lstObjEnemy.size()); ++t)
        for (int k = 0; k < kPrefilledPerTemplate; ++k)
            lstOjb.push_back(scene().pool().Spawn(lstObjEnemy[static_cast<size_t>(t)], {0, 0, 0}).ref());
}

plat::Routine GameManager::LoadingRoutine() {
    co_await plat::Wait(kOpenGameAfter);
    OpenGame();
    // Longer than the menu's own 0.5 s delay, so the menu has been open for half a second when the
    // cover goes.
    co_await plat::Wait(kCoverAfterOpenGame);
    if (plat::GameObject* cover = hudLoadingTry.get()) cover->SetActive(false);
    // Read here and not in Start, so a volume stored during the loading wait is the one that
    // counts.
    const float sound = plat::PlayerPrefs::GetFloat(GameConstaint::KeyDataGame::key_Sound, 1.0f);
    if (plat::AudioSource* s = audioSound.get()) s->SetVolume(sound);
    if (plat::AudioSource* s = audioSoundSpecial.get()) s->SetVolume(sound);
    // Walks by index because the routine suspends inside the loop, and an iterator would dangle if
    // lstOjb grew meanwhile. One instance goes back per step, which spreads the work over several
    // frames.
    for (size_t i = 0; i < lstOjb.size(); ++i) {
        // An instance destroyed during the wait resolves to null and is skipped, though its 0.03 s
        // step still passes.
        if (plat::GameObject* pooled = lstOjb[i].get()) scene().pool().Despawn(*pooled);
        co_await plat::Wait(kPoolReturnStep);
    }
    // With six instances this ends about 3 + 1 + 0.18 + 6 = 10.18 s after Start; a run that stops
    // sooner is not counted.
    co_await plat::Wait(kSessionAfterPool);
    if (ConfigManager* store = ConfigManager::instance) store->LogSessions();
}

plat::Routine GameManager::DoubleCoinsIntervalRoutine() {
    co_await plat::Wait(kDoubleCoinsDrawAfter);
    if (FormGameOver* gameOver = formGameOver.get()) gameOver->RandomIndex();
}

// The menu is merely scheduled here, so the tables below are loaded before it opens half a second
// later.
void GameManager::OpenGame() {
    IEDelayStart(kMenuAfterOpenGame, 1);
    if (priceItem) priceItem->GetPriceGun();
    if (dataItem) dataItem->GetData();
}

plat::RoutineHandle GameManager::IEDelayStart(float t, int idOpen) { return StartCoroutine(DelayStart(t, idOpen)); }

plat::Routine GameManager::DelayStart(float t, int idOpen) {
    co_await plat::Wait(t);
    OpenFormById(idOpen);
}

void GameManager::OpenFormById(int idOpen) {
    switch (idOpen) {
    case 1: OpenForm(formMenu); break;
    case 2: OpenForm(formShop); break;
    case 3: OpenForm(formShopCoin); break;
    case 4: OpenForm(formFreeCoin); break;
    case 5: OpenForm(formMission); break;
    case 6:
        OpenForm(formSelectMap);
        // Runs after the form is opened. When Advance hands back the tutorial form, its item is
        // rendered again for the new step.
        if (FormTutorial* tutorial = TutorialSteps::Advance(scene(), TutorialSteps::kMenuPlay, TutorialSteps::kMapOpened))
            tutorial->RenderItem();
        break;
    case 7: OpenForm(formSelectPack); break;
    case 8: OpenForm(formOpenBox); break;
    case 10: OpenForm(formDaily); break;
    case 11: OpenForm(formSelectGun); break;
    case 12: OpenForm(formPack); break;
    default: break;
    }
}

void GameManager::ShowAds() {
    if (plat::PlayerPrefs::GetInt(GameConstaint::KeyDataGame::keyRemoveads, 0) == 1) return;
    // Counts the request even when no service hub exists to show anything; players with ads
    // removed never reach it.
    ++adsRequested;
    if (CC_Interface* services = CC_Interface::Current) services->ShowInterstitialAd();
}

// Without a store the labels show the text for 0. The string is built once and shared by the whole
// list.
void GameManager::SetCoinAllText() {
    const std::string text = MoneyText(ConfigManager::instance ? ConfigManager::instance->Coin() : 0);
    for (auto& label : CoinText)
        if (plat::Text* t = label.get()) t->text = text;
}

void GameManager::SetGemAllText() {
    const std::string text = MoneyText(ConfigManager::instance ? ConfigManager::instance->Gem() : 0);
    for (auto& label : lstGemText)
        if (plat::Text* t = label.get()) t->text = text;
}

void GameManager::CloseThenOpen(FormBase* closing, int idOpen) {
    // No closing form also means no opening: a menu button does nothing but click when formMenu is
    // empty.
    if (!closing) return;
    closing->Close();
    IEDelayStart(closing->timeMoveOut, idOpen);
}

bool GameManager::IsOverlay(const FormBase& form) const { return form.KindNow() == ScreenKind::Overlay; }

// Popups and overlays do not count, so settings open on its own still gives false.
bool GameManager::OnSomeScreen() const {
    for (const FormBase* form : scene().findAll<FormBase>())
        if (form->isOpened && !IsOverlay(*form) && form->KindNow() != ScreenKind::Popup) return true;
    return false;
}

void GameManager::CloseThenReturnBeneath(FormBase* closing) {
    if (!closing) return;
    closing->Close();
    StartCoroutine(ReturnBeneath(closing->timeMoveOut));
}

plat::Routine GameManager::ReturnBeneath(float t) {
    co_await plat::Wait(t);
    // Asked after the wait, so a screen opened during the fade counts. Closing the login reward
    // over the menu finds the menu still open and opens nothing.
    if (!OnSomeScreen()) OpenFormById(1);
}

void GameManager::CloseMenuThenOpen(int idOpen) {
    RoadUi::PlayClick();
    CloseThenOpen(formMenu.get(), idOpen);
}

void GameManager::OpenShop() { CloseMenuThenOpen(2); }
void GameManager::OpenShopCoin() { CloseMenuThenOpen(3); }
void GameManager::OpenFreeCoin() { CloseMenuThenOpen(4); }
void GameManager::OpenMission() { CloseMenuThenOpen(5); }
void GameManager::OpenBox() { CloseMenuThenOpen(8); }

// While the tutorial stands at kMenuPlay, Play leads to form 6, whose opening asks for the step to
// kMapOpened; with any other step it leads to form 11.
void GameManager::OnClickPlay() {
    // The tutorial's first match skips gun selection.
    CloseMenuThenOpen(TutorialSteps::Current(scene()) != TutorialSteps::kMenuPlay ? 11 : 6);
}

void GameManager::OpenDaily() {
    RoadUi::PlayClick();
    OpenForm(formDaily);
}

void GameManager::OpenSetting() {
    RoadUi::PlayClick();
    OpenForm(formSetting);
}

void GameManager::OpenLuckyWheel() {
    RoadUi::PlayClick();
    FormLuckyWheel* wheel = formLuckyWheel.get();
    if (!wheel) return;
    wheel->Open(); // an overlay: in front of the free-coins form when it opens over it
}

void GameManager::OpenSelectPack() {
    RoadUi::PlayClick();
    const ConfigManager* store = ConfigManager::instance;
    // Without a store the check is skipped and the pack form opens as usual.
    if (store && store->AllPacksBought()) {
        if (PopupInfor* popup = popUpInfor.get()) {
            if (plat::Text* text = popup->txtInfor.get()) text->text = kPacksAllBought;
            popup->Open();
        }
        return;
    }
    OpenForm(formPack);
}

// Takes the same ids as OpenFormById. The pack form, 12, has no case because ClosePack handles it.
void GameManager::BackButton(int id) {
    FormBase* closing = nullptr;
    switch (id) {
    case 2: closing = formShop.get(); break;
    case 3: closing = formShopCoin.get(); break;
    case 4: closing = formFreeCoin.get(); break;
    case 5: closing = formMission.get(); break;
    case 6: closing = formSelectMap.get(); break;
    case 7: closing = formSelectPack.get(); break;
    case 8: closing = formOpenBox.get(); break;
    case 10: closing = formDaily.get(); break;
    case 11: closing = formSelectGun.get(); break;
    default: return; // no back action, not even the click
    }
    RoadUi::PlayClick();
    if (id == 2)
        if (FormTutorial* tutorial = TutorialSteps::Advance(scene(), TutorialSteps::kShopBack, TutorialSteps::kStoredAsDone)) {
            if (plat::GameObject* highlight = tutorial->btBack.get()) highlight->SetActive(false);
            tutorial->Close();
        }
    // An empty form reference is treated as Menu, where CloseThenOpen returns at once, so the
    // press gives a click and no more.
    switch (closing ? closing->back : ScreenBack::Menu) {
    case ScreenBack::Beneath: CloseThenReturnBeneath(closing); break;
    case ScreenBack::CameFrom: CloseThenReturnTo(closing, CameFrom(*closing)); break;
    // The menu; also for a form built outside the screen table.
    default: CloseThenOpen(closing, 1); break;
    }
}

FormBase* GameManager::CameFrom(FormBase& closing) {
    FormBase* from = closing.cameFrom.get();
    // A form recorded as its own origin would close and then reopen itself, so that counts as no
    // origin.
    if (from == &closing) from = nullptr;
    // idBack is a one-time request, cleared as it is used. With idBack 1, a coin store opened over
    // the menu goes back to the costume shop; with idBack 0 the same store goes back to the menu.
    if (FormShopCoin* store = formShopCoin.get(); store == &closing && store->idBack == 1) {
        // Sent by the not-enough popup: back to the screen it was shown over, the costume shop
        // when the store opened over no screen.
        store->idBack = 0;
        if (!from || from == formMenu.get()) from = formShop.get();
    }
    return from ? from : formMenu.get();
}

void GameManager::CloseThenReturnTo(FormBase* closing, FormBase* next) {
    if (!closing) return;
    closing->Close();
    // Passes a Ref and not the pointer, because the next form may be destroyed during the wait;
    // DelayOpen then opens nothing.
    StartCoroutine(DelayOpen(closing->timeMoveOut, next ? next->ref<FormBase>() : plat::Ref<FormBase>()));
}

plat::Routine GameManager::DelayOpen(float t, plat::Ref<FormBase> next) {
    co_await plat::Wait(t);
    if (FormBase* form = next.get()) OpenReplacing(*form);
}

void GameManager::ClosePack() {
    RoadUi::PlayClick();
    FormPack* pack = formPack.get();
    if (!pack) return;
    // Any idShow but 1 brings up the pack picker after the fade; with 1 nothing is scheduled and
    // whatever lies beneath stays in front.
    if (pack->idShow != 1) IEDelayStart(pack->timeMoveOut, 7);
    pack->Close();
}

void GameManager::BackMenuFromInGame() {
    RoadUi::PlayClick();
    if (GameController* controller = GameController::instance) controller->ResetGame();
    if (plat::GameObject* background = bg.get()) background->SetActive(true);
    FormGameOver* gameOver = formGameOver.get();
    // Without a result form there is no fade to wait for, so the delay is 0 and the menu still
    // opens.
    IEDelayStart(gameOver ? gameOver->timeMoveOut : 0, 1);
    if (gameOver) gameOver->Close();
}

void GameManager::BackConstumeFromInGame() {
    RoadUi::PlayClick();
    if (plat::GameObject* background = bg.get()) background->SetActive(true);
    // Advances the tutorial at the click, before the shop opens, so the shop already finds the new
    // step.
    TutorialSteps::Advance(scene(), TutorialSteps::kCostumeInGameOver, TutorialSteps::kCostumeChosen);
    FormGameOver* gameOver = formGameOver.get();
    IEDelayStart(gameOver ? gameOver->timeMoveOut : 0, 2);
    if (GameController* controller = GameController::instance) controller->ResetGame();
    if (gameOver) gameOver->Close();
}
