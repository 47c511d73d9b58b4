// Forms fade in and out through their canvas group; popups show and hide at once; the shared
// reward and message popups.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/config_manager.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/anim/slide_in_out.hpp"
#include "platform/anim/sprite_animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/routine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"
#include "screens/form_base.hpp"
#include "screens/form_menu.hpp"
#include "screens/popup_base.hpp"
#include "screens/popup_gift.hpp"
#include "screens/popup_infor.hpp"
#include "tests/game/screens/game_world.hpp"
#include "tests/support/strict_figures.hpp"
#include "tests/support/world.hpp"

namespace screens_test {
namespace {

using plat::ui::RectSpec;

// A form that counts the frames its routine ran, to see when its routines end.
class TickingForm : public FormBase {
public:
    // Goes up by one for each frame the routine below runs, so a count that stops rising means the
    // routine has ended.
    int ticks = 0;
    void StartTicking() { StartCoroutine(Tick()); }

private:
    // The loop has no exit of its own, so only something outside it can end it. That lets the
    // fade-out test take a frozen count as proof that hiding the form stopped it.
    plat::Routine Tick() {
        for (;;) {
            ++ticks;
            co_await plat::NextFrame();
        }
    }
};

// A hidden form with its own canvas group and one sliding child, loaded and stepped once. Each
// test therefore starts from the closed state and has to go through Open. The pointers are plain
// views into objects of the scene, valid as long as world lives.
class FormFixture : public ::testing::Test {
protected:
    testing_support::World world;
    plat::GameObject* canvas = nullptr;
    TickingForm* form = nullptr;
    plat::CanvasGroup* group = nullptr;
    plat::SlideInOut* slide = nullptr;

