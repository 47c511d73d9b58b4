/*
 * Builds the match's objects and fills its sound banks in code. Each template pairs a name with a
 * builder that, given a scene, creates one root object, adds its renderer or figure, and then adds
 * the behaviour that drives it, with references to the parts just made. That order matters,
 * because the references are taken from components that must already exist. The two enemy
 * templates share one builder, and the UI effects share a helper that gives the root its
 * rectangle. The sound banks are filled separately, by clip name.
 */
#include "match/match_content.hpp"

#include "core/list_sound.hpp"
#include "core/sound_special.hpp"
#include "match/effect_movers.hpp"
#include "match/enemy.hpp"
#include "match/enemy_spawner.hpp"
#include "core/gun_rules.hpp"
#include "match/tutorial_hint.hpp"
#include "match/match_effects.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"

namespace MatchContent {
namespace {

SoundClip Clip(const std::string& name) { return plat::AudioClips::Get(name); }

// The numbers start at 0 and are not padded: stem "icegun_" with count 3 gives "icegun_0",
// "icegun_1" and "icegun_2". A count of 0 gives an empty list.
std::vector<SoundClip> Clips(const std::string& stem, int count) {
    std::vector<SoundClip> list;
    for (int i = 0; i < count; ++i) list.push_back(Clip(stem + std::to_string(i)));
    return list;
}

// Pads to match the gun clips' names, which the unpadded list helper above cannot produce: 7
// becomes "07", 12 stays "12".
std::string TwoDigits(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

// The enemy object stands at its position with the figure's middle there (so taps, pop-ups and
// splashes centre on its body); children 0 and 1 are the tutorial's hints, the figure comes after.
plat::GameObject& BuildEnemy(plat::Scene& scene, bool thief) {
    plat::GameObject& root = scene.CreateObject(thief ? "EnemyThief" : "Enemy");
    for (const char* hint : {"hint_hand", "hint_arrow"}) {
        plat::GameObject& h = scene.CreateObject(hint, &root);
        // Skipping five characters drops "hint_", so "hint_hand" shows the sprite "tut_hand". A
        // new hint name must keep that prefix, since the next line also reads the character after
        // it.
        h.AddComponent<plat::SpriteRenderer>().sprite = std::string("tut_") + (hint + 5);
        // The character after the prefix tells the two apart: 'h' is the hand, 1 unit above the
        // enemy's middle; the arrow sits higher, at 1.6.
        h.AddComponent<TutorialHint>().above = {0, hint[5] == 'h' ? 1.0f : 1.6f, 0};
        h.SetActive(false);
    }
    plat::GameObject& body = scene.CreateObject("Figure", &root);
    // The root is the figure's middle, so the figure's own origin goes half a height lower: with
    // 0.7, a figure 1.4 units tall spans -0.7 to 0.7 around the root. Change the scale and the
    // half height together.
    body.transform().localPosition = {0, -kEnemyHalfHeight, 0};
    body.transform().localScale = {kEnemyScale, kEnemyScale, 1};
    auto& figure = body.AddComponent<plat::SkeletonAnimation>(kEnemyFigure);
    figure.sortingOrder = 10;
    if (thief) figure.skeleton().SetSkin("thief");

    auto& enemy = root.AddComponent<Enemy>();
    const EnemyAnimations names;
    enemy.ani_Move_Normal = names.moveNormal;
    enemy.ani_Move_MiniGun = names.moveMiniGun;
    enemy.ani_Move_LongGun = names.moveLongGun;
    enemy.ani_Stare_Normal = names.stareNormal;
    enemy.ani_Stare_Minigun = names.stareMinigun;
    enemy.ani_Stare_LongGun = names.stareLongGun;
    enemy.ani_Shoot_Normal = names.shootNormal;
    enemy.ani_Shoot_Minigun = names.shootMinigun;
    enemy.ani_Shoot_LongGun = names.shootLongGun;
    enemy.isThief = thief;
    enemy.skeletonAni = figure.ref<plat::SkeletonAnimation>();
    return root;
}

// A UI element of the text layer, anchored at its parent's centre.
plat::GameObject& BuildUiEffect(plat::Scene& scene, const std::string& name, plat::Vec2 size) {
    plat::GameObject& root = scene.CreateObject(name);
    plat::ui::AddRect(root, plat::ui::RectSpec::Centered(0, 0, size.x, size.y));
    return root;
}

} // namespace

const std::vector<std::string>& EnemyGunAttachments() {
    // Built once, on the first call, and then shared by reference. The loop runs in gun id order
    // without skipping, so the index into the list is the gun id.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (int gun = 0; gun < GunRules::kGunCount; ++gun) out.emplace_back(GunRules::Of(gun).enemyAttachment);
        return out;
    }();
    return names;
}

plat::Vec3 SpawnerScenePosition(int position) {
    // The orthographic size is half the view's height, so 5 gives 10 units, and the width at 16:9
    // is about 17.78. The real screen's ratio is deliberately not read here.
    const float height = 2 * kCameraSize;
    return EnemySpawner::RatioPosition(position, {0, 0, 0}, height * 16.f / 9.f, height);
}

// Can be called again on the same bank: single clips and the short lists are assigned over, and
// the two gun lists are cleared before they are appended to.
void FillSoundBank(ListSound& bank) {
    bank.spinBGM = Clip("spinBGM");
    bank.spinBGM2 = Clip("spinBGM2");
    bank.audioMusic = Clip("audioMusic");
    bank.enemyPistol = Clip("enemyPistol");
    bank.miss = Clip("miss");
    bank.coin = Clip("coin");
    bank.dropCoinThief = Clip("dropCoinThief");
    bank.clothesSelect = Clip("clothesSelect");
    bank.WeaponSelect = Clip("WeaponSelect");
    bank.laugh1 = Clip("laugh1");
    bank.yeahh = Clip("yeahh");
    bank.laugh2 = Clip("laugh2");
    bank.effect = Clip("effect");
    bank.fight = Clip("fight");
    bank.sfxPaper = Clip("sfxPaper");
    bank.gameOver = Clip("gameOver");
    bank.btnClick = Clip("btnClick");
    bank.gunInGameOver = Clip("gunInGameOver");
    bank.SuccessMission = Clip("SuccessMission");
    bank.sfxCountdown = Clip("sfxCountdown");
    bank.sfxPurchaseComplete = Clip("sfxPurchaseComplete");
    bank.shop = Clip("shop_music");
    bank.notEnoughCoinGem = Clip("notEnoughCoinGem");
    bank.bgmRate = Clip("bgmRate");
    bank.openBox = Clip("openBox");
    // Entry 0 of the left list is every button's click as well as two guns' shot.
    bank.lstAudioGun.clear();
    bank.lstAudioGun1.clear();
    // Both lists get 15 entries, so the same index gives the left and right sound of one pair.
    // Only the left list's entry 0 breaks the naming pattern; the right one starts at
    // "gun_shot_right_00".
    for (int i = 0; i < 15; ++i) {
        bank.lstAudioGun.push_back(Clip(i == 0 ? "gun_tap_00" : "gun_shot_" + TwoDigits(i)));
        bank.lstAudioGun1.push_back(Clip("gun_shot_right_" + TwoDigits(i)));
    }
    bank.paintBall = Clips("paintBall_", 2);
    bank.icegun = Clips("icegun_", 3);
    bank.noteSound = Clips("noteSound_", 8);
    bank.hehe = Clips("hehe_", 2);
}

void FillSpecialBank(SoundSpecial& bank) { bank.sfxCountDown = Clip("sfxCountDown"); }

plat::Template EnemyTemplate() {
    return {"Enemy", [](plat::Scene& scene) -> plat::GameObject& { return BuildEnemy(scene, false); }};
}

plat::Template ThiefTemplate() {
    return {"EnemyThief", [](plat::Scene& scene) -> plat::GameObject& { return BuildEnemy(scene, true); }};
}

plat::Template MissMarkTemplate() {
    return {"MissMark", [](plat::Scene& scene) -> plat::GameObject& {
                plat::GameObject& root = BuildUiEffect(scene, "MissMark", {70, 70});
                auto& image = root.AddComponent<plat::Image>();
                image.sprite = "miss_mark";
                // Alpha starts at 0 because the effect fades the mark in; a visible start would
                // flash before the fade.
                image.color = plat::Color{1, 0.2f, 0.2f, 0};
                // The mark must not catch taps meant for the UI beneath it.
                image.raycastTarget = false;
                auto& effect = root.AddComponent<EffMiss>();
                effect.rec = root.GetComponent<plat::RectTransform>()->ref<plat::RectTransform>();
                effect.img = image.ref<plat::Image>();
                return root;
            }};
}

plat::Template PointTextTemplate(int points) {
    // The number is captured by value, since the builder runs after this call has returned.
    return {"PointText" + std::to_string(points), [points](plat::Scene& scene) -> plat::GameObject& {
                plat::GameObject& root = BuildUiEffect(scene, "PointText" + std::to_string(points), {140, 60});
                auto& text = root.AddComponent<plat::Text>();
                text.text = "+" + std::to_string(points);
                // Larger scores get larger text: 1 point is size 36, 4 points size 54.
                text.fontSize = 30 + 6 * points;
                text.bold = true;
                const plat::Color colours[] = {{1, 1, 1, 1}, {0.6f, 1, 0.6f, 1}, {1, 0.9f, 0.3f, 1}, {1, 0.5f, 0.2f, 1}};
                // Points 1 to 4 pick colours 0 to 3. The mask keeps other values inside the array:
                // 5 wraps round to the first colour.
                text.color = colours[(points - 1) & 3];
                auto& effect = root.AddComponent<EffectTextFlyIngame>();
                effect.rec = root.GetComponent<plat::RectTransform>()->ref<plat::RectTransform>();
                effect.txt = text.ref<plat::Text>();
                return root;
            }};
}

plat::Template CoinTextTemplate() {
    return {"CoinText", [](plat::Scene& scene) -> plat::GameObject& {
                plat::GameObject& root = BuildUiEffect(scene, "CoinText", {420, 60});
                // No string is set here, unlike the point text, whose number is fixed by its
                // template.
                auto& text = root.AddComponent<plat::Text>();
                text.fontSize = 34;
                text.bold = true;
                text.color = plat::Color{1, 0.85f, 0.2f, 1};
                auto& effect = root.AddComponent<effTextGetCoin>();
                effect.txt = text.ref<plat::Text>();
                effect.rec = root.GetComponent<plat::RectTransform>()->ref<plat::RectTransform>();
                return root;
            }};
}

plat::Template PaintSplashTemplate() {
    return {"PaintSplash", [](plat::Scene& scene) -> plat::GameObject& {
                plat::GameObject& root = scene.CreateObject("PaintSplash");
                auto& sprite = root.AddComponent<plat::SpriteRenderer>();
                sprite.sprite = "paint_1";
                sprite.color = plat::Color{0.85f, 0.3f, 0.8f, 0};
                // Order 5 keeps splashes behind the enemy figures, which use 10; the export effect
                // below uses 20 to stay in front of both.
                sprite.sortingOrder = 5;
                auto& effect = root.AddComponent<EffPaint>();
                effect.lstSprPaints = {"paint_1", "paint_2", "paint_3", "paint_4"};
                effect.imgPaint = sprite.ref<plat::SpriteRenderer>();
                // The effect moves the whole object, so it gets the root as well as the renderer
                // it fades.
                effect.trans = root.ref();
                return root;
            }};
}

plat::Template EffExportTemplate() {
    return {"EffExport", [](plat::Scene& scene) -> plat::GameObject& {
                plat::GameObject& root = scene.CreateObject("EffExport");
                auto& sprite = root.AddComponent<plat::SpriteRenderer>();
                sprite.sprite = "eff_export";
                sprite.sortingOrder = 20;
                root.AddComponent<DestroyObject>().timeToDie = 0.8f;
                return root;
            }};
}

} // namespace MatchContent
