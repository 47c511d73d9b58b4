// The layout rule of every screen on every screen class the game fits: with one screen open, no
// two of its active buttons overlap, and every text it shows lies inside the canvas.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/ui/click_path.hpp"
#include "screens/form_base.hpp"
#include "screens/form_daily_reward.hpp"
#include "screens/form_lucky_wheel.hpp"
#include "screens/form_setting.hpp"
#include "shop/form_pack.hpp"
#include "shop/form_select_pack.hpp"
#include "shop/form_shop_coin.hpp"
#include "screens/popup_base.hpp"
#include "tests/game/screens/game_world.hpp"
#include "tests/game/screens/layout_rule.hpp"
#include "tests/support/screen_classes.hpp"

namespace screens_test {
namespace {

using testing_support::ScreenClass;

// The game after start-up, the tutorial done and today's login reward taken, on one screen class.
class SceneLayout : public testing::TestWithParam<ScreenClass> {
protected:
    // The game member is built first, with the two saved values and the screen class's size, so
    // both are in place when the body runs the start-up.
    SceneLayout() : game({{"TutorialStep", 25}, {"hasGiftDaily", 1}}, GetParam().width, GetParam().height) { game.StartUp(); }
    // GoogleTest builds a new fixture for each test on each screen class, so forms left open by
    // one test do not reach the next.
    GameWorld game;
};

TEST_P(SceneLayout, EveryFormAloneKeepsItsButtonsApartAndItsTextsOnTheCanvas) {
    // An exact count, checked before the walk: a form added to the scene or dropped from it fails
    // here until the number is changed with it.
    ASSERT_EQ(game.scene().findAll<FormBase>().size(), 24u); // every form of the game
    game.ShowEachFormAlone([](FormBase& form) {
        // Such a form passes without a layout check, since it has nothing on screen to measure.
        if (!form.gameObject().activeInHierarchy()) return; // a form that closes itself at once
        ExpectLayoutRule(form.gameObject());
    });
}

TEST_P(SceneLayout, EveryPopupKeepsItsButtonsApartAndItsTextsOnTheCanvas) {
    std::vector<PopupBase*> popups = game.scene().findAll<PopupBase>();
    ASSERT_GE(popups.size(), 9u);
    for (PopupBase* popup : popups) {
        // Not every popup has this text, hence the null check. The message is written before Open,
        // so the layout measured half a second later has words in it.
        if (popup->txtInfor) popup->txtInfor->text = "A message of a usual length for this popup";
        popup->Open();
        game.Advance(0.5);
        ExpectLayoutRule(popup->gameObject());
        // No time passes between this Close and the next popup's Open, but the rule is given one
        // popup's own object at a time.
        popup->Close();
    }
}

TEST_P(SceneLayout, TheSettingsBlockTheMenuBeneathAndKeepTheirControlsInReach) {
    GameManager& hub = game.hub();
    std::vector<std::string> menuButtons;
    // Collected while the menu is uncovered, so a path that stops being reachable later was
    // blocked by the form opened over it. rfind from position 0 is a prefix test:
    // "Canvas/FormMenu/btnPlay" is kept, "Canvas/FormSetting/..." is not.
    for (const std::string& path : plat::ClickableButtonPaths(game.scene()))
        if (path.rfind("Canvas/FormMenu/", 0) == 0) menuButtons.push_back(path);
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(menuButtons.empty());
    hub.formSetting->Open();
    game.Advance(0.5);
    for (const std::string& path : menuButtons) EXPECT_FALSE(game.Reachable(path)) << path;
    for (const char* own : {"sliderMusic", "sliderSound", "btnStats", "btnCredits", "btnRanking", "btnClose"})
        EXPECT_TRUE(game.Reachable(std::string("Canvas/FormSetting/obj_MainPopup/") + own)) << own;
    hub.formSetting->Close();
    game.Advance(0.5);
}

TEST_P(SceneLayout, ThePackFormThePackPickerAndTheCoinStoreBlockTheMenuBeneath) {
    GameManager& hub = game.hub();
    std::vector<std::string> menuButtons;
    for (const std::string& path : plat::ClickableButtonPaths(game.scene()))
        if (path.rfind("Canvas/FormMenu/", 0) == 0) menuButtons.push_back(path);
    ASSERT_FALSE(menuButtons.empty());
    // Each form is paired with one of its own buttons, to show that what blocks the menu does not
    // block the form as well. The pointers are borrowed from the hub.
    const struct {
        FormBase* form;
        const char* ownButton;
    } screens[] = {{hub.formPack.get(), "Canvas/FormPack/panel/btnBuy0"},
                   {hub.formSelectPack.get(), "Canvas/FormSelectPack/Packs/btnPack1"},
                   {hub.formShopCoin.get(), "Canvas/FormShopCoin/pageCoins/coinPack0/btnBuy"}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.form->gameObject().name());
        s.form->Open();
        game.Advance(0.5);
        for (const std::string& path : menuButtons) EXPECT_FALSE(game.Reachable(path)) << path;
        EXPECT_TRUE(game.Reachable(s.ownButton));
        s.form->Close();
        // Lets the closed form have half a second before the next one opens.
        game.Advance(0.5);
    }
}

TEST_P(SceneLayout, TheLoginRewardBlocksTheMenuBeneathAndKeepsItsOwnButtonsReachable) {
    std::vector<std::string> menuButtons;
    for (const std::string& path : plat::ClickableButtonPaths(game.scene()))
        if (path.rfind("Canvas/FormMenu/", 0) == 0) menuButtons.push_back(path);
    ASSERT_FALSE(menuButtons.empty());
    game.hub().formDaily->Open();
    game.Advance(0.5);
    for (const std::string& path : menuButtons) EXPECT_FALSE(game.Reachable(path)) << path;
    EXPECT_TRUE(game.Reachable("Canvas/FormDailyReward/panel/btnClaim"));
    EXPECT_TRUE(game.Reachable("Canvas/FormDailyReward/btnClose"));
    // The cells are named item0 to item6, and each must be reachable whatever its day.
    for (int cell = 0; cell < 7; ++cell)
        EXPECT_TRUE(game.Reachable("Canvas/FormDailyReward/panel/Days/item" + std::to_string(cell))) << cell;
}

TEST_P(SceneLayout, TheLuckyWheelBlocksTheMenuBeneathAndKeepsItsOwnButtonsReachable) {
    std::vector<std::string> menuButtons;
    for (const std::string& path : plat::ClickableButtonPaths(game.scene()))
        if (path.rfind("Canvas/FormMenu/", 0) == 0) menuButtons.push_back(path);
    ASSERT_FALSE(menuButtons.empty());
    game.hub().formLuckyWheel->Open();
    game.Advance(1);
    for (const std::string& path : menuButtons) EXPECT_FALSE(game.Reachable(path)) << path;
    for (const char* button : {"panel/btnSpin", "panel/btnVSpin", "panel/btnPay", "btnClose"})
        EXPECT_TRUE(game.Reachable(std::string("Canvas/FormLuckyWheel/") + button)) << button;
}

TEST_P(SceneLayout, TheCreditsRollInsideTheirPanelClearOfItsTitleAndBack) {
    GameManager& hub = game.hub();
    hub.formSetting->Open();
    game.Advance(0.5);
    // Click goes through hit testing, so the settings have to be open and faded in before this.
    ASSERT_TRUE(game.Click("Canvas/FormSetting/obj_MainPopup/btnCredits"));
    game.Advance(0.8);
    plat::GameObject* panel = game.scene().FindPath("Canvas/FormSetting/pn_Credits");
    ASSERT_NE(panel, nullptr);
    plat::GameObject* title = panel->ChildByName("txtTitle");
    plat::GameObject* back = panel->ChildByName("btnClose");
    plat::Text* credits = nullptr;
    std::vector<plat::Text*> texts;
    panel->GetComponentsInChildren<plat::Text>(texts, true);
    // The panel holds several texts, so the rolling one is picked by its object's name.
    for (plat::Text* t : texts)
        if (t->gameObject().name() == "txtCredits") credits = t;
    // All three are dereferenced below, so a missing one ends the test here.
    ASSERT_TRUE(title && back && credits);
    const plat::Rect panelRect = CanvasRectOf(*panel);
    int shown = 0;
    // Thirteen samples, a second apart. The time moves in the loop's increment, so a sample
    // skipped by continue still lets the credits roll on.
    for (int second = 0; second < 13; ++second, game.Advance(1)) {
        SCOPED_TRACE(second);
        // Measured anew each second because the text moves; an empty result means nothing of it
        // shows at that moment.
        const std::optional<plat::Rect> r = ShownRect(credits->gameObject());
        if (!r) continue;
        ++shown;
        // Touching an edge counts as inside: with a panel from x 100 to 500, credits from 100 to
        // 500 pass and credits reaching 501 fail.
        EXPECT_TRUE(r->xMin() >= panelRect.xMin() && r->xMax() <= panelRect.xMax() && r->yMin() >= panelRect.yMin() &&
                    r->yMax() <= panelRect.yMax())
            << "the credits stay inside their panel";
        // Staying inside the panel is not enough, as the back button and the title are children of
        // that same panel.
        EXPECT_FALSE(Overlap(*r, CanvasRectOf(*back))) << "the credits run behind BACK";
        EXPECT_FALSE(Overlap(*r, CanvasRectOf(*title))) << "the credits run over the title";
    }
    // Guards against a hollow pass: credits that never appeared would skip every sample above. At
    // least 8 of the 13 must show them.
    EXPECT_GE(shown, 8) << "the credits show for most of their roll";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, SceneLayout, testing::ValuesIn(testing_support::kScreenClasses),
                         testing_support::ScreenClassName);

} // namespace
} // namespace screens_test
