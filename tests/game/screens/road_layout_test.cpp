// Layout of the road's screens in the states the one-screen-at-a-time check does not reach: the
// HUD during play (its pause button beside the six position buttons) and the result screen with
// the double-coins offer, then with the certificate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_game_play.hpp"
#include "screens/form_menu.hpp"
#include "tests/game/screens/road_world.hpp"

namespace {

using road_test::RoadWorld;

constexpr float kSlack = 0.5f;

plat::Rect RectOf(const plat::GameObject& o) { return o.GetComponent<plat::RectTransform>()->CanvasRect(); }

bool Overlap(const plat::Rect& a, const plat::Rect& b) {
    return std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin()) > kSlack &&
           std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin()) > kSlack;
}

// No two active buttons under `root` overlap; every text shown lies on the 1280 x 720 canvas.
void CheckLayout(plat::GameObject& root) {
    std::vector<plat::Button*> all, live;
    root.GetComponentsInChildren<plat::Button>(all);
    for (plat::Button* b : all)
        if (b->isActiveAndEnabled()) live.push_back(b);
    for (size_t i = 0; i < live.size(); ++i)
        for (size_t j = i + 1; j < live.size(); ++j)
            EXPECT_FALSE(Overlap(RectOf(live[i]->gameObject()), RectOf(live[j]->gameObject())))
                << live[i]->gameObject().Path() << " overlaps " << live[j]->gameObject().Path();
    std::vector<plat::Text*> texts;
    root.GetComponentsInChildren<plat::Text>(texts);
    for (plat::Text* t : texts) {
        if (!t->isActiveAndEnabled() || t->text.empty()) continue;
        const plat::Rect r = RectOf(t->gameObject());
        EXPECT_TRUE(r.xMin() >= -kSlack && r.yMin() >= -kSlack && r.xMax() <= 1280 + kSlack && r.yMax() <= 720 + kSlack)
            << t->gameObject().Path();
    }
}

struct Played : RoadWorld {
    Played()
        : RoadWorld([] {
              plat::PlayerPrefs::SetInt("TutorialStep", 25);
              plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
          }) {
        StartUp();
    }
};

TEST(RoadLayout, TheHudDuringPlayKeepsThePauseButtonClearOfThePositionButtons) {
    Played w;
    w.Get<FormMenu>().Close();
    w.gc().StartIntro();
    w.Advance(1.3);
    const int p = w.StandingEnemy();
    ASSERT_GE(p, 0);
    w.gc().OnClickBtnTarget(p);
    w.Advance(0.5);
    ASSERT_TRUE(w.Get<FormGamePlay>().obj_Start->activeSelf());
    CheckLayout(w.Get<FormGamePlay>().gameObject());
}

TEST(RoadLayout, TheResultScreenWithTheOfferAndWithTheCertificate) {
    Played w;
    FormGameOver& over = w.Get<FormGameOver>();
    w.Get<FormMenu>().Close();
    w.Advance(0.4);
    over.indexRdMatchShowX2 = 1;
    w.gc().score = 123456;
    w.gc().coinEarned = 99999;
    over.Open();
    w.Advance(1.4);
    ASSERT_TRUE(over.btnClickInChar->gameObject().activeSelf());
    over.txtRank->text = " CALCULATING...";
    CheckLayout(over.gameObject());
    over.AddDoubleCoin();
    w.Advance(1);
    ASSERT_TRUE(over.img_Certificate->activeSelf());
    CheckLayout(over.gameObject());
}

} // namespace
