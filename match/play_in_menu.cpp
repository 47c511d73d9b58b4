/*
 * Runs the menu's background shooting. Update advances the cool-down, filters the first touch and
 * casts a ray; a hit on the tagged background leads to Shoot, which places a pooled mark, poses
 * the preview and plays the gun sound. isCanClicked and timeRun carry the cool-down between
 * frames: Shoot closes it and Update reopens it.
 */
#include "match/play_in_menu.hpp"

#include "core/list_sound.hpp"
#include "match/character_item.hpp"
#include "match/enemy_in_menu.hpp"
#include "platform/anim/tween_transform.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/pool.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/input.hpp"
#include "screens/form_menu.hpp"
#include "screens/game_manager.hpp"

void PlayInMenu::Update() {
    if (!isCanClicked) {
        timeRun += plat::Time::deltaTime();
        // At 0.1 s a frame the total passes 0.65 in the seventh frame. The touch checks follow in
        // the same call, so a held touch can shoot in that very frame.
        if (timeRun > kCoolDown) {
            isCanClicked = true;
            timeRun = 0;
        }
    }
    if (!MenuOpen() || plat::Input::touchCount() < 1 || !isCanClicked) return;
    const plat::Input::Touch touch = plat::Input::GetTouch(0);
    // A touch ends where it ends: its release frame shoots nothing (a tap on a menu boss hides the
    // boss before this frame's update, and must not shoot through where it stood).
    if (touch.phase == plat::Input::Touch::Ended) return;
    const plat::Vec2 point = touch.position;
    if (plat::RaycastUI(scene(), point)) return;
    const plat::Camera* camera = cam.get();
    if (!camera) return;
    hit = plat::Physics2D::Raycast(scene(), *camera, point, "", layerMask);
    const bool onBackground = hit && hit.collider->gameObject().tag == kHitTag;
    hit.collider = nullptr; // the point is kept; no pointer to a collider outlives the frame
    if (onBackground) Shoot();
}

bool PlayInMenu::MenuOpen() const {
    const GameManager* hub = gameManager ? gameManager.get() : GameManager::instance;
    const FormMenu* menu = hub ? hub->formMenu.get() : nullptr;
    return menu && menu->isOpened;
}

void PlayInMenu::Shoot() {
    if (effMiss) {
        plat::GameObject& mark = scene().pool().Spawn(effMiss, hit.point);
        plat::Ref<plat::GameObject> markRef = mark.ref();
        // The settling tween starts only once the growing one has completed, 0.2 s later; the Ref
        // covers a mark destroyed in between.
        plat::DOScale(mark.transform(), kMarkGrow, kMarkGrowSeconds).OnComplete([markRef] {
            if (plat::GameObject* m = markRef.get()) plat::DOScale(m->transform(), kMarkSettle, kMarkSettleSeconds);
        });
    }
    // Set outside the block above, so the cool-down starts even when there is no mark template.
    isCanClicked = false;
    const GameManager* hub = gameManager ? gameManager.get() : GameManager::instance;
    const FormMenu* menu = hub ? hub->formMenu.get() : nullptr;
    CharacterItem* preview = menu ? menu->charItem.get() : charItem.get();
    if (preview) preview->SetAniDorlak();
    if (ListSound* sounds = ListSound::Instance())
        sounds->PlaySound(ListSound::Entry(sounds->lstAudioGun, EnemyInMenu::kShotClip, "lstAudioGun"));
    if (preview) preview->ResetAniNew();
}

// Started on enabling, not once at creation, so a mark reused from the pool gets a fresh
// countdown.
void MenuHitMark::OnEnable() { StartCoroutine(ReturnLater()); }

plat::Routine MenuHitMark::ReturnLater() {
    co_await plat::Wait(lifetime);
    scene().pool().Despawn(gameObject());
}
