/*
 * Assembles the game's scene in code and provides listings of its live state for dumps.
 * BuildGameScene creates the camera and canvas, then the hubs and data tables, the forms and
 * popups in drawing order, the loading cover on a canvas of its own, and the match. Only then are
 * the parts connected, because WireHub and ApplyTimings look components up in the finished scene.
 * The listings at the end read open flags and stored values afresh on each call, and the dump
 * sections reach them through a pointer to the scene.
 */
#include "screens/game_scene.hpp"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "core/achievement.hpp"
#include "core/config_manager.hpp"
#include "core/daily_reward.hpp"
#include "core/data_scriptable.hpp"
#include "core/list_music.hpp"
#include "core/list_sound.hpp"
#include "core/price_item_shop.hpp"
#include "core/sound_special.hpp"
#include "core/special_mission.hpp"
#include "match/match_content.hpp"
#include "match/match_scene.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/click_path.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"
#include "screens/backup_old_data.hpp"
#include "screens/fix_resolution_canvas.hpp"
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
#include "screens/game_manager.hpp"
#include "screens/popup_gift.hpp"
#include "screens/popup_infor.hpp"
#include "screens/popup_more_gift_day.hpp"
#include "screens/screen_content.hpp"
#include "services/cc_interface.hpp"
#include "services/game_services.hpp"
#include "shop/form_open_box.hpp"
#include "shop/form_pack.hpp"
#include "shop/form_select_gun.hpp"
#include "shop/form_select_pack.hpp"
#include "shop/form_shop.hpp"
#include "shop/form_shop_coin.hpp"
#include "shop/popup_buy_all.hpp"
#include "shop/popup_buy_costume.hpp"
#include "shop/popup_buy_success.hpp"
#include "shop/popup_gift_box.hpp"
#include "shop/popup_gift_pack.hpp"
#include "shop/popup_not_enough.hpp"
#include "shop/popup_show_notify.hpp"
#include "shop/popup_show_special.hpp"
#include "shop/shop_links.hpp"
#include "shop/shop_state.hpp"

