/*
 * Assembles the scene from component objects and returns plain pointers to the parts a caller
 * works with. Both entry points run the same stages (frame, hubs, screens, match) over one
 * GameScene that the stages fill in turn; the full build then adds the loading cover, the screen
 * hub's references, the service links and the dump sections. Linking works by searching the scene
 * for a component type or an object path, so a link step can find only what earlier steps created.
 * A search here that finds nothing leaves an empty reference or skips that link, and the build
 * goes on.
 */
#include "app/game_scene.hpp"

#include <type_traits>
#include <variant>

#include "app/screen_table.hpp"
#include "core/achievement.hpp"
#include "core/config_manager.hpp"
#include "core/daily_reward.hpp"
#include "core/data_scriptable.hpp"
#include "core/game_constaint.hpp"
#include "core/stored_keys.hpp"
#include "core/list_music.hpp"
#include "core/list_sound.hpp"
#include "core/price_item_shop.hpp"
#include "core/sound_special.hpp"
#include "core/special_mission.hpp"
#include "match/match_content.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/click_path.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"
#include "screens/backup_old_data.hpp"
#include "screens/fix_resolution_canvas.hpp"
#include "screens/grant_handlers.hpp"
#include "screens/form_coundown_return_game.hpp"
#include "screens/form_daily_reward.hpp"
#include "screens/form_download.hpp"
#include "screens/form_free_coin.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_game_play.hpp"
#include "screens/form_lucky_wheel.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_mission.hpp"
#include "shop/popup_show_special.hpp"
#include "screens/form_pause.hpp"
#include "screens/form_rate.hpp"
#include "screens/form_save_me.hpp"
#include "screens/form_select_map.hpp"
#include "screens/form_setting.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/game_manager.hpp"
#include "screens/goals_state.hpp"
#include "screens/popup_gift.hpp"
#include "screens/popup_infor.hpp"
#include "screens/popup_more_gift_day.hpp"
#include "screens/screen_content.hpp"
#include "screens/screen_lookup.hpp"
#include "screens/tutorial_steps.hpp"
#include "platform/services/local_ad_network.hpp"
#include "services/cc_ad.hpp"
#include "services/cc_interface.hpp"
#include "services/cc_sale.hpp"
#include "services/cloud_analytics.hpp"
#include "services/cc_push.hpp"
#include "services/game_services.hpp"
#include "services/screenshot_share.hpp"
#include "shop/box_state.hpp"
#include "shop/form_pack_state.hpp"
#include "shop/form_open_box.hpp"
#include "shop/form_pack.hpp"
#include "shop/form_select_gun.hpp"
#include "shop/form_select_pack.hpp"
#include "shop/form_shop.hpp"
#include "shop/form_shop_coin.hpp"
#include "shop/popup_gift_pack.hpp"
#include "shop/popup_not_enough.hpp"
#include "shop/shop_links.hpp"
#include "shop/shop_state.hpp"

