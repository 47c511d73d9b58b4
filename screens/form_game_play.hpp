#pragma once
// Stand-in for the in-match HUD. Its scene holds the intro block, the started block and the
// title; the match controller does everything else through its own references. Its button
// pauses the match.
#include <vector>

#include "platform/core/handle.hpp"
#include "screens/form_base.hpp"

namespace plat {
class Image;
class Text;
} // namespace plat

class FormGamePlay : public FormBase {
public:
    plat::Ref<plat::GameObject> obj_Intro;
    plat::Ref<plat::GameObject> obj_Start;
    plat::Ref<plat::Text> txt_Score;
    plat::Ref<plat::Text> txtTitle;
    plat::Ref<plat::Text> txtFight;
    std::vector<plat::Ref<plat::Image>> lst_ImgMiss;

    // Shows the intro block, hides the started block, shows the title, then opens.
    void Open() override;
    void Close() override;

    static FormGamePlay& Build(plat::Scene& scene, plat::GameObject* parent);
};
