#include "match/match_scene.hpp"

#include <string>

#include "core/achievement.hpp"
#include "core/config_manager.hpp"
#include "core/list_music.hpp"
#include "core/list_sound.hpp"
#include "core/random_by_weight.hpp"
#include "core/sound_special.hpp"
#include "match/camera_shake.hpp"
#include "match/dorlak_controller.hpp"
#include "match/enemy_spawner.hpp"
#include "match/game_controller.hpp"
#include "match/match_content.hpp"
#include "match/screen_ratio.hpp"
#include "match/target_buttons.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"
#include "screens/form_download.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_game_play.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_pause.hpp"
#include "screens/form_rate.hpp"
#include "screens/form_save_me.hpp"
#include "screens/form_select_map.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/game_manager.hpp"
#include "services/cc_interface.hpp"
#include "shop/form_select_gun.hpp"
#include "shop/form_shop.hpp"
#include "shop/popup_buy_all.hpp"
#include "shop/popup_buy_success.hpp"
#include "shop/popup_show_notify.hpp"
#include "shop/shop_links.hpp"
#include "shop/popup_buy_costume.hpp"

namespace {

using plat::ui::RectSpec;

template <class T> T& FindOrMake(plat::Scene& scene, const std::string& name) {
    if (T* found = scene.find<T>()) return *found;
    return scene.CreateObject(name).AddComponent<T>();
}

template <class T> T& FindOrBuild(plat::Scene& scene, plat::GameObject* canvas) {
    if (T* found = scene.find<T>()) return *found;
    return T::Build(scene, canvas);
}

plat::AudioSource& MakeSource(plat::Scene& scene, const std::string& name, plat::GameObject* parent, bool loop = false) {
    auto& source = scene.CreateObject(name, parent).AddComponent<plat::AudioSource>();
    source.loop = loop;
    return source;
}

void BuildSoundBanks(plat::Scene& scene) {
    if (!scene.find<ListSound>()) {
        plat::GameObject& o = scene.CreateObject("ListSound");
        auto& source = o.AddComponent<plat::AudioSource>();
        auto& bank = o.AddComponent<ListSound>();
        bank.audio = source.ref<plat::AudioSource>();
        MatchContent::FillSoundBank(bank);
    }
    if (!scene.find<ListMusic>()) {
        plat::GameObject& o = scene.CreateObject("ListMusic");
        auto& source = o.AddComponent<plat::AudioSource>();
        source.loop = true;
        o.AddComponent<ListMusic>().audio = source.ref<plat::AudioSource>();
    }
    if (!scene.find<SoundSpecial>()) {
        plat::GameObject& o = scene.CreateObject("SoundSpecial");
        auto& source = o.AddComponent<plat::AudioSource>();
        auto& bank = o.AddComponent<SoundSpecial>();
        bank.theaudio = source.ref<plat::AudioSource>();
        MatchContent::FillSpecialBank(bank);
    }
}

plat::SpriteRenderer& MakeBackground(plat::Scene& scene, const std::string& name, const std::string& sprite, int order) {
    plat::GameObject& o = scene.CreateObject(name);
    auto& renderer = o.AddComponent<plat::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingOrder = order;
    return renderer;
}

// The in-match HUD's blocks (a stand-in HUD gets them all; a real one keeps its own).
void FillHud(plat::Scene& scene, FormGamePlay& hud, GameController& controller) {
    plat::GameObject* panel = &hud.gameObject();
    if (!hud.obj_Intro) {
        plat::GameObject& intro = plat::ui::MakeRect(scene, panel, "obj_Intro", RectSpec::Stretch());
        plat::Text& tap = plat::ui::MakeText(scene, &intro, "txtTapToStart", RectSpec::Centered(0, 230, 700, 60),
                                             "Shoot the enemy to start!", 36);
        tap.gameObject().SetActive(false);
        hud.obj_Intro = intro.ref();
    }
    if (!hud.obj_Start) {
        plat::GameObject& start = plat::ui::MakeRect(scene, panel, "obj_Start", RectSpec::Stretch());
        start.SetActive(false);
        hud.obj_Start = start.ref();
    }
    if (!hud.txtTitle)
        hud.txtTitle = plat::ui::MakeText(scene, panel, "txtTitle", {{0, -90}, {500, 40}, {0.5f, 1}, {0.5f, 1}}, "ENDLESS", 26)
                           .ref<plat::Text>();
    if (!hud.txt_Score)
        hud.txt_Score = plat::ui::MakeText(scene, panel, "txt_Score", {{0, -130}, {300, 60}, {0.5f, 1}, {0.5f, 1}}, "0", 48)
                            .ref<plat::Text>();
    if (hud.lst_ImgMiss.empty())
        for (int i = 0; i < 3; ++i) {
            plat::Image& mark = plat::ui::MakeImage(scene, panel, "imgMiss" + std::to_string(i),
                                                    {{40.f + 56.f * static_cast<float>(i), -40}, {44, 44}, {0, 1}, {0, 1}},
                                                    "miss_mark");
            mark.raycastTarget = false;
            hud.lst_ImgMiss.push_back(mark.ref<plat::Image>());
        }
    controller.obj_Intro = hud.obj_Intro;
    controller.obj_Started = hud.obj_Start;
    controller.txt_Score = hud.txt_Score;
    controller.lst_ImgHealth = hud.lst_ImgMiss;
}

} // namespace

