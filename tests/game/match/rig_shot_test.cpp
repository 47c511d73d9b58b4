// The player's rig in play: shots by tap text with their muzzle flashes, the hand switch of the
// long guns, the wait-die pose, the death and the ageing of the position flags.
#include <gtest/gtest.h>

#include <array>

#include "tests/game/match/rig_fixture.hpp"

namespace {

using rig_testing::RigWorld;

// Plays shots, hand switches and deaths on a shown rig and checks the current animation, the flash
// slots and the gun parts. A shot is named by a tap text or, for the hand-switch guns, by the game
// controller's idClick, and the position flags can light further flashes. Many tests write
// rig->idGun directly, which picks the shot's rules but leaves the earlier gun in the hands. Tests
// that read the hands after a switch go through UseGun instead. State kept between rows, such as
// flashes, flags and isDie, is reset by the row that needs it.
class RigShots : public ::testing::Test, public RigWorld {
protected:
    RigShots() { Show(); }

    // The match gun, as the rig takes it when shown, with that gun in the hands.
    void UseGun(int gun) {
        // The store comes first and the showing second, because the rig reads the store as it is
        // shown. Show then waits 0.2 s, longer than the 0.1 s the gun takes to arrive.
        config->SetIdGun(gun);
        Hide();
        Show();
    }
    void SetFlags(std::initializer_list<int> positions) {
        // Flags are numbered 1 to 6, while idClick counts from 0. Clearing the six first makes the
        // given list the complete set.
        for (int p = 1; p <= 6; ++p) *game->PositionFlag(p) = false;
        for (int p : positions) *game->PositionFlag(p) = true;
    }
    std::array<std::string, 4> Flashes() const {
        return {Slot("Twohand_L"), Slot("Twohand_R"), Slot("Onehand_L"), Slot("Onehand_R")};
    }
    bool Once() const {
        const auto* entry = figure->AnimationState().GetCurrent(0);
        // A missing entry gives false, so a rig that plays nothing fails the check just as a
        // looping animation does.
        return entry && !entry->loop;
    }
};

struct TapCase {
    int gun;
    // Two digits for positions 1 to 6, with 0 in second place for a single tap: "30" is position 3
    // alone, "52" is positions 5 and 2.
    const char* text;
    const char* played;
    const char* twoHandL;
    const char* twoHandR;
};

// Tap texts without position flags: single taps flash their side, pairs both sides and play
// with the smaller position first, guns 16 and 17 play their own forms without flashes.
TEST_F(RigShots, TapTextTable) {
    // Positions 1 to 3 flash on Twohand_R and 4 to 6 on Twohand_L, so "30" lights the right and
    // "40" the left. A pair lights both, even "12", whose positions share a half. The gun picks
    // the flash: Blaze for 8, 11 and 14, none for 6. Gun 16 adds "_1" after the digits are sorted,
    // so "52" plays "25_1"; gun 17 adds "_2".
    const TapCase cases[] = {
        {0, "10", "10", "", "Default_R"},      {0, "30", "30", "", "Default_R"},
        {0, "40", "40", "Default_L", ""},      {0, "60", "60", "Default_L", ""},
        {2, "52", "25", "Default_L", "Default_R"}, {9, "12", "12", "Default_L", "Default_R"},
        {10, "61", "16", "Default_L", "Default_R"}, {13, "34", "34", "Default_L", "Default_R"},
        {8, "20", "20", "", "Blaze_R"},        {11, "50", "50", "Blaze_L", ""},
        {14, "65", "56", "Blaze_L", "Blaze_R"}, {6, "30", "30", "", ""},
        {6, "41", "14", "", ""},               {16, "40", "40_1", "", ""},
        {16, "52", "25_1", "", ""},            {17, "40", "40_2", "", ""},
        {17, "13", "13_2", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gun) + " taps " + c.text);
        rig->idGun = c.gun;
        // Rows follow one another on the same figure: "40" comes after "30", which lit Twohand_R,
        // and expects that side to be empty.
        rig->DisableTwoBullet();
        rig->SetAniDorlak(c.text);
        EXPECT_EQ(Animation(), c.played);
        EXPECT_TRUE(Once());
        EXPECT_EQ(Slot("Twohand_L"), c.twoHandL);
        EXPECT_EQ(Slot("Twohand_R"), c.twoHandR);
    }
}

// A text that is neither a single tap nor a pair of two positions plays as it is and leaves
// the flashes alone.
TEST_F(RigShots, OtherTextsPlayUnchanged) {
    rig->idGun = 0;
    // Lights Twohand_R first, so that leaving the flashes alone can be told apart from clearing
    // them.
    rig->SetAniShoot("30");
    for (const char* text : {"Idle", "A20"}) {
        rig->SetAniShoot(text);
        EXPECT_EQ(Animation(), text);
        EXPECT_EQ(Slot("Twohand_R"), "Default_R");
        EXPECT_EQ(Slot("Twohand_L"), "");
    }
}

