#pragma once
// Stand-in for the bundle-pack form (form id 12): it keeps the fields others set before opening it;
// its close button is the hub's ClosePack (the picker follows unless opened from the coin store).
#include "screens/form_base.hpp"

class FormPack : public FormBase {
public:
    int idPack = 0;        // pack number shown
    int idShow = 0;        // 1: opened from the coin store
    bool isOffTab = false; // shown alone as the game-over offer
    // Contents of the pack shown: gems, coins, normal boxes and the fourth gift.
    int valuegift1 = 0, valueGift2 = 0, valueGift3 = 0, valueGift4 = 0;

    void Close() override; // clears idPack, isOffTab and idShow, then closes

    void Open() override { FormBase::Open(); }

    static FormPack& Build(plat::Scene& scene, plat::GameObject* parent);
};
