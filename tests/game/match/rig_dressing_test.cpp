// The player's rig: dressing the costume parts and putting the gun in the hands.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/anim/skeleton.hpp"
#include "tests/game/match/rig_fixture.hpp"

namespace {

using rig_testing::RigWorld;
using Dress = std::function<void(DorlakController&, int)>;

// Drives the rig's costume and gun calls and reads the result back as attachment names in the
// slots of the figure's skeleton. The constructor shows the rig, so a test body starts with a
// dressed figure whose gun has already arrived. There are two ways in: a direct Change call, or a
// value written to the config store followed by Hide and Show, because the rig reads the store
// when it is shown. Costume slots can be read at once, while the hand slots need the world's clock
// to advance 0.1 s first.
class RigDressing : public ::testing::Test, public RigWorld {
protected:
    RigDressing() { Show(); }
    // The four slot names differ in letter case, and the case matters: the tay3 pair holds
    // one-hand guns, the Tay3 pair long and mini guns. Joining them with a bar keeps their places
    // apart, so gun 0 reads "Desert_Eagle_L|Desert_Eagle_R||" and a part moved to another slot
    // changes the string.
    std::string Hands() const { return Slot("tay3_trai") + "|" + Slot("tay3") + "|" + Slot("Tay3") + "|" + Slot("Tay3_trai"); }
};

struct PartCase {
    const char* part;
    // A pointer to a member function fits this type because std::function passes the controller as
    // the object and the int as the argument.
    Dress dress;
    int index;
    // A map, because one call can fill two slots, as shoes do. An empty string means that the slot
    // must show nothing.
    std::map<std::string, std::string> slots; // slot -> attachment shown after dressing
};

// Every part is first dressed with another index, so index 0 must clear what was there.
TEST_F(RigDressing, EachPartByIndex) {
    // The index is appended to the part's name, except for shoes, where it stands before the side:
    // index 9 gives Shoes9_L and Shoes9_R.
    const PartCase cases[] = {
        {"shirt", &DorlakController::ChangeShirt, 5, {{"Shirt", "Shirt5"}}},
        {"shirt", &DorlakController::ChangeShirt, 0, {{"Shirt", ""}}},
        {"trousers", &DorlakController::ChangeTrous, 12, {{"Trouser", "Trouser12"}}},
        {"trousers", &DorlakController::ChangeTrous, 0, {{"Trouser", ""}}},
        {"shoes on both sides", &DorlakController::ChangeShoes, 9, {{"Shoes_L", "Shoes9_L"}, {"Shoes_R", "Shoes9_R"}}},
        {"shoes", &DorlakController::ChangeShoes, 0, {{"Shoes_L", ""}, {"Shoes_R", ""}}},
        {"hair", &DorlakController::ChangeHair, 15, {{"Hair", "Hair15"}}},
        {"hair", &DorlakController::ChangeHair, 0, {{"Hair", ""}}},
        {"face", &DorlakController::ChangeFace, 19, {{"Face", "Face19"}}},
        {"face", &DorlakController::ChangeFace, 0, {{"Face", ""}}},
        {"accessory", &DorlakController::ChangeAcc, 17, {{"Acc", "Acc17"}}},
        {"accessory", &DorlakController::ChangeAcc, 0, {{"Acc", ""}}},
        {"hat", &DorlakController::ChangeHat, 26, {{"Hat", "Hat26"}}},
        {"hat", &DorlakController::ChangeHat, 0, {{"Hat", ""}}},
        {"glasses", &DorlakController::ChangeGlass, 31, {{"Glass", "Glass31"}}},
        {"glasses 0 are the default eyes", &DorlakController::ChangeGlass, 0, {{"Glass", "GlassDefault"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " " + std::to_string(c.index));
        // A non-zero index starts from index 0, so hat 26 has to turn an empty slot into Hat26.
        // Index 0 starts from 3, so glasses must go from Glass3 back to GlassDefault.
        c.dress(*rig, c.index == 0 ? 3 : 0);
        c.dress(*rig, c.index);
        for (const auto& [slot, attachment] : c.slots) {
            EXPECT_EQ(Slot(slot), attachment) << slot;
        }
    }
}

TEST_F(RigDressing, HairThirtySixAddsASecondHairThatLaterHairLeaves) {
    rig->ChangeHair(36);
    EXPECT_EQ(Slot("Hair"), "Hair36");
    EXPECT_EQ(Slot("Hair_2"), "Hair35");
    // Later hair writes the Hair slot and leaves Hair_2 as it was. Ending the loop on 0 leaves the
    // first slot empty while the second still shows Hair35.
    for (const int later : {5, 0}) {
        rig->ChangeHair(later);
        EXPECT_EQ(Slot("Hair_2"), "Hair35") << "after hair " << later;
    }
    EXPECT_EQ(Slot("Hair"), "");
}

TEST_F(RigDressing, TheCapeShowsOnlyWithShirtThirtyEight) {
    // The bone is looked up once and read again after each change of shirt, so the test relies on
    // dressing to keep the same bone object.
    plat::Bone* cape = figure->skeleton().FindBone(rig->bone_Aochoang);
    ASSERT_NE(cape, nullptr);
    const struct {
        int shirt;
        // The cape is hidden by scaling its bone to 0 on both axes, not by changing an attachment.
        float scale;
        bool hiddenLine;
    } cases[] = {{38, 1, false}, {37, 0, true}, {38, 1, false}, {0, 0, true}};
    for (const auto& c : cases) {
        // Without this, the "scale = 0" line written for shirt 37 would still be in the log when
        // shirt 38 is checked for its absence.
        world.log().Clear();
        rig->ChangeShirt(c.shirt);
        EXPECT_EQ(cape->scaleX, c.scale) << "shirt " << c.shirt;
        EXPECT_EQ(cape->scaleY, c.scale) << "shirt " << c.shirt;
        EXPECT_TRUE(world.log().Contains("id:" + std::to_string(c.shirt)));
        EXPECT_EQ(world.log().Contains("scale = 0"), c.hiddenLine) << "shirt " << c.shirt;
    }
}

TEST_F(RigDressing, HatWritesItsNameToTheLog) {
    rig->ChangeHat(4);
    EXPECT_TRUE(world.log().Contains("Hat4"));
}

// An index beyond the item lists dresses nothing: the slot is cleared (glasses show the default)
// and one error line names the list.
TEST_F(RigDressing, IndexOutsideTheListsWearsNothing) {
    // Shirt 39, hair 37, accessory 18, hat 27 and glasses 32 lie one past the highest index
    // dressed elsewhere in these tests (38, 36, 17, 26 and 31), so they probe the upper edge. Face
    // takes -1 to probe the lower one.
    const PartCase cases[] = {
        {"shirt", &DorlakController::ChangeShirt, 39, {{"Shirt", ""}}},
        {"trousers", &DorlakController::ChangeTrous, 34, {{"Trouser", ""}}},
        {"shoes", &DorlakController::ChangeShoes, 37, {{"Shoes_L", ""}, {"Shoes_R", ""}}},
        {"hair", &DorlakController::ChangeHair, 37, {{"Hair", ""}}},
        {"face", &DorlakController::ChangeFace, -1, {{"Face", ""}}},
        {"accessory", &DorlakController::ChangeAcc, 18, {{"Acc", ""}}},
        {"hat", &DorlakController::ChangeHat, 27, {{"Hat", ""}}},
        {"glasses", &DorlakController::ChangeGlass, 32, {{"Glass", "GlassDefault"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        // Index 1 fills the slot first, so an empty slot afterwards must come from the call with
        // the bad index.
        c.dress(*rig, 1);
        world.log().Clear();
        c.dress(*rig, c.index);
        for (const auto& [slot, attachment] : c.slots) {
            EXPECT_EQ(Slot(slot), attachment) << slot;
        }
        // One error per call, not per slot: shoes clear two slots and still log a single error.
        EXPECT_EQ(world.log().CountErrors(), 1u);
    }
}

// ---- the gun ----

struct GunCase {
    int gun;
    const char* idle;
    // One-hand guns fill slots tay3_trai and tay3, in this column order.
    const char* oneHandL;
    const char* oneHandR;
    // These two columns run right then left (Tay3, then Tay3_trai), the reverse of the one-hand
    // pair. A new row has to keep that order.
    const char* twoHandR;
    const char* twoHandL;
    // Exactly one of the three is true in each row.
    bool longGun, miniGun, normalGun;
};

// Long and mini guns arrive with the "5" version of their parts, the one the hand switch uses for
// positions 4 to 6. Guns 3, 5 and 15 get their left part from the hand switch, not on arrival.
const GunCase kGuns[] = {
    {0, "Idle", "Desert_Eagle_L", "Desert_Eagle_R", "", "", false, false, true},
    {2, "Idle", "buuhand_L", "buuhand_R", "", "", false, false, true},
    {11, "Idle", "Ice_Gun_L", "Ice_Gun_R", "", "", false, false, true},
    {16, "Idle", "CupidBow_Player_L", "CupidBow_Player_R", "", "", false, false, true},
    {17, "Idle", "Bua_Hammer_L", "Bua_Hammer_R", "", "", false, false, true},
    // Long guns: the left part only for the paint and sniper guns.
    {1, "Idleonehand", "", "", "Gun_paint5_R", "Gun_paint5_L", true, false, false},
    {7, "Idleonehand", "", "", "Gun_sniper5_R", "Gun_sniper5_L", true, false, false},
    {3, "Idleonehand", "", "", "435_R", "", true, false, false},
    {5, "Idleonehand", "", "", "Ak5_R", "", true, false, false},
    {15, "Idleonehand", "", "", "515_R", "", true, false, false},
    {4, "Idleonehand_mini_gun", "", "", "mini_gun5_R", "mini_gun5_L", false, true, false},
};

// The gun arrives 0.1 s after ChangeGun, whatever was held before, with the idle of its class.
TEST_F(RigDressing, GunAttachmentsByClassAfterATenthOfASecond) {
    // Guns 0, 1 and 4 stand for the normal, long and mini class, so the 33 changes cover moves
    // between classes, where the other pair of slots must be emptied, and changes to the gun
    // already held.
    for (const int before : {0, 1, 4}) {
        for (const auto& c : kGuns) {
            SCOPED_TRACE("gun " + std::to_string(c.gun) + " after gun " + std::to_string(before));
            rig->ChangeGun(before);
            world.Advance(0.1);
            const std::string held = Hands();
            rig->ChangeGun(c.gun);
            // A step is 0.01 s: nine of them reach 0.09 s with the old gun still in the hands, and
            // the tenth brings the new one.
            world.Step(9);
            EXPECT_EQ(Hands(), held) << "not yet at 0.09 s";
            world.Step();
            EXPECT_EQ(Slot("tay3_trai"), c.oneHandL);
            EXPECT_EQ(Slot("tay3"), c.oneHandR);
            EXPECT_EQ(Slot("Tay3"), c.twoHandR);
            EXPECT_EQ(Slot("Tay3_trai"), c.twoHandL);
            EXPECT_EQ(Animation(), c.idle);
            EXPECT_TRUE(Loops());
            EXPECT_EQ(rig->isUseLongGun, c.longGun);
            EXPECT_EQ(rig->isUseMiniGun, c.miniGun);
            EXPECT_EQ(rig->isUseNormalGun, c.normalGun);
        }
    }
}

TEST_F(RigDressing, ChangeGunLeavesTheMatchGunAsItIs) {
    config->SetIdGun(3);
    // The rig takes idGun from the store when it is shown, so a stored gun needs a fresh showing
    // to count.
    Hide();
    Show();
    rig->ChangeGun(9);
    world.Advance(0.1);
    EXPECT_EQ(rig->idGun, 3);
    // The hands now show gun 9 in a one-hand slot although idGun is still 3, a long gun: the gun
    // held and the match gun are separate state.
    EXPECT_EQ(Slot("tay3_trai"), "Laze_L");
}

TEST_F(RigDressing, TheNormalIdleIsIdleThreeInAMatchOfGunSeventeen) {
    for (const int matchGun : {17, 16}) {
        game->idGunInGame = matchGun;
        // Kind 1 is the normal idle. Its name depends on the game controller's idGunInGame, not on
        // the gun in the rig's hands.
        rig->SetIdleAnim(1);
        EXPECT_EQ(Animation(), matchGun == 17 ? "Idle3" : "Idle");
    }
    // The loop left 16 here, so 17 is set again before testing the path through ChangeGun.
    game->idGunInGame = 17;
    rig->ChangeGun(0);
    world.Advance(0.1);
    EXPECT_EQ(Animation(), "Idle3");
    const struct {
        int kind;
        const char* animation;
    } kinds[] = {{2, "Idleonehand"}, {3, "Idleonehand_mini_gun"}, {7, "Idle3"}};
    for (const auto& k : kinds) {
        rig->SetIdleAnim(k.kind);
        EXPECT_EQ(Animation(), k.animation) << "kind " << k.kind;
        EXPECT_TRUE(Loops());
    }
}

TEST_F(RigDressing, GunOutsideTheListLeavesTheHandsEmpty) {
    // The hands are filled first, so that finding them empty proves gun 18 cleared them.
    rig->ChangeGun(0);
    world.Advance(0.1);
    world.log().Clear();
    rig->ChangeGun(18);
    world.Advance(0.1);
    for (const char* slot : {"tay3_trai", "tay3", "Tay3", "Tay3_trai"}) {
        EXPECT_EQ(Slot(slot), "") << slot;
    }
    EXPECT_EQ(world.log().CountErrors(), 1u);
}

// ---- showing the rig ----

TEST_F(RigDressing, ShowingDressesFromTheStore) {
    // The parts get different numbers, so two mixed-up store fields would show up as a wrong name.
    config->SetIdGun(7);
    config->SetIdShirt(8);
    config->SetIdTrous(9);
    config->SetIdShoes(10);
    config->SetIdHair(11);
    config->SetIdFace(12);
    config->SetIdGlass(0);
    config->SetIdAcc(14);
    config->SetIdHat(15);
    Hide();
    // Skipping the settling time lets the test see the moment of showing: costume and idle are
    // there, the gun is not.
    Show(false);
    EXPECT_EQ(rig->idGun, 7);
    EXPECT_EQ(Animation(), "Idleonehand") << "the idle of the gun's class at once";
    const std::map<std::string, std::string> dressed{
        {"Shirt", "Shirt8"}, {"Trouser", "Trouser9"}, {"Shoes_L", "Shoes10_L"}, {"Shoes_R", "Shoes10_R"},
        {"Hair", "Hair11"},  {"Face", "Face12"},      {"Glass", "GlassDefault"}, {"Acc", "Acc14"},
        {"Hat", "Hat15"}};
    for (const auto& [slot, attachment] : dressed) {
        EXPECT_EQ(Slot(slot), attachment) << slot;
    }
    EXPECT_EQ(Slot("Tay3"), "") << "the gun comes 0.1 s later";
    world.Advance(0.1);
    EXPECT_EQ(Slot("Tay3"), "Gun_sniper5_R");
}

// A try-a-gun match holds the tried gun and keeps the shirt the last dressing left.
TEST_F(RigDressing, TryAGunMatchKeepsTheShirt) {
    config->SetIdShirt(8);
    config->SetIdGun(0);
    Hide();
    Show();
    // Shirt 20 goes on the rig while the store still says 8, so the next showing reveals which of
    // the two is used.
    rig->ChangeShirt(20);
    Hide();
    // Set while the rig is hidden, because the choice between stored and tried gun is made at
    // showing.
    game->isModeTry = true;
    game->idGunTry = 4;
    // Trousers change in the store to show that a try-a-gun match still dresses the other parts
    // from it.
    config->SetIdTrous(6);
    Show();
    EXPECT_EQ(rig->idGun, 4);
    EXPECT_EQ(Slot("Shirt"), "Shirt20");
    EXPECT_EQ(Slot("Trouser"), "Trouser6");
    EXPECT_EQ(Slot("Tay3"), "mini_gun5_R");
}

TEST_F(RigDressing, HandEffectsShowOnlyWithGunSeventeen) {
    auto& left = world.Create("effHandL");
    auto& right = world.Create("effHandR");
    rig->effHandL = left.ref();
    rig->effHandR = right.ref();
    // Going 17, 16, 17, 0 switches the effects on and off twice, so effects left over from the
    // previous showing would be noticed.
    for (const int gun : {17, 16, 17, 0}) {
        config->SetIdGun(gun);
        Hide();
        Show(false);
        EXPECT_EQ(left.activeSelf(), gun == 17) << "gun " << gun;
        EXPECT_EQ(right.activeSelf(), gun == 17) << "gun " << gun;
    }
}

TEST_F(RigDressing, HidingClearsTheGunClassAndTheDeath) {
    rig->Die();
    ASSERT_TRUE(rig->isDie);
    // Asserted first, since the cleared flags checked below would prove nothing if none had been
    // set.
    ASSERT_TRUE(rig->isUseNormalGun);
    Hide();
    EXPECT_FALSE(rig->isDie);
    EXPECT_FALSE(rig->isUseNormalGun || rig->isUseLongGun || rig->isUseMiniGun);
}

} // namespace
