#pragma once
// Content of the screens on the road of a match (main menu, map selection, in-match HUD, pause,
// result screen): texts, timings and the few positions the code itself uses. The layouts of the
// elements sit in each screen's builder.
#include <array>
#include <string>

namespace RoadContent {

// Fade-out times and slides of these forms are in ScreenContent::kFormTimings.

// Main menu.
inline const std::string kGameTitle = "STICK SHOOTER";
inline const std::string kMenuLogoFigure = "menu_logo";
inline constexpr float kBossFirstWalk = 3;   // seconds after the menu opens
inline constexpr float kBossInterval = 8;    // seconds between walk-ins
inline constexpr float kBossRespawn = 2;     // after a boss is shot or the wheel closes
inline constexpr float kBossWalkIn = 8;      // seconds
inline constexpr float kBossWalkBack0 = 8;   // boss 0, seconds
inline constexpr float kBossWalkBack1 = 6;   // boss 1, seconds
inline constexpr float kBossStartX = 229, kBossStartY = 8, kBossEndX = -305, kBossHiddenY = 0;
inline constexpr float kTutorialDelay = 0.5f; // menu open to the tutorial overlay
inline constexpr float kPreviewRedress = 0.2f;
inline const std::string kWatchVideoBoss = "WATCH A VIDEO\nTO TAKE DOWN THE BOSS";
// The special-missions entry's centre from the menu's bottom centre; the open moves it on screen
// kinds 5 and 6 to the other side of the preview, level with its home: lower, it would stand on
// the bosses' walk and take their taps.
inline constexpr float kSpecialEntryHomeX = -330, kSpecialEntryHomeY = 470;
inline constexpr float kSpecialEntryX = 330, kSpecialEntryY = 470;

// Map selection.
inline constexpr int kMapCount = 8;   // map ids 0..7
inline constexpr int kRandomMap = 8;  // the random choice
inline const std::string kMapSpritePrefix = "BG/bg";
// Named after their pictures: BG/bg1..BG/bg8, then the random choice.
inline const std::array<std::string, 9> kMapNames = {"MEADOW", "SUNSET", "STARRY NIGHT", "JUNGLE", "DUNES",
                                                     "CITY",   "ARENA",  "LAGOON",       "RANDOM"};
inline constexpr float kMapPulseFirst = 0.4f, kMapPulsePeriod = 0.9f;
inline constexpr float kMapPulseScale = 1.05f, kMapPulseUp = 0.5f, kMapPulseDown = 0.4f;
inline constexpr float kLoadingCoverSeconds = 2; // map selection's Play and the result screen's play again
inline const std::string kUnlockMapTitle = "WATCH VIDEO \n TO UNLOCK THIS MAP";
inline const std::string kUnlockWeaponTitle = "WATCH VIDEO \n TO UNLOCK THIS WEAPON";

// In-match HUD and pause.
inline const std::string kHudTitle = "ENDLESS";
inline const std::string kHudIntroHint = "Shoot the enemy to start!";
inline const std::string kHudFight = "FIGHT!";
inline const std::string kPauseTitle = "PAUSED";

// Result screen.
inline const std::string kGameOverTitle = "GAME OVER";
inline const std::string kResultBannerFigure = "result_banner";
inline const std::string kEarnPrefix = "YOU GOT: ";
inline const std::string kEarnDoubledOpen = "YOU GOT <color=green>";
inline const std::string kEarnDoubledClose = "</color>";
inline const std::string kDoubleOffer = "x2 COINS";
inline constexpr float kResultFirstWait = 1;
inline constexpr float kResultEffectsWait = 0.3f;
inline constexpr float kRedressGun = 0.15f;
inline constexpr float kCountUpStep = 0.02f;
inline constexpr float kMusicFade = 0.2f;

} // namespace RoadContent