namespace app {

namespace {

using plat::ui::RectSpec;

// The component belongs to the new scene object; callers such as BuildHubs keep its address, which
// is good only while that object exists.
template <class T> T& Make(plat::Scene& scene, const std::string& name, plat::GameObject* parent = nullptr) {
    return scene.CreateObject(name, parent).AddComponent<T>();
}

// The word `template` is required because the type of `component` depends on T; without it the `<`
// would be read as less-than.
template <class T> plat::Ref<T> Handle(T& component) { return component.template ref<T>(); }

// Needs the screens to be built already. It appends without clearing, so a second call on one
// scene would list each label twice. Names are matched whole: "CoinLabel2" is passed over.
void CollectLabels(plat::Scene& scene, GameManager& hub) {
    for (plat::Text* text : scene.findAll<plat::Text>()) {
        const std::string& name = text->gameObject().name();
        if (name == "CoinLabel") hub.CoinText.push_back(Handle(*text));
        else if (name == "GemLabel") hub.lstGemText.push_back(Handle(*text));
    }
}

// Returns the cover image's object, not the canvas. The label is a child of that image, so the hub
// handles picture and text as one object.
plat::GameObject& BuildLoadingCover(plat::Scene& scene) {
    // A canvas of its own, with its own order value, keeps the cover out of the sibling order of
    // the screens on the main canvas.
    plat::GameObject& canvas = plat::ui::MakeCanvas(scene, "CanvasLoading", ScreenContent::kLoadingCanvasOrder);
    canvas.AddComponent<FixResolutionCanvas>();
    plat::Image& cover = plat::ui::MakeImage(scene, &canvas, "hudLoadingTry", RectSpec::Stretch(), "", ScreenContent::kLoadingCover);
    plat::Text& label = plat::ui::MakeText(scene, &cover.gameObject(), "txtLoading", RectSpec::Centered(0, -40, 600, 80),
                                           std::string(ScreenContent::kLoadingText), 44);
    label.bold = true;
    return cover.gameObject(); // shown from the start; the hub hides it 4 s in
}

// A type that is not in the scene gives an empty reference, which is why WireHub tests get()
// before it reaches into a form.
template <class T> plat::Ref<T> Find(plat::Scene& scene) {
    T* found = scene.find<T>();
    return found ? Handle(*found) : plat::Ref<T>();
}

// Looks each target up once and does not look again, so it has to run after the screens and the
// sound banks exist. Anything added to the scene later stays unknown to the hub.
void WireHub(plat::Scene& scene, GameManager& hub) {
    hub.formMenu = Find<FormMenu>(scene);
    hub.formShop = Find<FormShop>(scene);
    hub.formShopCoin = Find<FormShopCoin>(scene);
    hub.formFreeCoin = Find<FormFreeCoin>(scene);
    hub.formMission = Find<FormMission>(scene);
    // The popup is found first because its reference is then copied into each special-mission row;
    // rows that resolve to null are skipped.
    if (FormMission* missions = hub.formMission.get()) {
        missions->popupShowSpecial = Find<PopupShowSpecial>(scene);
        for (const auto& row : missions->itemsSpecial)
            if (ItemSpecialMission* r = row.get()) r->popupShowSpecial = missions->popupShowSpecial;
    }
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
    hub.popUpGift = Find<PopupGift>(scene); // the first one; the coin store has its own
    hub.popupNotEnough = Find<PopupNotEnough>(scene);
    hub.popupGiftPack = Find<PopupGiftPack>(scene);
    hub.popUpInfor = Find<PopupInfor>(scene);
    // popUpInfor is copied here, so it must already be set. Moved above that assignment, this
    // block would hand the daily form whatever the hub held before.
    if (FormDailyReward* daily = hub.formDaily.get()) {
        daily->popupInfor = hub.popUpInfor;
        daily->popupMoreGift = Find<PopupMoreGiftDay>(scene);
    }
    // The sources are taken from the bank objects that BuildMatch has created by now. When a bank
    // is not found, the hub's source keeps its earlier value.
    if (ListMusic* music = scene.find<ListMusic>()) hub.audioMusic = music->audio;
    if (ListSound* sound = scene.find<ListSound>()) hub.audioSound = sound->audio;
    if (SoundSpecial* special = scene.find<SoundSpecial>()) hub.audioSoundSpecial = special->theaudio;
    // Each make_shared constructs a new object from the authored table, and that object lives as
    // long as some shared pointer to it does.
    hub.dataItem = std::make_shared<DataScriptable>(DataScriptable::Authored());
    hub.priceItem = std::make_shared<PriceItemShop>(PriceItemShop::Authored());
    // Normal enemies, thieves, and a second batch of normal enemies for the first match.
    hub.lstObjEnemy = {MatchContent::EnemyTemplate(), MatchContent::ThiefTemplate(), MatchContent::EnemyTemplate()};
    CollectLabels(scene, hub);
}

// The rate and download prompts: open or not, and what is stored for them.
plat::Json PromptsState(const plat::Scene& scene) {
    // A form that is not in the scene reports as closed, because the null test comes first. The
    // stored flags count as set at exactly 1; a key that was never stored reads as the default 0,
    // so false.
    const FormRate* rate = Screens::Find<FormRate>(scene);
    const FormDownload* download = Screens::Find<FormDownload>(scene);
    return plat::Json{{"rateOpen", rate && rate->isOpened},
                      {"rated", plat::PlayerPrefs::GetInt(GameConstaint::KeyDataGame::key_Rated, 0) == 1},
                      {"downloadOpen", download && download->isOpened},
                      {"downloadUsed", plat::PlayerPrefs::GetInt(StoredKeys::Push, 0) == 1}};
}

// The generic lambda is instantiated for each alternative of the variant, so the value reaches
// Json with its own type and a number is not turned into text. A new alternative needs no change
// here if Json can be built from it.
plat::Json ToJson(const plat::PreferenceStore::StoredValue& value) {
    return std::visit([](const auto& v) { return plat::Json(v); }, value);
}


// The outside services' scene objects: the leaderboard's sign-in button, rank text and settings
// panel, and the result screen's SHARE button, which also shares a screenshot.
void WireServices(plat::Scene& scene) {
    // Each link is made only when both of its ends exist. Call it once per scene: a second call
    // would add a second listener, and one click would then share twice.
    GameServices* leaderboard = scene.find<GameServices>();
    if (const FormGameOver* over = scene.find<FormGameOver>(); leaderboard && over) {
        leaderboard->worldRank = over->txtRank;
        // The path has to match the names given by the screen's builder; after a rename on one
        // side only, the button is simply not linked.
        if (plat::GameObject* signIn = scene.FindPath("Canvas/FormGameOver/obj_Data/btnSignIn")) leaderboard->SignInBtn = signIn->ref();
    }
    if (FormSetting* setting = scene.find<FormSetting>(); leaderboard && setting) leaderboard->settingPanel = setting->gameObject().ref();
    Test* share = scene.find<Test>();
    plat::GameObject* shareButton = scene.FindPath("Canvas/FormGameOver/obj_Data/btnShare");
    plat::Button* button = shareButton ? shareButton->GetComponent<plat::Button>() : nullptr;
    if (share && button) {
        // The listener keeps a handle, not the raw pointer, and resolves it at each click; if that
        // gives null, the click shares nothing.
        plat::Ref<Test> target = Handle(*share);
        button->onClick.AddListener([target] {
            if (Test* t = target.get()) t->ShareScreenshotWithText();
        });
    }
}

// The camera the playfield is seen through and the canvas every screen lies on.
void BuildFrame(plat::Scene& scene, GameScene& out) {
    // The camera comes before the canvas because the canvas's FixResolutionCanvas is given a
    // reference to it.
    plat::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().localPosition = {0, 0, -10};
    out.camera = &cameraObject.AddComponent<plat::Camera>();
    out.camera->orthographicSize = MatchContent::kCameraSize;
    plat::GameObject& canvas = plat::ui::MakeCanvas(scene, "Canvas");
    canvas.AddComponent<FixResolutionCanvas>().MainCam = out.camera->ref<plat::Camera>();
    out.canvas = &canvas;
}

// Copies pointers only. GameScene owns none of these components, so it must not be used after the
// scene has dropped them.
void TakeHubs(const SceneHubs& hubs, GameScene& out) {
    out.services = hubs.services;
    out.ads = hubs.ads;
    out.adNetwork = hubs.adNetwork;
    out.hub = hubs.hub;
    out.store = hubs.store;
}

// The banks and the match, on what the scene holds.
void BuildMatch(plat::Scene& scene, GameScene& out) {
    // The banks are built even when there is no HUD. In that case `out.match` keeps its defaults
    // and `out.controller` stays null, so a caller has to test the controller before using it.
    ListSound& sounds = BuildSoundBanks(scene);
    FormGamePlay* hud = scene.find<FormGamePlay>();
    if (!hud) {
        plat::Log::Error("game scene: no HUD; the match is not built");
        return;
    }
    // Camera, canvas and HUD are dereferenced, so BuildFrame and the HUD test must come first. The
    // map screen goes in as a pointer and may be null, as in a partial scene that leaves it out.
    out.match = BuildMatchScene(scene, {*out.camera, *out.canvas, *hud, sounds, out.hub, out.store, scene.find<FormSelectMap>()});
    out.controller = out.match.controller;
}

} // namespace

// Runs before the screens and the match, which rely on these hubs. The order inside matters where
// one component is handed to another: the ad network exists before CC_Ad is pointed at it.
SceneHubs BuildHubs(plat::Scene& scene) {
    SceneHubs out;
    out.services = &Make<CC_Interface>(scene, "CC_Interface");
    out.adNetwork = &Make<plat::LocalAdNetwork>(scene, "AdNetwork");
    out.ads = &Make<CC_Ad>(scene, "CC_Ad");
    out.ads->network = out.adNetwork->Handle();
    // The ad settings are read once, here, so ConfigureServices must have stored them on the scene
    // beforehand. Without that extension both components keep their defaults.
    if (const auto* configured = scene.FindExtension<plat::SceneAdSettings>()) {
        out.adNetwork->settings = configured->settings;
        out.ads->appKey_android = configured->settings.appKey;
    }
    Make<GameServices>(scene, "GameServices");
    Make<CC_Sale>(scene, "CC_Sale");
    Make<Cloud_Analytics>(scene, "Cloud_Analytics");
    Make<CC_Push>(scene, "CC_Push");
    Make<Test>(scene, "Test");
    out.hub = &Make<GameManager>(scene, "GameManager");
    out.store = &Make<ConfigManager>(scene, "ConfigManager");
    plat::GameObject& data = scene.CreateObject("Data");
    AchievementData& achievements = Make<AchievementData>(scene, "AchievementData", &data);
    Make<DailyrewardData>(scene, "DailyrewardData", &data);
    Make<SpecialMissionData>(scene, "SpecialMissionData", &data);
    // Takes the store and the hub together, so both must have been made by this point.
    RegisterGrantHandlers(*out.store, *out.hub);
    out.store->achieData = Handle(achievements);
    return out;
}

// The result points into `scene`, and its dump closures hold the scene's address, so the scene has
// to outlive the returned value and stay in place.
GameScene BuildGameScene(plat::Scene& scene) {
    GameScene out;
    BuildFrame(scene, out);
    TakeHubs(BuildHubs(scene), out);
    BuildScreens(scene, *out.canvas);

    plat::GameObject& cover = BuildLoadingCover(scene);
    out.loadingCover = &cover;
    out.hub->hudLoadingTry = cover.ref();

    BuildMatch(scene, out);
    // Follows BuildMatch because the hub's sound sources are looked up here.
    WireHub(scene, *out.hub);
    LinkShopScreens(scene);
    WireServices(scene);

    // The closures copy this pointer, so they hold nothing that ends with this function.
    plat::Scene* where = &scene;
    out.dumpSections = {
        {"forms", [where] { return plat::Json(OpenForms(*where)); }},
        {"popups", [where] { return plat::Json(OpenPopups(*where)); }},
        {"buttons", [where] { return plat::Json(plat::ClickableButtonPaths(*where)); }},
        {"store", [] { return StoreSnapshot(); }},
        {"shop", [where] { return ShopState(*where); }},
        {"tutorial", [where] { return plat::Json(TutorialSteps::Current(*where)); }},
        {"prompts", [where] { return PromptsState(*where); }},
        {"boxes", [where] { return BoxState(*where); }},
        {"goals", [where] { return GoalsState(*where); }},
        {"packs", [where] { return PackState(*where); }},
    };
    return out;
}

// The list must include the screen that carries FormGamePlay; otherwise BuildMatch logs an error
// and the controller stays null. No service links are made here, and dumpSections stays empty.
GameScene BuildMatchOnlyScene(plat::Scene& scene, std::span<const std::string_view> screens) {
    GameScene out;
    BuildFrame(scene, out);
    TakeHubs(BuildHubs(scene), out);
    BuildScreens(scene, *out.canvas, screens);
    BuildMatch(scene, out);
    LinkShopScreens(scene);
    return out;
}

plat::Json StoreSnapshot() {
    // Starts as an object so that an empty store is reported as an empty object and not as null.
    plat::Json out = plat::Json::object();
    for (const auto& [key, value] : plat::PlayerPrefs::Current().Snapshot()) out[key] = ToJson(value);
    return out;
}

} // namespace app