namespace {

using plat::ui::RectSpec;

// The object is created through the scene, so callers get a reference to work with and nothing to
// delete.
template <class T> T& Make(plat::Scene& scene, const std::string& name, plat::GameObject* parent = nullptr) {
    return scene.CreateObject(name, parent).AddComponent<T>();
}

// The template keyword is required because ref is a member template of a dependent type; without
// it the compiler would read the angle bracket as less-than.
template <class T> plat::Ref<T> Handle(T& component) { return component.template ref<T>(); }

// Builds a screen of the hub under the canvas, in drawing order.
template <class T> T& Screen(plat::Scene& scene, plat::GameObject& canvas) { return T::Build(scene, &canvas); }

// The forms' fade-out times and slides from the content table (by the form's object name).
void ApplyTimings(plat::Scene& scene) {
    // The hub waits timeMoveOut between closing one form and opening the next, so this value sets
    // the pace of navigation. It replaces whatever the form's Build set, and renaming a form's
    // object changes which entry it gets.
    for (FormBase* form : scene.findAll<FormBase>())
        form->timeMoveOut = ScreenContent::TimingOf(form->gameObject().name()).timeMoveOut;
}

// Matches object names exactly: a balance label named otherwise is not refreshed by SetCoinAllText
// or SetGemAllText. Entries are appended without clearing, so running this twice would list each
// label twice.
void CollectLabels(plat::Scene& scene, GameManager& hub) {
    for (plat::Text* text : scene.findAll<plat::Text>()) {
        const std::string& name = text->gameObject().name();
        if (name == "CoinLabel") hub.CoinText.push_back(Handle(*text));
        else if (name == "GemLabel") hub.lstGemText.push_back(Handle(*text));
    }
}

// A separate canvas with its own order keeps the cover independent of the sibling order among the
// forms. The returned object is the image, not the canvas; the text is its child, so hiding the
// image hides both.
plat::GameObject& BuildLoadingCover(plat::Scene& scene) {
    plat::GameObject& canvas = plat::ui::MakeCanvas(scene, "CanvasLoading", ScreenContent::kLoadingCanvasOrder);
    canvas.AddComponent<FixResolutionCanvas>();
    plat::Image& cover = plat::ui::MakeImage(scene, &canvas, "hudLoadingTry", RectSpec::Stretch(), "", ScreenContent::kLoadingCover);
    plat::Text& label = plat::ui::MakeText(scene, &cover.gameObject(), "txtLoading", RectSpec::Centered(0, -40, 600, 80),
                                           std::string(ScreenContent::kLoadingText), 44);
    label.bold = true;
    return cover.gameObject(); // shown from the start; the hub hides it 4 s in
}

// Looks up by type, which is clear only while the scene holds a single component of that type. An
// absent one gives an empty reference, which the hub's null checks then skip.
template <class T> plat::Ref<T> Find(plat::Scene& scene) {
    T* found = scene.find<T>();
    return found ? Handle(*found) : plat::Ref<T>();
}

// Must run once all screens exist, since a form built later would leave its reference empty. The
// field popUpGift is not set here because two objects of that type exist; BuildGameScene assigns
// it directly.
void WireHub(plat::Scene& scene, GameManager& hub) {
    hub.formMenu = Find<FormMenu>(scene);
    hub.formShop = Find<FormShop>(scene);
    hub.formShopCoin = Find<FormShopCoin>(scene);
    hub.formFreeCoin = Find<FormFreeCoin>(scene);
    hub.formMission = Find<FormMission>(scene);
    hub.formSelectMap = Find<FormSelectMap>(scene);
    hub.formGamePlay = Find<FormGamePlay>(scene);
    hub.formSelectPack = Find<FormSelectPack>(scene);
    hub.formPack = Find<FormPack>(scene);
    hub.formOpenBox = Find<FormOpenBox>(scene);
    hub.formSetting = Find<FormSetting>(scene);
    hub.formDaily = Find<FormDailyReward>(scene);
    hub.formLuckyWheel = Find<FormLuckyWheel>(scene);
    hub.formGameOver = Find<FormGameOver>(scene);
    hub.formPause = Find<FormPause>(scene);
    hub.formRate = Find<FormRate>(scene);
    hub.formSaveMe = Find<FormSaveMe>(scene);
    hub.formDownload = Find<FormDownload>(scene);
    hub.formCountdown = Find<FormCoundownReturnGame>(scene);
    hub.formTutorial = Find<FormTutorial>(scene);
    hub.formSelectGun = Find<FormSelectGun>(scene);
    hub.formBackupData = Find<BackupOldData>(scene);
    hub.popupNotEnough = Find<PopupNotEnough>(scene);
    hub.popupGiftPack = Find<PopupGiftPack>(scene);
    hub.popUpInfor = Find<PopupInfor>(scene);
    // If the scene has no such component the hub's audio reference stays empty, and its volume
    // steps are skipped.
    if (ListMusic* music = scene.find<ListMusic>()) hub.audioMusic = music->audio;
    if (ListSound* sound = scene.find<ListSound>()) hub.audioSound = sound->audio;
    if (SoundSpecial* special = scene.find<SoundSpecial>()) hub.audioSoundSpecial = special->theaudio;
    // Both tables start from authored content; GameManager::OpenGame later calls GetData and
    // GetPriceGun on these same objects.
    hub.dataItem = std::make_shared<DataScriptable>(DataScriptable::Authored());
    hub.priceItem = std::make_shared<PriceItemShop>(PriceItemShop::Authored());
    // Normal enemies, thieves, and a second batch of normal enemies for the first match.
    hub.lstObjEnemy = {MatchContent::EnemyTemplate(), MatchContent::ThiefTemplate(), MatchContent::EnemyTemplate()};
    CollectLabels(scene, hub);
}

// The generic lambda is compiled for each type the stored value can hold, so a new alternative
// must be convertible to Json or this stops compiling.
plat::Json ToJson(const plat::PreferenceStore::StoredValue& value) {
    return std::visit([](const auto& v) { return plat::Json(v); }, value);
}

} // namespace

