#pragma once
// The in-match HUD: the match controller opens it when the intro begins and closes it when the
// match ends or is quit. The controller changes everything on it through its own references (the
// score text, the miss marks, the intro and started blocks); the HUD only resets its blocks when
// it opens. Its pause button sits in the started block, so it shows only during scoring play.
#include <vector>

#include "platform/core/handle.hpp"
#include "screens/form_base.hpp"

namespace plat {
class Button;
class Image;
class Text;
} // namespace plat

class FormGamePlay : public FormBase {
public:
    plat::Ref<plat::GameObject> obj_Intro; // the intro block; its first child is the start hint
    plat::Ref<plat::GameObject> obj_Start; // shown once play has started; hidden when a match is quit
    plat::Ref<plat::Text> txt_Score;
    plat::Ref<plat::Text> txtTitle;
    plat::Ref<plat::Text> txtFight;
    std::vector<plat::Ref<plat::Image>> lst_ImgMiss;

    // Shows the intro block, hides the started block, shows the title, then the base open.
    void OnOpen() override;
    void OnClose() override;

    // The pause button (in the started block).
    plat::Ref<plat::Button> btnPause;

    // Kept for the match's scene builder: BuildFormGamePlay under `parent`.
    static FormGamePlay& Build(plat::Scene& scene, plat::GameObject* parent);
};

// The HUD under `canvas` (hidden): title, score, three miss marks, the intro block with its hint,
// the started block with the pause button. It has no background: taps reach the playfield's
// position buttons, which the match's scene builder adds on top.
FormGamePlay& BuildFormGamePlay(plat::Scene& scene, plat::GameObject& canvas);
