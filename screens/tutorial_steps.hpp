#pragma once
// The first-run tutorial's steps, 0 to 25, by what happens at them, and the one way to read and
// move the step. The tutorial overlay (FormTutorial) owns the step and its stored value; the hub,
// the menu, map selection, the match and the shop test it and move it on at the fixed points
// below. Every move is stored at once.
//
// The step grows one at a time through the overlay's pages, and in jumps at the intro tap
// (6 -> 11), the skip (-> 25) and the menu's reading of a stored step (Resume).
namespace plat {
class Scene;
}

class FormTutorial;

namespace TutorialSteps {

constexpr int kFirst = 0;
constexpr int kMenuPlay = 2;         // the menu's Play is highlighted and leads to map selection
constexpr int kMapOpened = 3;        // map selection opened through the hub (from kMenuPlay)
constexpr int kMapPlay = 4;          // map selection's Play is highlighted
constexpr int kIntroEnemy = 5;       // the match's intro enemy page: taps on positions are ignored
constexpr int kIntroTap = 6;         // the intro enemy's hints: its tap jumps to kThirdMissEnds
constexpr int kReviveFirst = 7;      // the revive lesson, 7 to 10: no skip offered
constexpr int kReviveGem = 10;       // the revive offer's gem button is highlighted
constexpr int kThirdMissEnds = 11;   // the third miss ends the match at once
constexpr int kCostumeInGameOver = 12; // the result screen's costume button is highlighted
constexpr int kCostumeChosen = 13;   // that button was pressed: the shop's first page
constexpr int kShopShirt = 15;       // a shop item is highlighted: the shirt selection moves on
constexpr int kShopAdsAfter = 17;    // leaving the result screen for the shop shows ads only after this
constexpr int kShopBuy = 18;         // the buy of the highlighted shop item moves on
constexpr int kShopBack = 20;        // the shop's back button is highlighted
constexpr int kStoredAsDone = 21;    // the shop's back: the menu then stores the tutorial as finished
constexpr int kMenuBoss = 22;        // the menu boss lesson: bosses do not walk back at 21 and 22
constexpr int kBossVideoAfter = 23;  // the menu boss offers its video only after this step
constexpr int kDone = 25;            // finished or skipped

// The first steps, which the menu shows by itself 0.5 s after it opens.
constexpr bool IsMenuLesson(int step) { return step >= kFirst && step <= kMenuPlay; }
// The steps the menu shows by itself: its own lesson, and the result screen's page when the
// player reached the menu before it showed (the shop lesson then comes in the shop).
constexpr bool OpensOnMenu(int step) { return IsMenuLesson(step) || step == kThirdMissEnds; }

// The step a stored value resumes at when the menu reads it, so that no stored step leaves a
// player stuck: a lesson the game can no longer show where it stopped starts where it can be
// shown again (map selection from the menu's Play, the intro enemy at the next match), the revive
// lesson (which no match reaches) is passed over, and a stored 21 (back on the menu after the
// shop) or the menu-boss lesson (which the menu cannot show) is the end. Out-of-range values are
// clamped.
constexpr int Resume(int stored) {
    if (stored <= kFirst) return kFirst;
    if (stored == kMapOpened || stored == kMapPlay) return kMenuPlay;
    if (stored == kIntroTap) return kIntroEnemy;
    if (stored >= kReviveFirst && stored <= kReviveGem) return kThirdMissEnds;
    if (stored >= kStoredAsDone) return kDone;
    return stored;
}

// The current step: the overlay's, or kDone when the scene has no overlay.
int Current(const plat::Scene& scene);

enum class Save { Now, InMemoryOnly };
// Moves the step to `to` when it stands at `from`, storing it unless told otherwise; the overlay
// when it moved, else null (no overlay, or another step).
FormTutorial* Advance(const plat::Scene& scene, int from, int to, Save save = Save::Now);

} // namespace TutorialSteps
