#pragma once
// The refund of the earlier version's purchases. Opening it runs the check (CheckUser): once per
// installation ("firstOpenApp"), a save of the earlier version ("FirstGunTime" set) has every
// item it owned counted by category and paid in coins (a plain addition to Coin); the screen then
// shows the counts and the total until the claim, whose message popup opens the game. On a new
// installation, or any later opening, the screen stays closed and the game opens at once. The old
// keys are only read.
//
// Rules it keeps beyond that flow (each has a test):
// - Each shoe key is counted once (the old format has no special shoes).
// - The refund is added to the balance the store loaded in its first frame: an opening before
//   that load waits for it, so the load cannot overwrite the refund.
// Nothing in play opens this screen; the hub opens the game directly.
#include <vector>

#include "platform/core/handle.hpp"
#include "screens/form_base.hpp"

class ConfigManager;
class PopupInfor;

namespace plat {
class GameObject;
class Scene;
class Text;
} // namespace plat

class BackupOldData : public FormBase {
public:
    plat::Ref<ConfigManager> configManager; // null: the scene's store
    // One per category (faces, glasses, hair, hats, shirts, shoes, trousers, accessories, guns);
    // the text of each one's first child shows its count.
    std::vector<plat::Ref<plat::GameObject>> lstItems;
    plat::Ref<PopupInfor> popupInfor; // null: the hub's
    plat::Ref<plat::Text> txtCoin;
    int coinBack = 0;
    int countShirtOpened = 0, countTrousOpened = 0, countShoesOpened = 0, countHairOpened = 0,
        countGlassOpened = 0, countAccOpened = 0, countGunOpened = 0, countHatOpened = 0, countFaceOpened = 0;

    void OnOpen() override;
    void OnClose() override;
    // The claim button.
    void OnClaim();

    static BackupOldData& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    // The check itself, on a loaded store.
    void CheckUser(ConfigManager& store);
    plat::Routine CheckWhenLoaded();
    ConfigManager* Store() const;
    void ShowCount(int label, int count);
    plat::RoutineHandle waiting_;
};
