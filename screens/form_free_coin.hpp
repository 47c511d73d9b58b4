#pragma once
// Stand-in for the free-coins screen (form id 4): shows its name; its back button returns to the
// menu through the screen hub.
#include "screens/form_base.hpp"

class FormFreeCoin : public FormBase {
public:
    bool isShowInGame = false; // the in-game variant with its own background (set before opening)
    // Starts the video cool-down (recorded here).
    void AddTime() { Record("AddTime"); }

    void Open() override { FormBase::Open(); }
    void Close() override { FormBase::Close(); }

    static FormFreeCoin& Build(plat::Scene& scene, plat::GameObject* parent);
};