// The result carries plain pointers to objects living in the scene, so it must not be used after
// the scene is gone. The order of the steps matters twice: creation order on the canvas decides
// what is drawn on top, and the linking steps need everything built.
GameScene BuildGameScene(plat::Scene& scene, const GameSceneOptions& /*options*/) {
    GameScene out;

    plat::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().localPosition = {0, 0, -10};
    out.camera = &cameraObject.AddComponent<plat::Camera>();
    out.camera->orthographicSize = MatchContent::kCameraSize;
    plat::GameObject& canvas = plat::ui::MakeCanvas(scene, "Canvas");
    // The camera is made before the canvas because this component takes a handle to it.
    canvas.AddComponent<FixResolutionCanvas>().MainCam = out.camera->ref<plat::Camera>();
    out.canvas = &canvas;

    // Hubs, the game-state store and the goal tables.
    out.services = &Make<CC_Interface>(scene, "CC_Interface");
    Make<GameServices>(scene, "GameServices");
    out.hub = &Make<GameManager>(scene, "GameManager");
    out.store = &Make<ConfigManager>(scene, "ConfigManager");
    plat::GameObject& data = scene.CreateObject("Data");
    // Kept in a variable, unlike the two tables after it, because the store is given a handle to
    // it below.
    AchievementData& achievements = Make<AchievementData>(scene, "AchievementData", &data);
    Make<DailyrewardData>(scene, "DailyrewardData", &data);
    Make<SpecialMissionData>(scene, "SpecialMissionData", &data);
    // Set by hand once both ends exist; the store is created after the hub, and the hub reaches
    // the store through ConfigManager::instance instead.
    out.store->gameManager = Handle(*out.hub);
    out.store->achieData = Handle(achievements);

    // Every form, in drawing order (later ones are drawn over earlier ones). The lucky wheel sits
    // below the free-coins form and moves to the hub's sibling index in front of it when it opens
    // while that form is up. The pack form and the pack picker, which its close opens, lie over
    // the result screen, where the pack offer opens.
    Screen<FormGamePlay>(scene, canvas);
    Screen<FormPause>(scene, canvas);
    Screen<FormSaveMe>(scene, canvas);
    Screen<FormCoundownReturnGame>(scene, canvas);
    Screen<FormMenu>(scene, canvas);
    Screen<FormLuckyWheel>(scene, canvas);
    Screen<FormDailyReward>(scene, canvas);
    Screen<FormSetting>(scene, canvas);
    Screen<FormFreeCoin>(scene, canvas);
    Screen<FormMission>(scene, canvas);
    Screen<FormSelectMap>(scene, canvas);
    Screen<FormSelectGun>(scene, canvas);
    Screen<FormShop>(scene, canvas);
    Screen<FormShopCoin>(scene, canvas);
    Screen<FormOpenBox>(scene, canvas);
    // These two purchase popups are placed among the forms: above the shop, coin store and box
    // screens, yet below the result screen and everything after it.
    Screen<PopupBuyCostume>(scene, canvas);
    Screen<PopupBuyAll>(scene, canvas);
    Screen<FormGameOver>(scene, canvas);
    Screen<FormPack>(scene, canvas);
    Screen<FormSelectPack>(scene, canvas);
    Screen<FormRate>(scene, canvas);
    Screen<FormDownload>(scene, canvas);
    Screen<BackupOldData>(scene, canvas);
    // Built last of the forms, so its highlights, such as btBack, are drawn over whichever form
    // they point at.
    Screen<FormTutorial>(scene, canvas);

    // Popups over every form.
    Screen<PopupMoreGiftDay>(scene, canvas);
    Screen<PopupShowSpecial>(scene, canvas);
    Screen<PopupGiftBox>(scene, canvas);
    Screen<PopupGiftPack>(scene, canvas);
    Screen<PopupShowNotify>(scene, canvas);
    Screen<PopupBuySuccess>(scene, canvas);
    Screen<PopupNotEnough>(scene, canvas);
    // Two PopupGift objects are built, and a lookup by type could not tell them apart. Each owner
    // therefore receives its handle straight from Build, and the second gets an object name of its
    // own.
    out.hub->popUpGift = Handle(PopupGift::Build(scene, &canvas));
    // Works only below the line that builds the coin store; earlier the lookup would find nothing
    // and the second popup would not be made.
    if (FormShopCoin* store = scene.find<FormShopCoin>())
        store->popupGift = Handle(PopupGift::Build(scene, &canvas, "PopupGiftShopCoin"));
    // The result is dropped because WireHub finds this popup by type. Being built after the other
    // popups, it is drawn over them.
    PopupInfor::Build(scene, &canvas);

    plat::GameObject& cover = BuildLoadingCover(scene);
    out.loadingCover = &cover;
    // Handed over here because GameManager::LoadingRoutine hides the cover through this reference;
    // left empty, the cover would stay up.
    out.hub->hudLoadingTry = cover.ref();

    // The playfield, the match controller and the HUD's match blocks (the screens above are used).
    MatchScene match = BuildMatchScene(scene, {out.camera, &canvas});
    out.controller = match.controller;

    // Anything created below this point would miss the hub's references, the label lists and the
    // fade-out times.
    WireHub(scene, *out.hub);
    LinkShopScreens(scene);
    ApplyTimings(scene);

    // The section lambdas outlive this call, so they hold a copy of this pointer rather than
    // anything local, and the scene has to outlive them. Each runs when its section is requested
    // and so reports the state of that moment. The store section captures nothing, since it reads
    // the current preference store.
    plat::Scene* where = &scene;
    out.dumpSections = {
        {"forms", [where] { return plat::Json(OpenForms(*where)); }},
        {"popups", [where] { return plat::Json(OpenPopups(*where)); }},
        {"buttons", [where] { return plat::Json(plat::ClickableButtonPaths(*where)); }},
        {"store", [] { return StoreSnapshot(); }},
        {"shop", [where] { return ShopState(*where); }},
    };
    return out;
}

