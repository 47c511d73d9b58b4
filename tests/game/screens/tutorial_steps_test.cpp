// The tutorial step's one reader and one mover: the overlay's step or "finished" without an
// overlay, moves only from the named step, stored at once unless kept in memory.
#include <gtest/gtest.h>

#include "platform/store/preference_store.hpp"
#include "platform/ui/ui_builders.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/tutorial_steps.hpp"
#include "tests/support/world.hpp"

namespace {

using testing_support::World;

TEST(TutorialSteps, WithoutAnOverlayTheTutorialCountsAsFinishedAndNothingMoves) {
    World w;
    w.Load();
    EXPECT_EQ(TutorialSteps::Current(w.scene()), 25);
    EXPECT_EQ(TutorialSteps::Advance(w.scene(), 25, 3), nullptr);
    EXPECT_FALSE(w.prefs().HasKey("TutorialStep"));
}

TEST(TutorialSteps, AdvanceMovesOnlyFromItsStepAndStoresUnlessKeptInMemory) {
    struct Case {
        int before, from, to;
        TutorialSteps::Save save;
        int after, stored; // stored -1: nothing written
    };
    const Case cases[] = {
        {2, 2, 3, TutorialSteps::Save::Now, 3, 3},
        {6, 6, 11, TutorialSteps::Save::Now, 11, 11},
        {5, 6, 11, TutorialSteps::Save::Now, 5, -1},
        {21, 21, 25, TutorialSteps::Save::InMemoryOnly, 25, -1},
        {20, 21, 25, TutorialSteps::Save::InMemoryOnly, 20, -1},
    };
    for (const Case& c : cases) {
        World w;
        FormTutorial& tutorial = FormTutorial::Build(w.scene(), &plat::ui::MakeCanvas(w.scene()));
        w.Load();
        tutorial.idTut = c.before;
        FormTutorial* moved = TutorialSteps::Advance(w.scene(), c.from, c.to, c.save);
        EXPECT_EQ(moved, c.after != c.before ? &tutorial : nullptr) << c.before << " -> " << c.to;
        EXPECT_EQ(TutorialSteps::Current(w.scene()), c.after);
        EXPECT_EQ(w.prefs().GetInt("TutorialStep", -1), c.stored) << c.before << " -> " << c.to;
    }
}

} // namespace