MatchScene BuildMatchScene(plat::Scene& scene, const MatchSceneOptions& options) {
    MatchScene out;

    // What the match reaches beyond itself.
    FindOrMake<CC_Interface>(scene, "CC_Interface");
    GameManager& hub = FindOrMake<GameManager>(scene, "GameManager");
    ConfigManager& store = FindOrMake<ConfigManager>(scene, "ConfigManager");
    FindOrMake<AchievementData>(scene, "AchievementData");
    BuildSoundBanks(scene);

    // Camera and screen-ratio fitting.
    plat::Camera* camera = options.camera;
    if (!camera) {
        plat::GameObject& o = scene.CreateObject("Main Camera");
        o.tag = "MainCamera";
        o.transform().localPosition = {0, 0, -10};
        camera = &o.AddComponent<plat::Camera>();
        camera->orthographicSize = MatchContent::kCameraSize;
    }
    out.camera = camera;
    scene.CreateObject("SetAspectRatio").AddComponent<SetAspectRatio>().cam = camera->ref<plat::Camera>();
    plat::GameObject* canvas = options.canvas ? options.canvas : &plat::ui::MakeCanvas(scene, "Canvas");
    out.canvas = canvas;

    // Playfield.
    plat::SpriteRenderer& bgMap = MakeBackground(scene, "bgMap", "BG/bg1", -100);
    if (!hub.bg) hub.bg = MakeBackground(scene, "bgMenu", "bg_menu", -90).gameObject().ref();
    auto& shake = camera->gameObject().GetComponent<CameraShake>() ? *camera->gameObject().GetComponent<CameraShake>()
                                                                     : camera->gameObject().AddComponent<CameraShake>();
    shake.lstSprSize.push_back(bgMap.ref<plat::SpriteRenderer>());
    if (auto* menuBg = hub.bg ? hub.bg->GetComponent<plat::SpriteRenderer>() : nullptr)
        shake.lstSprSize.push_back(menuBg->ref<plat::SpriteRenderer>());

    plat::GameObject& playfield = scene.CreateObject("Playfield");
    plat::GameObject& spawnerRoot = scene.CreateObject("Spawners", &playfield);
    plat::GameObject& enemies = scene.CreateObject("ContainerEnemy", &playfield);
    plat::GameObject& paint = scene.CreateObject("ParentPaint", &playfield);

    plat::GameObject& player = scene.CreateObject("Player", &playfield);
    player.transform().localPosition = MatchContent::kPlayerPosition;
    player.transform().localScale = {MatchContent::kPlayerScale, MatchContent::kPlayerScale, 1};
    auto& figure = player.AddComponent<plat::SkeletonAnimation>(DorlakController::kFigureName);
    figure.sortingOrder = 12;
    auto& rig = player.AddComponent<DorlakController>();
    player.SetActive(false); // shown at each intro

    // The controller.
    plat::GameObject& controllerObject = scene.CreateObject("GameController");
    GameController& controller = controllerObject.AddComponent<GameController>();
    out.controller = &controller;
    controller.rdScripts = controllerObject.AddComponent<RandomByWeight>().ref<RandomByWeight>();
    controller.timeStartIntro = MatchContent::kTimeStartIntro;
    controller.lstNameSlotGunEnemy = MatchContent::EnemyGunAttachments();
    controller.effExport = MatchContent::EffExportTemplate();
    controller.skeletonChar = figure.ref<plat::SkeletonAnimation>();
    controller.dorlakController = rig.ref<DorlakController>();
    for (int points = 1; points <= 4; ++points) controller.lsttxtScore.push_back(MatchContent::PointTextTemplate(points));
    controller.objPaint = MatchContent::PaintSplashTemplate();
    controller.objGetCoins = MatchContent::CoinTextTemplate();
    controller.objMiss = MatchContent::MissMarkTemplate();
    controller.objContainerEnemy = enemies.ref();
    controller.objParentPaint = paint.ref();
    controller.listSound = scene.find<ListSound>()->ref<ListSound>();
    controller.configManager = store.ref<ConfigManager>();
    controller.audioGunLeft = MakeSource(scene, "audioGunLeft", &controllerObject).ref<plat::AudioSource>();
    controller.audioGunRight = MakeSource(scene, "audioGunRight", &controllerObject).ref<plat::AudioSource>();

    const plat::Template normal = MatchContent::EnemyTemplate(), thief = MatchContent::ThiefTemplate();
    for (int p = 0; p < 6; ++p) {
        plat::GameObject& o = scene.CreateObject("Spawner" + std::to_string(p), &spawnerRoot);
        o.transform().localPosition = MatchContent::SpawnerScenePosition(p);
        auto& spawner = o.AddComponent<EnemySpawner>();
        spawner.idSpawner = p;
        spawner.gameController = controller.ref<GameController>();
        spawner.obj_Enemy = {normal, thief};
        controller.lstPos.push_back(o.ref());
        controller.lstSpawner.push_back(spawner.ref<EnemySpawner>());
        out.spawners.push_back(&spawner);
    }

    // The HUD: blocks, the tutorial dimmer, the position buttons and the text layer.
    FormGamePlay& hud = FindOrBuild<FormGamePlay>(scene, canvas);
    out.hud = &hud;
    FillHud(scene, hud, controller);
    plat::GameObject* hudPanel = &hud.gameObject();
    plat::Image& dimmer = plat::ui::MakeImage(scene, hudPanel, "frameBlack", RectSpec::Stretch(), "", {0, 0, 0, 0.6f});
    dimmer.raycastTarget = false;
    dimmer.gameObject().SetActive(false);
    controller.frameBlack = dimmer.gameObject().ref();
    plat::GameObject& targets = plat::ui::MakeRect(scene, hudPanel, "Targets", RectSpec::Stretch());
    auto& layout = targets.AddComponent<TargetButtonLayout>();
    layout.camera = camera->ref<plat::Camera>();
    if (auto* c = canvas->GetComponent<plat::Canvas>()) layout.canvas = c->ref<plat::Canvas>();
    for (int p = 0; p < 6; ++p) {
        plat::Button& button = plat::ui::MakeButton(scene, &targets, "btnPos" + std::to_string(p),
                                                    RectSpec::Centered(0, 0, 120, 170), "", "");
        if (auto* image = button.gameObject().GetComponent<plat::Image>()) image->color = {1, 1, 1, 0};
        plat::Ref<GameController> self = controller.ref<GameController>();
        button.onClick.AddListener([self, p] {
            if (GameController* c = self.get()) c->OnClickBtnTarget(p);
        });
        controller.lst_BtnPos.push_back(button.ref<plat::Button>());
        layout.positions.push_back(controller.lstPos[static_cast<size_t>(p)]);
        layout.buttons.push_back(button.gameObject().GetComponent<plat::RectTransform>()->ref<plat::RectTransform>());
        out.buttons.push_back(&button);
    }
    plat::GameObject& textLayer = plat::ui::MakeRect(scene, hudPanel, "TextLayer", RectSpec::Stretch());
    controller.objcharText = textLayer.ref();
    controller.objPosSpawnTextCoin = plat::ui::MakeRect(scene, &textLayer, "posTextCoin", RectSpec::Centered(0, 150, 10, 10)).ref();

    // The screens the match opens.
    FindOrBuild<FormPause>(scene, canvas);
    FindOrBuild<FormSaveMe>(scene, canvas);
    FindOrBuild<FormGameOver>(scene, canvas);
    FindOrBuild<FormRate>(scene, canvas);
    FindOrBuild<FormDownload>(scene, canvas);
    FindOrBuild<FormMenu>(scene, canvas);
    FindOrBuild<FormSelectGun>(scene, canvas);
    FindOrBuild<FormTutorial>(scene, canvas);
    FormSelectMap& map = FindOrBuild<FormSelectMap>(scene, canvas);
    if (!map.bgMap) map.bgMap = bgMap.gameObject().ref();
    FindOrBuild<FormShop>(scene, canvas);
    FindOrBuild<PopupBuyCostume>(scene, canvas);
    FindOrBuild<PopupBuyAll>(scene, canvas);
    FindOrBuild<PopupBuySuccess>(scene, canvas);
    FindOrBuild<PopupShowNotify>(scene, canvas);
    LinkShopScreens(scene);
    return out;
}