TEST_F(RigShots, ShotHoldsItsPoseWithNoIdleQueued) {
    rig->idGun = 0;
    rig->SetAniDorlak("30");
    // Two seconds pass and the shot is still the current animation, so a return to idle has to be
    // asked for elsewhere.
    world.Advance(2);
    EXPECT_EQ(Animation(), "30");
}

struct FlagCase {
    int gun;
    std::initializer_list<int> flags;
    const char* text;
    std::array<std::string, 4> flashes; // Twohand_L, Twohand_R, Onehand_L, Onehand_R
};

// The position flags light the sides where enemies were sent, before the shot's own flash.
TEST_F(RigShots, SideFlashesFromThePositionFlags) {
    // Flag and tap add up. For gun 0, flag 2 lights the right and tap "50" the left, giving both;
    // with flag 5 the two fall on the same side and the right stays empty.
    const FlagCase cases[] = {
        {0, {2}, "50", {"Default_L", "Default_R", "", ""}},
        {0, {5}, "50", {"Default_L", "", "", ""}},
        {0, {1, 6}, "20", {"Default_L", "Default_R", "", ""}},
        {14, {4}, "20", {"Blaze_L", "Blaze_R", "", ""}},
        {8, {3}, "30", {"", "Blaze_R", "", ""}},
        {6, {1, 5}, "12", {"", "", "", ""}},
        {16, {1, 4}, "40", {"", "", "", ""}},
        {17, {2, 6}, "25", {"", "", "", ""}},
        // Hand-switch guns: the side flash gives way to the one-hand flashes.
        {1, {3, 4}, "null", {"", "", "mini_L", "mini_R"}},
        {4, {2}, "null", {"", "", "Onehand_L", "onehand_R"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("gun " + std::to_string(c.gun) + " tap " + c.text);
        rig->idGun = c.gun;
        // Flashes stay in their slots until something replaces them, so the row before could
        // otherwise supply the expected names.
        for (const char* slot : {"Twohand_L", "Twohand_R", "Onehand_L", "Onehand_R"}) figure->skeleton().SetAttachment(slot, "");
        SetFlags(c.flags);
        // This matters for guns 1 and 4, whose text "null" names no position: they take it from
        // idClick, here position 1.
        game->idClick = 0;
        rig->SetAniDorlak(c.text);
        EXPECT_EQ(Flashes(), c.flashes);
    }
}

TEST_F(RigShots, GunSixClearsFlashesLeftByAnotherGun) {
    rig->idGun = 0;
    rig->SetAniDorlak("25");
    ASSERT_EQ(Slot("Twohand_L"), "Default_L");
    rig->idGun = 6;
    // Flag 1 and tap "10" both point to the right side, yet the left flash left by gun 0 has to go
    // as well.
    SetFlags({1});
    rig->SetAniDorlak("10");
    EXPECT_EQ(Slot("Twohand_L"), "");
    EXPECT_EQ(Slot("Twohand_R"), "");
}

struct SwitchCase {
    int gun;
    int idClick; // target position; the rig uses position number idClick + 1
    // The name is a letter, the position number and 0, with C for the mini gun and A for the
    // others: idClick 1 gives "A20", idClick 5 on gun 4 gives "C60".
    const char* played;
    const char* left;  // Tay3_trai
    const char* right; // Tay3
    const char* flashL;
    const char* flashR;
};

// The hand-switch guns swing to the tapped side: the "7" pair on the left half, "5" on the right.
TEST_F(RigShots, HandSwitchByGunAndPosition) {
    // The halves meet between idClick 2 and 3: gun 3 at idClick 2 (position 3) takes the "437"
    // pair, and gun 1 at idClick 3 (position 4) takes the "5" pair. The attachment onehand_R is
    // written in lower case, unlike Onehand_L, and unknown figure names fail the test.
    const SwitchCase cases[] = {
        {15, 1, "A20", "517_L", "517_R", "mini_L", "mini_R"},
        {15, 4, "A50", "515_L", "515_R", "mini_L", "mini_R"},
        {4, 5, "C60", "mini_gun5_L", "mini_gun5_R", "Onehand_L", "onehand_R"},
        {4, 0, "C10", "mini_gun7_L", "mini_gun7_R", "Onehand_L", "onehand_R"},
        {1, 0, "A10", "Gun_paint7_L", "Gun_paint7_R", "mini_L", "mini_R"},
        {1, 3, "A40", "Gun_paint5_L", "Gun_paint5_R", "mini_L", "mini_R"},
        {3, 2, "A30", "437_L", "437_R", "mini_L", "mini_R"},
        {3, 5, "A60", "435_L", "435_R", "mini_L", "mini_R"},
        {5, 2, "A30", "Ak7_L", "Ak7_R", "mini_L", "mini_R"},
        {5, 4, "A50", "Ak5_L", "Ak5_R", "mini_L", "mini_R"},
        {7, 1, "A20", "Gun_sniper7_L", "Gun_sniper7_R", "mini_L", "mini_R"},
        {7, 5, "A60", "Gun_sniper5_L", "Gun_sniper5_R", "mini_L", "mini_R"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("gun " + std::to_string(c.gun) + " at position " + std::to_string(c.idClick + 1));
        // A real showing is needed because the hand slots are checked. The gun arrives with its
        // "5" parts, so the "7" rows prove that the switch replaced them.
        UseGun(c.gun);
        SetFlags({});
        game->idClick = c.idClick;
        rig->SetAniDorlak("null");
        EXPECT_EQ(Animation(), c.played);
        EXPECT_TRUE(Once());
        EXPECT_EQ(Slot("Tay3_trai"), c.left);
        EXPECT_EQ(Slot("Tay3"), c.right);
        EXPECT_EQ(Slot("tay3_trai"), "");
        EXPECT_EQ(Slot("tay3"), "");
        EXPECT_EQ(Slot("Onehand_L"), c.flashL);
        EXPECT_EQ(Slot("Onehand_R"), c.flashR);
    }
}

TEST_F(RigShots, SwitchHandDoesNothingForOtherGuns) {
    UseGun(0);
    const std::string idle = Animation();
    for (const int gun : {0, 2, 16, 17}) {
        // Only idGun changes here. The hands still hold gun 0, so its idle and its Desert_Eagle_R
        // must survive each call.
        rig->idGun = gun;
        rig->switchHand(2);
        EXPECT_EQ(Animation(), idle);
        EXPECT_EQ(Slot("Tay3"), "");
        EXPECT_EQ(Slot("tay3"), "Desert_Eagle_R");
    }
}

TEST_F(RigShots, OneHandGunPartsOnlyFromTheirList) {
    // The fixture's showing left Desert_Eagle_R in this hand. A name outside the list is dropped:
    // it neither replaces that part nor empties the slot.
    rig->enableGunRight1("colt_R");
    rig->enableGunLeft1("Desert_Eagle_L");
    EXPECT_EQ(Slot("tay3"), "Desert_Eagle_R");
    EXPECT_EQ(Slot("tay3_trai"), "Desert_Eagle_L");
    EXPECT_EQ(Slot("Tay3"), "");
}

// ---- the end of a match ----

struct EndCase {
    int gun;
    // 0 takes the first name and 1 the second: gun 3 with 0 dies as Deadonehand1, gun 5 with 1 as
    // Deadonehand2.
    double pick; // the scripted choice between two names
    const char* animation;
    const char* idleBelow; // the idle set just before it
};

TEST_F(RigShots, DeathByGun) {
    const EndCase cases[] = {
        {3, 0, "Deadonehand1", "Idleonehand"},          {5, 1, "Deadonehand2", "Idleonehand"},
        {7, 0, "Deadonehand1", "Idleonehand"},          {15, 1, "Deadonehand2", "Idleonehand"},
        {1, 0, "Deadone_paint_1", "Idleonehand"},       {1, 1, "Deadone_paint_2", "Idleonehand"},
        {4, 0, "Deadonehand_mini_gun", "Idleonehand_mini_gun"},
        {11, 0, "Deadtwohand_freeze", "Idle"},          {16, 0, "Dead_three_shield_1", "Idle"},
        {16, 1, "Dead_three_shield_2", "Idle"},         {17, 0, "Dead_four_bua_1", "Idle"},
        {17, 1, "Dead_four_bua_2", "Idle"},             {0, 0, "Deadtwohand1", "Idle"},
        {13, 1, "Deadtwohand2", "Idle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("gun " + std::to_string(c.gun));
        rig->idGun = c.gun;
        // Die ignores a rig that is already dead, so without this reset the rows after the first
        // would play nothing.
        rig->isDie = false;
        figure->afterimage = true;
        std::vector<std::string> started;
        // The handler records names as animations start, which reveals the idle that the death
        // replaces at once. It holds a reference to the local vector, so it has to be removed
        // before the row ends.
        const int id = figure->AnimationState().Start.Add([&](plat::TrackEntry& e) { started.push_back(e.animationName); });
        world.ScriptRandom({c.pick});
        rig->Die();
        figure->AnimationState().Start.Remove(id);
        EXPECT_EQ(Animation(), c.animation);
        EXPECT_TRUE(Once());
        // Two starts are expected, the idle of the gun's class and then the death. The assertion
        // also guards the read of the first entry.
        ASSERT_EQ(started.size(), 2u);
        EXPECT_EQ(started[0], c.idleBelow);
        EXPECT_TRUE(rig->isDie);
        EXPECT_FALSE(figure->afterimage);
    }
}

TEST_F(RigShots, DiesOncePerShowing) {
    UseGun(0);
    world.ScriptRandom({0});
    rig->Die();
    ASSERT_EQ(Animation(), "Deadtwohand1");
    // A shot after the death changes the current animation, so a second death that did play would
    // replace "30".
    rig->SetAniShoot("30");
    rig->Die();
    EXPECT_EQ(Animation(), "30") << "a second death is ignored";
    Hide();
    Show();
    // The other pick gives the second death its own name, so it can't be mistaken for the first.
    world.ScriptRandom({1});
    rig->Die();
    EXPECT_EQ(Animation(), "Deadtwohand2") << "shown again, the rig can die again";
}

TEST_F(RigShots, WaitDieByGun) {
    // Long guns choose between two poses and the mini gun has one. Guns 0, 12 and 16 have no pose
    // of their own here and go to the normal idle.
    const EndCase cases[] = {
        {1, 0, "Waitdieonehand1", ""},  {3, 1, "Waitdieonehand2", ""}, {15, 0, "Waitdieonehand1", ""},
        {4, 0, "Waitdieonehand_mini_gun", ""}, {0, 0, "Idle", ""}, {16, 0, "Idle", ""}, {12, 0, "Idle", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("gun " + std::to_string(c.gun));
        rig->idGun = c.gun;
        figure->afterimage = true;
        world.ScriptRandom({c.pick});
        rig->WaitDie();
        EXPECT_EQ(Animation(), c.animation);
        EXPECT_FALSE(figure->afterimage);
        // Waiting to die is not dying: isDie stays false, so a later Die still works.
        EXPECT_FALSE(rig->isDie);
    }
    plat::Random::ClearScript();
    // The normal idle follows idGunInGame, so this has to be 17 for WaitDie to end in Idle3.
    game->idGunInGame = 17;
    rig->idGun = 17;
    rig->WaitDie();
    EXPECT_EQ(Animation(), "Idle3");
}

TEST_F(RigShots, DieWhenWaitComesAfterItsDelay) {
    rig->idGun = 0;
    world.ScriptRandom({0});
    rig->StartCoroutine(rig->IEDieWhenWait());
    // The two advances bracket the delay: still alive at 1.16 s, dead at 1.17 s, one step later.
    world.Advance(1.16);
    EXPECT_FALSE(rig->isDie);
    world.Advance(0.01);
    EXPECT_TRUE(rig->isDie);
    EXPECT_EQ(Animation(), "Deadtwohand1");

    world.ScriptRandom({1});
    // The wait pose can be called for directly, and it replaces the death animation although isDie
    // is already set.
    rig->waitdietwohand();
    world.Advance(0.1);
    EXPECT_EQ(Animation(), "Waitdietwohand2");
}

// ---- position flags ----

TEST_F(RigShots, PositionFlagsAgeOnlyWhilePlayRuns) {
    // Different lives let one flag run out while the other is still ageing.
    rig->timeLifePos3 = 0.5f;
    rig->timeLifePos6 = 1.0f;
    game->isStarted = true;
    SetFlags({3, 6});
    world.Advance(0.45);
    EXPECT_TRUE(game->isPos3);
    // The tolerance allows about one 0.01 s frame of difference.
    EXPECT_NEAR(rig->timetempPos3, 0.45f, 0.011f);
    // The age is now about 0.55 s, past the life of 0.5 s. Clearing the flag also resets its age,
    // so the next use of the position starts from 0.
    world.Advance(0.1);
    EXPECT_FALSE(game->isPos3) << "older than its life";
    EXPECT_EQ(rig->timetempPos3, 0);
    EXPECT_TRUE(game->isPos6);

    game->isStarted = false;
    const float age6 = rig->timetempPos6;
    world.Advance(2);
    EXPECT_TRUE(game->isPos6) << "no ageing while play is stopped";
    EXPECT_EQ(rig->timetempPos6, age6);
    EXPECT_EQ(rig->timetempPos1, 0) << "an unset flag does not age";

    // The clearing test runs in every frame, also while play is stopped.
    rig->timetempPos6 = 1.5f;
    world.Step();
    EXPECT_FALSE(game->isPos6);
    EXPECT_EQ(rig->timetempPos6, 0);
}

TEST_F(RigShots, PositionFlagsDoNotAgeWhileTheRigIsHidden) {
    game->isStarted = true;
    SetFlags({1});
    // The flags belong to the game controller and their ages to the rig. With the rig hidden,
    // nothing ages or clears them, even though play is running.
    Hide();
    world.Advance(3);
    EXPECT_TRUE(game->isPos1);
    EXPECT_EQ(rig->timetempPos1, 0);
}

} // namespace
