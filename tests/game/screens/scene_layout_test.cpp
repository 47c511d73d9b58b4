// The layout rule of every screen on the 1280 x 720 canvas: with one screen open, no two of its
// active buttons overlap, and every text it shows lies inside the canvas.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_base.hpp"
#include "screens/form_daily_reward.hpp"
#include "screens/form_lucky_wheel.hpp"
#include "screens/form_setting.hpp"
#include "shop/form_pack.hpp"
#include "screens/popup_base.hpp"
#include "tests/game/screens/game_world.hpp"

namespace screens_test {
namespace {

constexpr float kCanvasWidth = 1280, kCanvasHeight = 720;
constexpr float kSlack = 0.5f; // canvas units of rounding

bool Overlap(const plat::Rect& a, const plat::Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
    return w > kSlack && h > kSlack;
}

bool InsideCanvas(const plat::Rect& r) {
    return r.xMin() >= -kSlack && r.yMin() >= -kSlack && r.xMax() <= kCanvasWidth + kSlack &&
           r.yMax() <= kCanvasHeight + kSlack;
}

plat::Rect CanvasRectOf(const plat::GameObject& o) {
    const auto* rect = o.GetComponent<plat::RectTransform>();
    return rect ? rect->CanvasRect() : plat::Rect{};
}

// Checks the screen rooted at `root` as it is shown now.
void CheckScreen(plat::GameObject& root) {
    SCOPED_TRACE(root.name());
    std::vector<plat::Button*> buttons;
    root.GetComponentsInChildren<plat::Button>(buttons);
    std::vector<plat::Button*> live;
    for (plat::Button* b : buttons)
        if (b->isActiveAndEnabled() && b->interactable) live.push_back(b);
    for (size_t i = 0; i < live.size(); ++i)
        for (size_t j = i + 1; j < live.size(); ++j)
            EXPECT_FALSE(Overlap(CanvasRectOf(live[i]->gameObject()), CanvasRectOf(live[j]->gameObject())))
                << live[i]->gameObject().Path() << " overlaps " << live[j]->gameObject().Path();

    std::vector<plat::Text*> texts;
    root.GetComponentsInChildren<plat::Text>(texts);
    for (plat::Text* t : texts) {
        if (!t->isActiveAndEnabled() || t->text.empty()) continue;
        const plat::Rect r = CanvasRectOf(t->gameObject());
        EXPECT_TRUE(InsideCanvas(r)) << t->gameObject().Path() << " at (" << r.x << ", " << r.y << ", " << r.width
                                     << " x " << r.height << ")";
    }
}

TEST(SceneLayout, EveryFormAloneKeepsItsButtonsApartAndItsTextsOnTheCanvas) {
    GameWorld game({{"TutorialStep", 25}, {"hasGiftDaily", 1}});
    game.StartUp();
    std::vector<FormBase*> forms = game.scene().findAll<FormBase>();
    ASSERT_EQ(forms.size(), 24u); // every form of the game
    for (FormBase* form : forms) {
        for (FormBase* other : forms)
            if (other->isOpened) other->Close();
        game.Advance(1);
        form->Open();
        game.Advance(1);
        if (!form->gameObject().activeInHierarchy()) continue; // a form that closes itself at once
        CheckScreen(form->gameObject());
    }
}

TEST(SceneLayout, EveryPopupKeepsItsButtonsApartAndItsTextsOnTheCanvas) {
    GameWorld game({{"TutorialStep", 25}, {"hasGiftDaily", 1}});
    game.StartUp();
    std::vector<PopupBase*> popups = game.scene().findAll<PopupBase>();
    ASSERT_GE(popups.size(), 9u);
    for (PopupBase* popup : popups) {
        if (popup->txtInfor) popup->txtInfor->text = "A message of a usual length for this popup";
        popup->Open();
        game.Advance(0.5);
        CheckScreen(popup->gameObject());
        popup->Close();
    }
}

TEST(SceneLayout, TheMenuStaysUsableUnderTheScreensThatOpenOverIt) {
    GameWorld game({{"TutorialStep", 25}, {"hasGiftDaily", 1}});
    game.StartUp();
    GameManager& hub = game.hub();
    const std::vector<std::string> menuButtons = [&] {
        std::vector<std::string> paths;
        for (const std::string& path : plat::ClickableButtonPaths(game.scene()))
            if (path.rfind("Canvas/FormMenu/", 0) == 0) paths.push_back(path);
        return paths;
    }();
    ASSERT_FALSE(menuButtons.empty());
    // The placeholder overlays show their name and one button and block nothing else.
    for (FormBase* overlay : {static_cast<FormBase*>(hub.formLuckyWheel.get()), static_cast<FormBase*>(hub.formSetting.get()),
                              static_cast<FormBase*>(hub.formDaily.get()), static_cast<FormBase*>(hub.formPack.get())}) {
        SCOPED_TRACE(overlay->gameObject().name());
        overlay->Open();
        game.Advance(0.5);
        for (const std::string& path : menuButtons) EXPECT_TRUE(game.Reachable(path)) << path;
        overlay->Close();
        game.Advance(0.5);
    }
}

} // namespace
} // namespace screens_test
