#include "screens/form_game_play.hpp"

#include <string>

#include "match/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/road_ui.hpp"

void FormGamePlay::OnOpen() {
    if (auto* o = obj_Intro.get()) o->SetActive(true);
    if (auto* o = obj_Start.get()) o->SetActive(false);
    if (auto* t = txtTitle.get()) t->gameObject().SetActive(true);
    FormBase::OnOpen();
}

void FormGamePlay::OnClose() { FormBase::OnClose(); }

FormGamePlay& FormGamePlay::Build(plat::Scene& scene, plat::GameObject* parent) {
    return BuildFormGamePlay(scene, *parent);
}

namespace {
constexpr plat::Color kMissCrossColor{1, 1, 1, 1}; // the colour of an empty miss mark
constexpr float kTopBarWidth = 600;                // behind the title, the score and the pause button
} // namespace

FormGamePlay& BuildFormGamePlay(plat::Scene& scene, plat::GameObject& canvas) {
    using RoadUi::RectSpec;
    plat::GameObject& panel = RoadUi::MakeFormObject(scene, canvas, "FormGamePlay");
    FormGamePlay& hud = panel.AddComponent<FormGamePlay>();

    // Top bar: miss marks on the left, title and score in the middle. The bar's plate stays in the
    // middle, between the two top-row positions, so that no enemy standing there has its head in
    // it on any screen shape (they come nearest the middle on 4:3).
    RoadUi::Picture(scene, &panel, "imgTopBar", {{0, 0}, {kTopBarWidth, 96}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}}, "", {0, 0, 0, 0.2f});
    // The three miss marks: empty white tokens in a dark slot, turned red by the controller at
    // each miss. Their cross is white, so it shows only on a red (taken) mark.
    for (int i = 0; i < 3; ++i) {
        const plat::Vec2 at{40.f + 56.f * static_cast<float>(i), -26};
        RoadUi::Picture(scene, &panel, "imgMissSlot" + std::to_string(i), {at, {48, 48}, {0, 1}, {0, 1}}, "hud_miss_slot",
                        {0.1f, 0.1f, 0.15f, 0.6f});
        plat::Image& mark = RoadUi::Picture(scene, &panel, "imgMiss" + std::to_string(i), {at, {42, 42}, {0, 1}, {0, 1}}, "hud_miss_mark");
        RoadUi::Label(scene, &mark.gameObject(), "txtMiss", RectSpec::Stretch(), "X", 30, kMissCrossColor).bold = true;
        hud.lst_ImgMiss.push_back(mark.ref<plat::Image>());
    }
    hud.txtTitle = RoadUi::Label(scene, &panel, "txtTitle", {{0, -8}, {400, 30}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
                                 RoadContent::kHudTitle, 22, {1, 0.85f, 0.3f, 1})
                       .ref<plat::Text>();
    plat::Text& score = RoadUi::Label(scene, &panel, "txt_Score", {{0, -38}, {300, 56}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
                                      "0", 46);
    score.bold = true;
    hud.txt_Score = score.ref<plat::Text>();

    // The intro block: its first child is the start hint the controller shows during the intro.
    plat::GameObject& intro = plat::ui::MakeRect(scene, &panel, "obj_Intro", RectSpec::Stretch());
    plat::Text& hint = RoadUi::Label(scene, &intro, "txtTapToStart", RectSpec::Centered(0, 200, 760, 60),
                                     RoadContent::kHudIntroHint, 38, {1, 0.95f, 0.4f, 1});
    hint.bold = true;
    hint.gameObject().SetActive(false);
    hud.obj_Intro = intro.ref();

    // The started block: the fight line, and the pause button in the top bar right of the score,
    // clear of the top-right position, which lies nearer the corner on screens narrower than 16:9.
    plat::GameObject& started = plat::ui::MakeRect(scene, &panel, "obj_Start", RectSpec::Stretch());
    hud.txtFight = RoadUi::Label(scene, &started, "txtFight", {{-150, -30}, {200, 40}, {1, 1}, {1, 1}, {0.5f, 0.5f}},
                                 RoadContent::kHudFight, 26, {1, 0.4f, 0.3f, 1})
                       .ref<plat::Text>();
    plat::Button& pause = RoadUi::ActionButton(scene, &started, "btnPause", {{250, -12}, {84, 72}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
                                               "II", "btn_pause", [] {
                                                   if (GameController* c = GameController::instance) c->PauseGame(true);
                                               },
                                               32);
    hud.btnPause = pause.ref<plat::Button>();
    started.SetActive(false);
    hud.obj_Start = started.ref();
    return hud;
}
