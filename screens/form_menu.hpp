#pragma once
// Stand-in for the main menu: records its openings; its button starts a match at once (the real
// road goes through gun and map selection).
#include "screens/form_base.hpp"

class FormMenu : public FormBase {
public:
    bool isHaveGoldKillEnemy = false; // a menu boss paid coins; the character preview clears it

    void Open() override { FormBase::Open(); }
    void Close() override { FormBase::Close(); }
    void Play();

    static FormMenu& Build(plat::Scene& scene, plat::GameObject* parent);
};
