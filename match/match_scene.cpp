/*
 * Assembles the match out of scene objects. BuildSoundBanks creates the effect, music and special
 * sound objects; BuildMatchScene takes a sound bank, camera, canvas and HUD that already exist and
 * adds backgrounds, player, controller, spawners and tap buttons around them. GameController is
 * the hub: it receives references to nearly everything built here, and the spawners and buttons
 * refer back to it. The order matters, since the controller must exist before the spawners, and
 * the spawners' position list must be filled before the buttons read it.
 */
#include "match/match_scene.hpp"

#include <string>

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
#include "match/menu_gallery.hpp"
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
#include "platform/ui/ui_builders.hpp"
#include "screens/form_game_play.hpp"
#include "screens/form_select_map.hpp"
#include "screens/game_manager.hpp"

namespace {

using plat::ui::RectSpec;

plat::AudioSource& MakeSource(plat::Scene& scene, const std::string& name, plat::GameObject* parent) {
    return scene.CreateObject(name, parent).AddComponent<plat::AudioSource>();
}

// Created at the scene's top level, without a parent. Backgrounds use negative orders to stay
// behind the figures and splashes, which use positive ones.
plat::SpriteRenderer& MakeBackground(plat::Scene& scene, const std::string& name, const std::string& sprite, int order) {
    plat::GameObject& o = scene.CreateObject(name);
    auto& renderer = o.AddComponent<plat::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingOrder = order;
    return renderer;
}

// The controller reaches the HUD's blocks through its own references.
void WireHud(const FormGamePlay& hud, GameController& controller) {
    // The references are taken once, so the HUD's own fields must be filled before the match scene
    // is built. The HUD's miss images become the controller's health images.
    controller.obj_Intro = hud.obj_Intro;
    controller.obj_Started = hud.obj_Start;
    controller.txt_Score = hud.txt_Score;
    controller.lst_ImgHealth = hud.lst_ImgMiss;
}

} // namespace

// Each bank gets an AudioSource on its own object, so effects, music and special sounds play
// independently. Only the effect bank is returned, as the match scene needs it as an input.
ListSound& BuildSoundBanks(plat::Scene& scene) {
    plat::GameObject& effects = scene.CreateObject("ListSound");
    auto& effectsSource = effects.AddComponent<plat::AudioSource>();
    auto& bank = effects.AddComponent<ListSound>();
    bank.audio = effectsSource.ref<plat::AudioSource>();
    MatchContent::FillSoundBank(bank);

    plat::GameObject& music = scene.CreateObject("ListMusic");
    auto& musicSource = music.AddComponent<plat::AudioSource>();
    // Only the music source is set to loop here.
    musicSource.loop = true;
    music.AddComponent<ListMusic>().audio = musicSource.ref<plat::AudioSource>();

    plat::GameObject& special = scene.CreateObject("SoundSpecial");
    auto& specialSource = special.AddComponent<plat::AudioSource>();
    auto& specialBank = special.AddComponent<SoundSpecial>();
    specialBank.theaudio = specialSource.ref<plat::AudioSource>();
    MatchContent::FillSpecialBank(specialBank);
    return bank;
}

