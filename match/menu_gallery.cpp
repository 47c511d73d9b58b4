/*
 * Assembles the menu's shooting gallery in code: two effect templates, the bosses and the
 * shootable background. Each template pairs a name with a function that builds the object in
 * whatever scene it is given. BuildBoss hands the coin burst to the EnemyInMenu it creates, and
 * BuildBackgroundShot hands the hit mark to PlayInMenu, so those components decide when an effect
 * appears. Links between objects are stored as refs instead of raw pointers.
 */
#include "match/menu_gallery.hpp"

#include "match/enemy_in_menu.hpp"
#include "match/match_effects.hpp"
#include "match/play_in_menu.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/physics2d.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"
#include "screens/game_manager.hpp"
#include "screens/popup_watch_video.hpp"
#include "screens/road_content.hpp"
#include "screens/road_ui.hpp"

namespace MenuGallery {
namespace {
using plat::ui::Anchor;
using RoadUi::RectSpec;

constexpr float kBossScale = 1.2f;
constexpr float kBackgroundWidth = 60, kBackgroundHeight = 12; // world units: wider than every screen shape
constexpr float kMarkStartScale = 0.2f;
} // namespace

plat::Template CoinBurstTemplate() {
    return {"MenuCoinBurst", [](plat::Scene& scene) -> plat::GameObject& {
                plat::GameObject& root = scene.CreateObject("MenuCoinBurst");
                plat::ui::AddRect(root, RectSpec::Centered(0, 0, 10, 10));
                plat::Text& text = RoadUi::Label(scene, &root, "txtCoin", RectSpec::Centered(0, 120, 320, 70), "", 48, {1, 0.86f, 0.2f, 1});
                text.bold = true;
                root.AddComponent<plat::SkeletonGraphic>(kBurstFigure);
                root.AddComponent<EffectCoin>();
                return root;
            }};
}

plat::Template HitMarkTemplate() {
    return {"MenuHitMark", [](plat::Scene& scene) -> plat::GameObject& {
                plat::GameObject& root = scene.CreateObject("MenuHitMark");
                // The mark is built at 0.2 so that it can visibly pop: PlayInMenu::Shoot grows it
                // to 0.4 and then lets it settle at 0.3.
                root.transform().localScale = {kMarkStartScale, kMarkStartScale, 1};
                auto& sprite = root.AddComponent<plat::SpriteRenderer>();
                sprite.sprite = "menu_hit_mark";
                sprite.color = {0.15f, 0.12f, 0.1f, 0.9f};
                sprite.sortingOrder = -80; // over the menu background
                root.AddComponent<MenuHitMark>().lifetime = kMarkLifetime;
                return root;
            }};
}

EnemyInMenu& BuildBoss(plat::Scene& scene, plat::GameObject& parent, int index, BossKind kind, plat::GameObject& burstParent,
                       PopupWatchVideo* popup) {
    // The index only goes into the name, so index 2 gives "objBoss2"; what sets one boss apart
    // from another is its kind.
    plat::GameObject& boss = plat::ui::MakeRect(scene, &parent, "objBoss" + std::to_string(index),
                                                RectSpec::At(Anchor::Bottom, RoadContent::kBossStartX, RoadContent::kBossStartY, kBossWidth,
                                                             kBossHeight));
    auto& figure = boss.AddComponent<plat::SkeletonGraphic>(kBossFigure);
    figure.scale = kBossScale;
    // Only a Runner gets an animation here, looping on track 0; a Gold boss keeps whatever the
    // figure starts with.
    if (kind == BossKind::Runner) figure.AnimationState().SetAnimation(0, "run_2", true);
    // Created before the warning icon so that it becomes the boss's first child, as the header
    // promises; a child added ahead of it would take that place.
    plat::Image& gold = RoadUi::Picture(scene, &boss, "imgGold", RectSpec::Centered(0, 140, 64, 40), "icon_crown", {1, 0.8f, 0.1f, 1});
    gold.gameObject().SetActive(false);
    plat::Image& warning =
        RoadUi::Picture(scene, &boss, "effIcon", RectSpec::Centered(0, 200, 48, 48), "icon_warning", {1, 0.3f, 0.2f, 1});
    warning.gameObject().SetActive(false);
    auto& shot = boss.AddComponent<plat::AudioSource>();
    shot.clip = plat::AudioClips::Get("enemyPistol");

    auto& enemy = boss.AddComponent<EnemyInMenu>();
    enemy.rect = boss.GetComponent<plat::RectTransform>()->ref<plat::RectTransform>();
    enemy.skeletonGraphic = figure.ref<plat::SkeletonGraphic>();
    enemy.effIcon = warning.gameObject().ref();
    enemy.audioSource = shot.ref<plat::AudioSource>();
    enemy.effCoin = CoinBurstTemplate();
    // burstParent has to be a UI object, because its RectTransform is dereferenced straight away.
    enemy.parentPos = burstParent.GetComponent<plat::RectTransform>()->ref<plat::RectTransform>();
    // The popup is optional; without one the reference simply stays empty.
    if (popup) enemy.popupWatchVideo = popup->ref<PopupWatchVideo>();
    enemy.isBoss1 = kind == BossKind::Gold;
    enemy.isBoss2 = kind == BossKind::Runner;
    // The listener holds a Ref, not the component's address, so a tap that arrives after the boss
    // is gone finds null and does nothing.
    plat::Ref<EnemyInMenu> self = enemy.ref<EnemyInMenu>();
    boss.AddComponent<plat::Button>().onClick.AddListener([self] {
        if (EnemyInMenu* e = self.get()) e->OnHandlerKillBoss();
    });
    // Hidden last, once everything is wired; the boss has to be activated before it can be seen or
    // tapped.
    boss.SetActive(false);
    return enemy;
}

PlayInMenu& BuildBackgroundShot(plat::Scene& scene, plat::Camera& camera, plat::GameObject& background, GameManager* hub) {
    // PlayInMenu::Update compares this tag on the collider its ray meets, so the tag and the
    // collider below belong together: if either is missing, a touch on the background shoots
    // nothing.
    background.tag = PlayInMenu::kHitTag;
    auto& area = background.AddComponent<plat::Collider2D>();
    area.size = {kBackgroundWidth, kBackgroundHeight};
    auto& shot = scene.CreateObject("PlayInMenu").AddComponent<PlayInMenu>();
    shot.cam = camera.ref<plat::Camera>();
    shot.effMiss = HitMarkTemplate();
    // Without a hub the reference stays empty, and PlayInMenu looks up GameManager::instance at
    // each use.
    if (hub) shot.gameManager = hub->ref<GameManager>();
    return shot;
}

} // namespace MenuGallery
