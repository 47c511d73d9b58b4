#pragma once
// The menu's shooting gallery as the scene holds it: the walking bosses with their coin burst,
// gold marker and warning icon; the tutorial's boss under "imgShadow"; the background shot on the
// menu background tagged "HitSpace" with its hit mark.
#include <string>

#include "platform/core/template.hpp"

namespace plat {
class Camera;
class GameObject;
class Scene;
} // namespace plat

class EnemyInMenu;
class GameManager;
class PlayInMenu;
class PopupWatchVideo;

namespace MenuGallery {

inline const std::string kBossFigure = "menu_boss";
inline const std::string kBurstFigure = "coin_burst";
inline constexpr float kBossWidth = 140, kBossHeight = 250; // the tap area over the figure
inline const std::string kBossArrivalClip = "laugh1"; // the menu's enemy sound as a boss comes near
inline constexpr float kMarkLifetime = 1;                    // seconds a hit mark stays

// The coin burst of a kill (a UI figure with its text as first child); back to the pool after 1 s.
plat::Template CoinBurstTemplate();
// The background shot's hit mark (a world sprite); back to the pool after kMarkLifetime.
plat::Template HitMarkTemplate();

enum class BossKind { Gold, Runner };
// A boss "objBoss<index>" under `parent` at the walk's start (hidden): its figure, gold marker
// (first child), warning icon, own shot sound and the tap that kills it. `burstParent` holds the
// bursts; `popup` is the menu-boss video offer.
EnemyInMenu& BuildBoss(plat::Scene& scene, plat::GameObject& parent, int index, BossKind kind, plat::GameObject& burstParent,
                       PopupWatchVideo* popup);

// Tags `background` as the shootable "HitSpace" and puts the background shot on the scene.
PlayInMenu& BuildBackgroundShot(plat::Scene& scene, plat::Camera& camera, plat::GameObject& background, GameManager* hub);

} // namespace MenuGallery