    void SetUp() override {
        canvas = &plat::ui::MakeCanvas(world.scene());
        plat::GameObject& o = plat::ui::MakeRect(world.scene(), canvas, "Form", RectSpec::Stretch());
        group = &o.AddComponent<plat::CanvasGroup>();
        form = &o.AddComponent<TickingForm>();
        // Set by hand, so the form fades this very group and the tests can read it through the
        // group pointer. The case with no group set has its own test below.
        form->cgForm = group->ref<plat::CanvasGroup>();
        plat::GameObject& element = plat::ui::MakeRect(world.scene(), &o, "element", RectSpec::Centered(0, 0, 100, 100));
        slide = &element.AddComponent<plat::SlideInOut>();
        slide->time = 0.2f;
        form->lst_ObjAnim.push_back(slide->ref<plat::SlideInOut>());
        // Hidden before the load, so a form found active later was shown by Open and not by the
        // setup.
        o.SetActive(false);
        world.Load();
        world.Step();
    }
};

// The first checks run with no frame stepped after Open, so the zero alpha, the blocked input and
// the started slide must all come from the call itself.
TEST_F(FormFixture, OpenShowsAtOnceAndFadesInWithInputOffForThreeTenths) {
    form->Open();
    EXPECT_TRUE(form->isOpened);
    EXPECT_TRUE(form->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_TRUE(slide->isSliding());

    // One 10 ms frame short of the 0.3 s: input is still off and the alpha below 1. The single
    // frame after it completes both.
    world.Advance(0.29);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_LT(group->alpha, 1);
    world.Advance(0.01);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_TRUE(form->isOpened);
}

TEST_F(FormFixture, TheFadeInTakesThreeTenthsWhateverTimeMoveInSays) {
    // Far longer than the real fade: if this value were used, input would still be off at the 0.3
    // s check.
    form->timeMoveIn = 2;
    form->Open();
    world.Advance(0.3);
    EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(FormFixture, CloseFadesOutForTimeMoveOutThenHides) {
    struct Case {
        float timeMoveOut;
        // One less than the fade's length in frames: 0.5 s is 50 frames, so the form is active
        // after 49 and hidden by the 50th. With a time of 0 it is still active right after Close
        // and goes on the next frame.
        int framesStillShown; // 10 ms frames after Close in which the form is still active
    };
    // The same form serves all three cases, so the second and third also prove that a form hidden
    // by its fade-out can be opened again.
    for (const Case c : {Case{0.5f, 49}, Case{0.3f, 29}, Case{0.0f, 0}}) {
        SCOPED_TRACE(c.timeMoveOut);
        form->Open();
        world.Advance(0.3);
        form->timeMoveOut = c.timeMoveOut;
        form->Close();
        EXPECT_FALSE(form->isOpened);
        EXPECT_FALSE(group->blocksRaycasts);
        EXPECT_TRUE(slide->isOut());
        world.Step(c.framesStillShown);
        EXPECT_TRUE(form->gameObject().activeSelf());
        world.Step();
        EXPECT_FALSE(form->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(group->alpha, 0);
        EXPECT_TRUE(group->blocksRaycasts) << "input is back on for the next opening";
    }
}

TEST_F(FormFixture, AFormsRoutinesRunThroughItsFadeOutAndEndWhenItHides) {
    form->timeMoveOut = 0.2f;
    form->Open();
    world.Advance(0.3);
    form->StartTicking();
    form->Close();
    // Taken right after Close, so a higher count later can only come from frames run during the
    // fade-out.
    const int atClose = form->ticks;
    world.Advance(0.1);
    EXPECT_GT(form->ticks, atClose);
    // 0.3 s after Close, past the 0.2 s fade-out, so the form is hidden when the count is taken. A
    // routine still alive would add to it in the next 0.2 s.
    world.Advance(0.2);
    const int atHide = form->ticks;
    world.Advance(0.2);
    EXPECT_EQ(form->ticks, atHide);
}

TEST_F(FormFixture, AFormWithoutAGroupGetsOne) {
    plat::GameObject& bare = plat::ui::MakeRect(world.scene(), canvas, "Bare", RectSpec::Stretch());
    // Neither a group component nor cgForm is set here, so Open has to add the one and point the
    // other at it before it can fade.
    auto& plain = bare.AddComponent<FormBase>();
    bare.SetActive(false);
    plain.Open();
    ASSERT_NE(bare.GetComponent<plat::CanvasGroup>(), nullptr);
    EXPECT_EQ(plain.cgForm.get(), bare.GetComponent<plat::CanvasGroup>());
    world.Advance(0.3);
    EXPECT_FLOAT_EQ(bare.GetComponent<plat::CanvasGroup>()->alpha, 1);
}

TEST_F(FormFixture, OpeningAFormThatIsAlreadyOpenChangesNothing) {
    form->Open();
    world.Advance(0.1);
    const float alpha = group->alpha;
    ASSERT_GT(alpha, 0);
    form->Open();
    EXPECT_FLOAT_EQ(group->alpha, alpha) << "no new fade from zero";
    // 0.1 + 0.2 makes 0.3 s since the first Open. Had the second call restarted the timing, only
    // 0.2 s of it would have passed and input would still be off.
    world.Advance(0.2);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->blocksRaycasts) << "the first fade-in still ends 0.3 s after the first opening";
    form->Open();
    world.Step();
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->blocksRaycasts);
    // Open was called three times, but the two ignored calls are not counted.
    EXPECT_EQ(form->CountCalls("Open"), 1);
}

// A form with steps of its own: they run only when the form really opens or closes.
class StepsForm : public FormBase {
public:
    int opened = 0, closed = 0;

protected:
    void OnOpen() override {
        // Counted before the base step is called. An override that left out the base call would
        // drop FormBase's own part of the opening.
        ++opened;
        FormBase::OnOpen();
    }
    void OnClose() override {
        ++closed;
        FormBase::OnClose();
    }
};

TEST(FormSteps, AFormsOwnStepsRunOnlyWhenItReallyOpensOrCloses) {
    testing_support::World world;
    plat::GameObject& canvas = plat::ui::MakeCanvas(world.scene());
    // The object is left active, unlike in the fixture, so the ignored Close below shows that
    // being active is not enough to count as open.
    StepsForm& form = plat::ui::MakeRect(world.scene(), &canvas, "Form", RectSpec::Stretch()).AddComponent<StepsForm>();
    form.Close(); // closed from the start
    EXPECT_EQ(form.closed, 0);
    form.Open();
    form.Open();
    EXPECT_EQ(form.opened, 1);
    form.Close();
    world.Advance(0.1);
    form.Close(); // still fading out
    EXPECT_EQ(form.closed, 1);
    EXPECT_EQ(form.CountCalls("Close"), 1);
    form.Open(); // reopened while it fades out
    EXPECT_EQ(form.opened, 2);
    EXPECT_TRUE(form.isOpened);
}

TEST_F(FormFixture, AFormReopenedWhileItFadesOutStaysOpen) {
    // Reopened anywhere in its 0.3 s fade-out, the form fades in and stays: the old fade's end
    // no longer hides it.
    for (const double gap : {0.0, 0.05, 0.1, 0.2, 0.29}) {
        SCOPED_TRACE(gap);
        form->Open();
        world.Advance(0.3);
        form->timeMoveOut = 0.3f;
        form->Close();
        world.Advance(gap);
        // The reopening must meet a form that is still fading; once hidden, it would be an
        // ordinary opening and prove nothing here.
        ASSERT_TRUE(form->gameObject().activeSelf());
        form->Open();
        world.Advance(0.3);
        EXPECT_TRUE(form->isOpened);
        EXPECT_TRUE(form->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(group->alpha, 1);
        EXPECT_TRUE(group->blocksRaycasts);
        world.Advance(1);
        EXPECT_TRUE(form->gameObject().activeSelf()) << "still shown long after";
        EXPECT_FLOAT_EQ(group->alpha, 1);
        // Leaves the form hidden for the next gap. The extra 0.01 s is one frame more than the 0.3
        // s fade-out needs.
        form->Close();
        world.Advance(0.31);
        ASSERT_FALSE(form->gameObject().activeSelf());
    }
}

TEST_F(FormFixture, AFormClosedWhileItFadesInKeepsItsInputOffAndHides) {
    for (const double gap : {0.0, 0.1, 0.29}) {
        SCOPED_TRACE(gap);
        form->Open();
        world.Advance(gap);
        form->timeMoveOut = 0.5f;
        form->Close();
        // After this the fade-in's 0.3 s are over for every gap, while the 0.5 s fade-out is not.
        // With a gap of 0.1 the fade-in was due 0.2 s after Close. The further 0.21 s makes 0.51 s
        // and passes the hide.
        world.Advance(0.3);
        EXPECT_FALSE(group->blocksRaycasts) << "the fade-in's end does not turn a closing form's input on";
        EXPECT_TRUE(form->gameObject().activeSelf());
        EXPECT_LT(group->alpha, 1);
        world.Advance(0.21);
        EXPECT_FALSE(form->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(group->alpha, 0);
        EXPECT_TRUE(group->blocksRaycasts) << "input is back on for the next opening";
    }
}

TEST_F(FormFixture, GetCoinsWritesTheBalanceInMoneyFormat) {
    GameWorld game; // a store with its first-run balance
    game.Step();
    plat::Text& label = game.Get<FormMenu>().gameObject().AddComponent<plat::Text>();
    // The balance has to be set first, because the label's text is written by the GetCoins call.
    game.game().store->SetCoin(1234567);
    game.Get<FormMenu>().GetCoins(label);
    EXPECT_EQ(label.text, "1.234.567");
}

class PopupFixture : public ::testing::Test {
protected:
    // Declared before world, so it is constructed before it and destroyed after it.
    testing_support::StrictFigures strict;
    testing_support::World world;
    PopupBase* popup = nullptr;
    plat::SlideInOut* slide = nullptr;

    void SetUp() override {
        plat::GameObject& canvas = plat::ui::MakeCanvas(world.scene());
        plat::GameObject& o = plat::ui::MakeRect(world.scene(), &canvas, "Popup", RectSpec::Stretch());
        popup = &o.AddComponent<PopupBase>();
        plat::GameObject& panel = plat::ui::MakeRect(world.scene(), &o, "panel", RectSpec::Centered(0, 0, 300, 200));
        slide = &panel.AddComponent<plat::SlideInOut>();
        popup->geAmin = slide->ref<plat::SlideInOut>();
        o.SetActive(false);
        world.Load();
        world.Step();
    }
};

TEST_F(PopupFixture, ShownAndHiddenAtOnceWithItsSlide) {
    popup->Open();
    EXPECT_TRUE(popup->isOpened);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_TRUE(slide->isSliding());
    world.Advance(0.1);
    // No frame is stepped before the checks, so a popup that faded out as forms do would fail
    // here.
    popup->OnClickOk();
    EXPECT_FALSE(popup->isOpened);
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "hidden in the same frame";
}

TEST_F(PopupFixture, NoSlideWhenTheSceneSaysSo) {
    // Must be set before Open. The panel then neither slides nor waits outside, which is why both
    // states are checked.
    popup->isCheckNotMoveSlide = true;
    popup->Open();
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_FALSE(slide->isSliding());
    EXPECT_FALSE(slide->isOut());
}

class GiftFixture : public ::testing::Test {
protected:
    testing_support::StrictFigures strict;
    testing_support::World world;
    PopupGift* gift = nullptr;

    void SetUp() override {
        plat::GameObject& canvas = plat::ui::MakeCanvas(world.scene());
        gift = &PopupGift::Build(world.scene(), &canvas);
        world.Load();
        world.Step();
    }
    plat::SkeletonGraphic& burst() { return *gift->animEffCoin; }
    plat::Text& amount() { return *gift->txt_Coin; }
};

TEST_F(GiftFixture, TheAmountFliesAfterSixTenthsAndThePopupClosesItselfAtOneSix) {
    gift->id = 1;
    amount().text = "+5";
    gift->Open();
    EXPECT_TRUE(gift->isOpened);
    EXPECT_EQ(burst().AnimationState().CurrentAnimationName(0), "effec_coin_2");
    EXPECT_FALSE(burst().AnimationState().GetCurrent(0)->loop);
    EXPECT_FALSE(amount().gameObject().activeSelf());

    world.Advance(0.59);
    EXPECT_FALSE(amount().gameObject().activeSelf());
    world.Advance(0.01);
    EXPECT_TRUE(amount().gameObject().activeSelf());
    EXPECT_EQ(gift->anim_TextFly->currentState(), "anim_Efftextfly");
    EXPECT_EQ(amount().text, "+5");

    world.Advance(0.99);
    EXPECT_TRUE(gift->isOpened);
    world.Advance(0.01);
    EXPECT_FALSE(gift->isOpened);
    EXPECT_FALSE(gift->gameObject().activeSelf());
    EXPECT_FALSE(amount().gameObject().activeSelf());
    EXPECT_EQ(gift->id, 0);
}

TEST_F(GiftFixture, TheIdPicksTheBurstsSkinAndOtherIdsKeepTheLastOne) {
    const struct {
        int id;
        // The order of the cases matters: 2 and 7 follow a gem while 5 follows a coin, so the
        // unknown ids must give different skins. A fixed fallback skin would fail one of them.
        const char* skin;
    } cases[] = {{1, "gem"}, {0, "coin"}, {1, "gem"}, {2, "gem"}, {7, "gem"}, {0, "coin"}, {5, "coin"}};
    for (const auto& c : cases) {
        gift->id = c.id;
        gift->Open();
        EXPECT_EQ(burst().skeleton().skinName(), c.skin) << "id " << c.id;
        // Closes the popup so that the next round is a real opening; the skin is read with no
        // frame in between.
        gift->OnClickOk();
    }
}

TEST_F(GiftFixture, AnEarlyOkEndsTheTimedRoutineWithTheClose) {
    gift->Open();
    world.Advance(0.7);
    ASSERT_TRUE(amount().gameObject().activeSelf());
    gift->OnClickOk();
    EXPECT_FALSE(gift->gameObject().activeSelf());
    // The next opening starts its own timing: nothing of the first one closes it early.
    world.Advance(0.5);
    gift->Open();
    // The second opening comes 0.7 + 0.5 = 1.2 s after the first, whose own close was due at 1.6
    // s. If that routine had survived, the popup would have closed 0.4 s into this wait.
    world.Advance(1.5);
    EXPECT_TRUE(gift->isOpened);
    world.Advance(0.1);
    EXPECT_FALSE(gift->isOpened);
}

TEST(PopupInforTest, OkWithIdOneReopensTheGameOnceAndEveryCloseClearsTheId) {
    GameWorld game;
    game.StartUp();
    PopupInfor& infor = *game.hub().popUpInfor;
    FormMenu& menu = *game.hub().formMenu;
    // The start-up leaves the menu open, so it is closed and given a second to fade; otherwise its
    // reopening could not be seen.
    menu.Close();
    game.Advance(1);
    ASSERT_FALSE(menu.isOpened);

    infor.txtInfor->text = "Your old items were refunded";
    infor.id = 1;
    infor.Open();
    EXPECT_TRUE(infor.isOpened);
    // Goes through the button's path instead of calling OnClickOk, so the button's connection to
    // the popup is tested too.
    game.Click(infor.btnOk->gameObject().Path());
    EXPECT_FALSE(infor.isOpened);
    EXPECT_EQ(infor.id, 0);
    game.Advance(0.48); // the tap took two frames
    EXPECT_FALSE(menu.isOpened);
    game.Advance(0.02);
    EXPECT_TRUE(menu.isOpened);

    menu.Close();
    game.Advance(1);
    infor.Open(); // no id set: OK only closes, and the text is the last one
    EXPECT_EQ(infor.txtInfor->text, "Your old items were refunded");
    infor.OnClickOk();
    // Twice the half second the menu took above, so a delayed opening would have shown by now.
    game.Advance(1);
    EXPECT_FALSE(menu.isOpened);
}

} // namespace
} // namespace screens_test