// The hub, map and store may be null, and their wiring is then skipped. The camera, canvas, HUD
// and sounds are required and used without a check.
MatchScene BuildMatchScene(plat::Scene& scene, const MatchSceneInputs& inputs) {
    // Holds plain pointers to objects the scene owns, so it must not be used after they are gone.
    MatchScene out;
    plat::Camera& camera = inputs.camera;
    plat::GameObject& canvas = inputs.canvas;
    out.camera = &camera;
    out.canvas = &canvas;

    // Screen-ratio fitting.
    scene.CreateObject("SetAspectRatio").AddComponent<SetAspectRatio>().cam = camera.ref<plat::Camera>();

    // Playfield.
    plat::SpriteRenderer& bgMap = MakeBackground(scene, "bgMap", "BG/bg1", -100);
    GameManager* hub = inputs.hub;
    // A background the hub already has is kept. A new one gets order -90, in front of the match
    // background at -100.
    if (hub && !hub->bg) hub->bg = MakeBackground(scene, "bgMenu", "bg_menu", -90).gameObject().ref();
    if (plat::GameObject* menuBackground = hub ? hub->bg.get() : nullptr)
        MenuGallery::BuildBackgroundShot(scene, camera, *menuBackground, hub);
    // The camera may already carry a CameraShake; reusing it avoids two of them on one camera. Its
    // sprite list is appended to, not replaced.
    auto* existingShake = camera.gameObject().GetComponent<CameraShake>();
    auto& shake = existingShake ? *existingShake : camera.gameObject().AddComponent<CameraShake>();
    shake.lstSprSize.push_back(bgMap.ref<plat::SpriteRenderer>());
    if (auto* menuBg = hub && hub->bg ? hub->bg->GetComponent<plat::SpriteRenderer>() : nullptr)
        shake.lstSprSize.push_back(menuBg->ref<plat::SpriteRenderer>());
    // Fills the map form's background only if it has none yet.
    if (FormSelectMap* map = inputs.map; map && !map->bgMap) map->bgMap = bgMap.gameObject().ref();

    plat::GameObject& playfield = scene.CreateObject("Playfield");
    plat::GameObject& spawnerRoot = scene.CreateObject("Spawners", &playfield);
    plat::GameObject& enemies = scene.CreateObject("ContainerEnemy", &playfield);
    plat::GameObject& paint = scene.CreateObject("ParentPaint", &playfield);

    plat::GameObject& player = scene.CreateObject("Player", &playfield);
    player.transform().localPosition = MatchContent::kPlayerPosition;
    player.transform().localScale = {MatchContent::kPlayerScale, MatchContent::kPlayerScale, 1};
    auto& figure = player.AddComponent<plat::SkeletonAnimation>(DorlakController::kFigureName);
    // In front of the enemies at 10 and behind the export effect at 20.
    figure.sortingOrder = 12;
    auto& rig = player.AddComponent<DorlakController>();
    player.SetActive(false); // shown at each intro

    // The controller.
    plat::GameObject& controllerObject = scene.CreateObject("GameController");
    GameController& controller = controllerObject.AddComponent<GameController>();
    out.controller = &controller;
    // The weighted picker lives on the controller's own object.
    controller.rdScripts = controllerObject.AddComponent<RandomByWeight>().ref<RandomByWeight>();
    controller.timeStartIntro = MatchContent::kTimeStartIntro;
    // Indexed by gun id, so the list must be passed on in its original order.
    controller.lstNameSlotGunEnemy = MatchContent::EnemyGunAttachments();
    controller.effExport = MatchContent::EffExportTemplate();
    controller.skeletonChar = figure.ref<plat::SkeletonAnimation>();
    controller.dorlakController = rig.ref<DorlakController>();
    // Entry n holds the text for n + 1 points: "+1" is at index 0 and "+4" at index 3.
    for (int points = 1; points <= 4; ++points) controller.lsttxtScore.push_back(MatchContent::PointTextTemplate(points));
    controller.objPaint = MatchContent::PaintSplashTemplate();
    controller.objGetCoins = MatchContent::CoinTextTemplate();
    controller.objMiss = MatchContent::MissMarkTemplate();
    controller.objContainerEnemy = enemies.ref();
    controller.objParentPaint = paint.ref();
    controller.listSound = inputs.sounds.ref<ListSound>();
    // Without a store the controller's reference stays as it was constructed.
    if (ConfigManager* store = inputs.store) controller.configManager = store->ref<ConfigManager>();
    // One source per screen half, so a shot on one side need not share a source with the other.
    // Guns marked Source::Left in the gun table use the left one wherever the tap lands.
    controller.audioGunLeft = MakeSource(scene, "audioGunLeft", &controllerObject).ref<plat::AudioSource>();
    controller.audioGunRight = MakeSource(scene, "audioGunRight", &controllerObject).ref<plat::AudioSource>();

    const plat::Template normal = MatchContent::EnemyTemplate(), thief = MatchContent::ThiefTemplate();
    // The index p ties everything together: the spawner's id, its place in lstPos and lstSpawner,
    // and the button created for it further down. Adding or reordering spawners means changing
    // both loops alike.
    for (int p = 0; p < 6; ++p) {
        plat::GameObject& o = scene.CreateObject("Spawner" + std::to_string(p), &spawnerRoot);
        o.transform().localPosition = MatchContent::SpawnerScenePosition(p);
        auto& spawner = o.AddComponent<EnemySpawner>();
        spawner.idSpawner = p;
        spawner.gameController = controller.ref<GameController>();
        // The order counts: index 0 is the normal enemy, index 1 the thief.
        spawner.obj_Enemy = {normal, thief};
        controller.lstPos.push_back(o.ref());
        controller.lstSpawner.push_back(spawner.ref<EnemySpawner>());
        out.spawners.push_back(&spawner);
    }

    // The HUD: its blocks, the tutorial dimmer, the position buttons and the text layer.
    FormGamePlay& hud = inputs.hud;
    out.hud = &hud;
    WireHud(hud, controller);
    plat::GameObject* hudPanel = &hud.gameObject();
    // Black at 60 % opacity, hidden at first. With raycastTarget off, taps pass through it to the
    // position buttons while it is shown.
    plat::Image& dimmer = plat::ui::MakeImage(scene, hudPanel, "frameBlack", RectSpec::Stretch(), "", {0, 0, 0, 0.6f});
    dimmer.raycastTarget = false;
    dimmer.gameObject().SetActive(false);
    controller.frameBlack = dimmer.gameObject().ref();
    plat::GameObject& targets = plat::ui::MakeRect(scene, hudPanel, "Targets", RectSpec::Stretch());
    // The layout gets the spawner objects and the button rectangles as two lists in the same
    // order, so entry p of one belongs to entry p of the other. It also needs the camera, as the
    // spawners stand in the world and the buttons on the canvas.
    auto& layout = targets.AddComponent<TargetButtonLayout>();
    layout.camera = camera.ref<plat::Camera>();
    if (auto* c = canvas.GetComponent<plat::Canvas>()) layout.canvas = c->ref<plat::Canvas>();
    for (int p = 0; p < 6; ++p) {
        // Created at the centre with a tap area of 120 by 170; the position is left to the layout.
        plat::Button& button = plat::ui::MakeButton(scene, &targets, "btnPos" + std::to_string(p),
                                                    RectSpec::Centered(0, 0, 120, 170), "", "");
        // Made invisible through alpha and not by deactivating it, so the button's object stays
        // active for taps.
        if (auto* image = button.gameObject().GetComponent<plat::Image>()) image->color = {1, 1, 1, 0};
        // The listener keeps a reference that is checked on every tap, so a tap does nothing once
        // the controller can't be reached. Capturing p by value fixes each button to its own
        // position; a captured loop variable would be gone by the time of the tap.
        plat::Ref<GameController> self = controller.ref<GameController>();
        button.onClick.AddListener([self, p] {
            if (GameController* c = self.get()) c->OnClickBtnTarget(p);
        });
        controller.lst_BtnPos.push_back(button.ref<plat::Button>());
        layout.positions.push_back(controller.lstPos[static_cast<size_t>(p)]);
        if (auto* rect = button.gameObject().GetComponent<plat::RectTransform>()) layout.buttons.push_back(rect->ref<plat::RectTransform>());
        out.buttons.push_back(&button);
    }
    // Added after the dimmer and the buttons, which makes it the last of the panel's children
    // created here. The coin text's spawn marker hangs inside it, 150 units from the centre.
    plat::GameObject& textLayer = plat::ui::MakeRect(scene, hudPanel, "TextLayer", RectSpec::Stretch());
    controller.objcharText = textLayer.ref();
    controller.objPosSpawnTextCoin = plat::ui::MakeRect(scene, &textLayer, "posTextCoin", RectSpec::Centered(0, 150, 10, 10)).ref();
    return out;
}