std::vector<std::string> OpenForms(const plat::Scene& scene) { return OpenForms(scene.findAll<FormBase>()); }

// Closed forms are dropped first, then the rest are sorted by open number, lowest first: numbers
// 5, 2 and 9 come out as 2, 5, 9. The stable sort keeps forms with equal numbers in their incoming
// order, so the same input gives the same listing.
std::vector<std::string> OpenForms(const std::vector<FormBase*>& forms) {
    std::vector<FormBase*> open;
    for (FormBase* form : forms)
        if (form->isOpened) open.push_back(form);
    std::stable_sort(open.begin(), open.end(),
                     [](const FormBase* a, const FormBase* b) { return a->openNumber() < b->openNumber(); });
    std::vector<std::string> names;
    for (const FormBase* form : open) names.push_back(form->gameObject().name());
    return names;
}

// Names come in the order the scene returns the popups, not in order of opening, so unlike with
// OpenForms the last name does not tell which one was opened last.
std::vector<std::string> OpenPopups(const plat::Scene& scene) {
    std::vector<std::string> names;
    for (PopupBase* popup : scene.findAll<PopupBase>())
        if (popup->isOpened) names.push_back(popup->gameObject().name());
    return names;
}

// Starts from an explicit object, so an empty store gives an empty object instead of null. Each
// value keeps its stored type, so a number is not turned into text.
plat::Json StoreSnapshot() {
    plat::Json out = plat::Json::object();
    for (const auto& [key, value] : plat::PlayerPrefs::Current().Snapshot()) out[key] = ToJson(value);
    return out;
}
