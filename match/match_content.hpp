#pragma once
// The match's content, in one place: figure names and scales, the enemies' gun attachments, the
// spawner positions, the intro wait, the sound banks' clips, and the templates of the enemies
// and of the in-match effects.
#include <string>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/template.hpp"

class ListMusic;
class ListSound;
class SoundSpecial;

namespace plat {
class Scene;
}

namespace MatchContent {

constexpr float kTimeStartIntro = 0.5f;
// The playfield camera: 10 world units high, centred on the origin.
constexpr float kCameraSize = 5;
// Enemy figures: about 1.4 world units tall, standing with their middle on their position. The
// player's figure stands mid-screen, lower down.
constexpr float kEnemyScale = 0.7f;
constexpr float kEnemyHalfHeight = 0.7f;
constexpr float kPlayerScale = 0.8f;
inline const plat::Vec3 kPlayerPosition{0, -2.4f, 0};
inline const std::string kEnemyFigure = "enemy";

// The nine animation names of the enemy templates (walk, aim, shot by weapon kind 0, 1, 2).
struct EnemyAnimations {
    std::string moveNormal = "dichuyen_sung_ngan", moveMiniGun = "dichuyen_mini_gun", moveLongGun = "dichuyen_sung_dai";
    std::string stareNormal = "ngam_ban_sung_ngan", stareMinigun = "ngam_ban_mini_gun", stareLongGun = "ngam_ban_sung_dai";
    std::string shootNormal = "ban_sung_ngan", shootMinigun = "ban_mini_gun", shootLongGun = "ban_sung_dai";
};

// The enemies' gun attachment by gun id 0..17 (the gun table's column).
const std::vector<std::string>& EnemyGunAttachments();

// Where the scene puts each spawner: the ratio formulas evaluated on a 16:9 view of the
// playfield camera, so that 16:9 (and 16:10, which keeps them) agree with the moved classes.
plat::Vec3 SpawnerScenePosition(int position);

// Clip names of the sound banks: every clip and list entry the game plays.
void FillSoundBank(ListSound& bank);
void FillSpecialBank(SoundSpecial& bank);

// Templates.
plat::Template EnemyTemplate();
plat::Template ThiefTemplate();
plat::Template MissMarkTemplate();
plat::Template PointTextTemplate(int points); // 1..4
plat::Template CoinTextTemplate();
plat::Template PaintSplashTemplate();
plat::Template EffExportTemplate();

} // namespace MatchContent
