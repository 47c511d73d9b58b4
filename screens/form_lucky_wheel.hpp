#pragma once
// Stand-in for the lucky wheel, opened over the menu: shows its name and records the prizes it is
// asked to grant; its close button closes it (the wheel never turns here).
#include <string>

#include "screens/form_base.hpp"

class MiniGame_Controller;

class FormLuckyWheel : public FormBase {
public:
    bool isPlaying = false; // the wheel turns: the close button is ignored
    plat::Ref<MiniGame_Controller> miniController; // the round controller, on the wheel's object
    bool IsPlaying() const { return isPlaying; }
    void Reward(int id) { Record("Reward " + std::to_string(id)); }
    void CloseLuckyWheel();

    void Open() override { FormBase::Open(); }
    void Close() override { FormBase::Close(); }

    static FormLuckyWheel& Build(plat::Scene& scene, plat::GameObject* parent);
};
