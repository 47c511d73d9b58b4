#pragma once
// Stand-in for the revive count-down: shows its name; its button ends the count-down at once,
// revives the player through the match controller and closes.
#include "screens/form_base.hpp"

namespace plat {
class Text;
}

class FormCoundownReturnGame : public FormBase {
public:
    plat::Ref<plat::Text> txtCountdown;
    int count = 3;

    void Finish();

    void Open() override { FormBase::Open(); }
    void Close() override { FormBase::Close(); }

    static FormCoundownReturnGame& Build(plat::Scene& scene, plat::GameObject* parent);
};
