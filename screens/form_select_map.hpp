#pragma once
// Map selection (form id 6): the player picks one of eight maps or the random choice, unlocks a
// locked map by a rewarded video, and presses Play, which puts the map's background on the
// playfield and starts the match's intro behind the loading cover.
//
// Map ids 0..7 are the maps, 8 the random choice. Map 0 is always unlocked; map n (1..7) is
// unlocked when the stored int "Openmap_<n>" is 1. The background of map n is "BG/bg<n + 1>".
#include <string>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "screens/form_base.hpp"

namespace plat {
class RectTransform;
} // namespace plat

class GameController;
class PopupUnlockMap;

class FormSelectMap : public FormBase {
public:
    int idMap = 0;          // selected map id 0..8; the enemies read it for their shirt
    int idSelectUnlock = 0; // map id waiting for its unlock video
    plat::Ref<plat::RectTransform> transSelected;             // the selection frame
    std::vector<plat::Ref<plat::RectTransform>> lstTransMap;  // the nine map buttons; child 1 is the lock icon
    plat::Ref<plat::GameObject> bgMap;                        // the playfield's map background
    plat::Ref<GameController> gameController;                 // null: GameController::instance
    plat::Ref<PopupUnlockMap> popupUnlockMap;
    std::vector<int> lstMapOpen; // unlocked map ids, rebuilt at each opening

    FormSelectMap();

    void OnOpen() override;
    void OnClose() override;

    // Puts the selection frame on button `id`, plays the click and selects the map.
    void SelectMap(int id);
    // A map button: selects an unlocked map, otherwise asks for the unlock video (reward id 8).
    void UnlockMap(int id);
    // The grant of the map-unlock video: stores the unlock and selects the map at once.
    void CallBackVideoSuccess();
    // Loads the background, hides the menu background, starts the intro, shows the loading cover;
    // 2 s later the cover is hidden and this form closes.
    void Play();

    static bool IsMapUnlocked(int id);
    static std::string MapKey(int id);
    static std::string MapSprite(int id);

    // Kept for the match's scene builder: BuildFormSelectMap under `parent`.
    static FormSelectMap& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    void PulseIcon();
    void ShowLock(int id, bool shown);
    void PutFrameOn(int id);
    GameController* Controller() const;
    plat::Routine HideCoverAndClose();
};

// Map selection under `canvas` (hidden): title, back button, the nine map buttons with their
// pictures, names and lock icons, the selection frame and Play; and the unlock popup
// (BuildPopupUnlockMap) as the canvas's next child, linked through `popupUnlockMap`.
FormSelectMap& BuildFormSelectMap(plat::Scene& scene, plat::GameObject& canvas);
