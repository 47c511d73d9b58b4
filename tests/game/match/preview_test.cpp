// The character preview the screens show: gun dressing with its delays, full costumes, the idle
// by the shop's selection, the menu's shot and the return to the idle.
#include <gtest/gtest.h>

#include <map>

#include "core/config_manager.hpp"
#include "core/list_sound.hpp"
#include "match/character_item.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "screens/form_menu.hpp"
#include "screens/game_manager.hpp"
#include "services/cc_interface.hpp"
#include "shop/form_shop.hpp"
#include "tests/support/strict_figures.hpp"
#include "tests/support/world.hpp"

namespace {

// Builds a scene with the stores, the shop, the menu, a sound bank and one figure carrying the
// preview component, then checks what that figure shows. The tests call the preview, let the world
// run some frames or seconds, and read back slot attachments by name and the animation on track 0.
// Clothes are read right after the call, while guns and returns to the idle arrive later, so those
// tests check both sides of the delay. Each test gets its own fixture, but the cases looped inside
// one test share it and start from what the case before left on the figure.
class Preview : public ::testing::Test {
protected:
    // Declared before the world, so it is constructed first and destroyed last and covers the
    // whole life of the scene's figures.
    testing_support::StrictFigures strict;
    testing_support::World world;
    // Not owned here: the constructor points these at components of objects created in the world,
    // so they are valid only as long as those objects.
    ConfigManager* config = nullptr;
    FormShop* shop = nullptr;
    FormMenu* menu = nullptr;
    ListSound* sounds = nullptr;
    plat::AudioSource* effects = nullptr;
    plat::SkeletonGraphic* figure = nullptr;
    CharacterItem* preview = nullptr;

    Preview() {
        world.Create("Services").AddComponent<CC_Interface>();
        config = &world.Create("Config").AddComponent<ConfigManager>();
        shop = &world.Create("FormShop").AddComponent<FormShop>();
        menu = &world.Create("FormMenu").AddComponent<FormMenu>();
        auto& bank = world.Create("ListSound");
        effects = &bank.AddComponent<plat::AudioSource>();
        sounds = &bank.AddComponent<ListSound>();
        // The bank gets the same source the tests watch, so isPlaying on it tells whether the
        // preview asked for a sound.
        sounds->audio = effects->ref<plat::AudioSource>();
        // The clip has to outlast the frame in which it starts, because the tests look at
        // isPlaying right after the delay has run out.
        sounds->dropCoinThief = plat::AudioClip::Make("dropCoinThief", std::vector<std::int16_t>(44100, 100));
        auto& holder = world.Create("charItem");
        figure = &holder.AddComponent<plat::SkeletonGraphic>(CharacterItem::kFigureName);
        preview = &holder.AddComponent<CharacterItem>();
        // Loading and one frame run before a test body begins, so the frame counts in the tests
        // start from a scene that is already up.
        world.Load();
        world.Step();
    }

    // A slot with nothing in it reads as an empty text, which is how the tests check that
    // something was taken off.
    std::string Slot(const std::string& slot) const { return figure->skeleton().GetAttachment(slot); }
    std::string Animation() const { return figure->AnimationState().CurrentAnimationName(0); }
    bool Loops() const {
        // An empty track has no entry and counts as not looping, so a false result alone does not
        // prove that a one-shot animation plays; check the name as well.
        const auto* entry = figure->AnimationState().GetCurrent(0);
        return entry && entry->loop;
    }
    // The slot names differ only in case: the tay3 pair holds two-hand guns, the Tay3 pair the
    // others. The order is left, right, right, left, so gun 0 gives
    // "Desert_Eagle_L|Desert_Eagle_R||" with the last two slots empty.
    std::string Hands() const {
        return Slot("tay3_trai") + "|" + Slot("tay3") + "|" + Slot("Tay3") + "|" + Slot("Tay3_trai");
    }
};

TEST_F(Preview, GunDelayByCaller) {
    // Caller 0 waits one frame and caller 2 waits ten; the other values tried, even -1, share the
    // five-frame delay.
    const struct {
        int idCall;
        int frames; // 10 ms frames until the gun is in the hands
    } cases[] = {{0, 1}, {1, 5}, {2, 10}, {5, 5}, {-1, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE("idCall " + std::to_string(c.idCall));
        // Gun 0 uses the other pair of slots, so dressing it empties Tay3. Without this the sniper
        // gun of the previous case would still be there and the check before the delay would fail.
        preview->ChangeGun(0, 0);
        world.Step();
        ASSERT_EQ(Slot("tay3"), "Desert_Eagle_R");
        preview->ChangeGun(7, c.idCall);
        // Stops one frame short of the delay. For caller 0 that is zero frames, which shows that
        // the call itself does not yet put the gun in the hands.
        world.Step(c.frames - 1);
        EXPECT_EQ(Slot("Tay3"), "") << "not yet";
        world.Step();
        EXPECT_EQ(Slot("Tay3"), "Gun_sniper5_R");
    }
}

// The screens call ChangeGun twice in a row: the gun arrives at once and again later.
TEST_F(Preview, TwoDressingsInARowBothRun) {
    preview->ChangeGun(7, 0);
    preview->ChangeGun(7, 2);
    world.Step();
    EXPECT_EQ(Slot("Tay3"), "Gun_sniper5_R");
    // Emptying the slot by hand makes the second arrival visible. The first dressing lands on
    // frame 1, frames 2 to 9 must leave the slot empty, and the second lands on frame 10.
    figure->skeleton().SetAttachment("Tay3", "");
    world.Step(8);
    EXPECT_EQ(Slot("Tay3"), "");
    world.Step();
    EXPECT_EQ(Slot("Tay3"), "Gun_sniper5_R");
}

// Each dressing clears only the other grip's slots; every long gun gets a left two-hand part.
TEST_F(Preview, GunSlotsByClass) {
    const struct {
        int gun;
        const char* hands; // tay3_trai | tay3 | Tay3 | Tay3_trai
        const char* idle;
    } cases[] = {
        {3, "||435_R|435_L", "Idleonehand"},
        {0, "Desert_Eagle_L|Desert_Eagle_R||", "Idle"},
        {1, "||Gun_paint5_R|Gun_paint5_L", "Idleonehand"},
        {15, "||515_R|515_L", "Idleonehand"},
        {5, "||Ak5_R|Ak5_L", "Idleonehand"},
        {4, "||mini_gun5_R|mini_gun5_L", "Idleonehand_mini_gun"},
        {17, "Bua_Hammer_L|Bua_Hammer_R||", "Idle"},
        {7, "||Gun_sniper5_R|Gun_sniper5_L", "Idleonehand"},
        {16, "CupidBow_Player_L|CupidBow_Player_R||", "Idle"},
    };
    // The hands are not reset between cases, so each change of grip, such as gun 3 to gun 0 or gun
    // 4 to gun 17, also proves that the old grip's slots were emptied.
    for (const auto& c : cases) {
        SCOPED_TRACE("gun " + std::to_string(c.gun));
        preview->ChangeGun(c.gun, 0);
        world.Step();
        EXPECT_EQ(Hands(), c.hands);
        EXPECT_EQ(Animation(), c.idle);
        EXPECT_TRUE(Loops());
    }
}

TEST_F(Preview, GunOutsideTheListEmptiesTheHands) {
    preview->ChangeGun(0, 0);
    world.Step();
    // Drops whatever was logged so far, so that the single error counted below belongs to the bad
    // gun number.
    world.log().Clear();
    preview->ChangeGun(40, 0);
    world.Step();
    EXPECT_EQ(Hands(), "|||");
    EXPECT_EQ(world.log().CountErrors(), 1u);
}

TEST_F(Preview, HairClearsBothHairSlots) {
    // Hair 36 is drawn with two parts, the second being Hair35 in Hair_2. The plain hair that
    // follows has to take that second part away again.
    preview->ChangeHair(36);
    EXPECT_EQ(Slot("Hair"), "Hair36");
    EXPECT_EQ(Slot("Hair_2"), "Hair35");
    preview->ChangeHair(5);
    EXPECT_EQ(Slot("Hair"), "Hair5");
    EXPECT_EQ(Slot("Hair_2"), "") << "unlike the match rig";
    // Number 0 does not empty this slot: it shows the default glasses.
    preview->ChangeGlass(0);
    EXPECT_EQ(Slot("Glass"), "GlassDefault");
    preview->ChangeShoes(3);
    EXPECT_EQ(Slot("Shoes_L") + Slot("Shoes_R"), "Shoes3_LShoes3_R");
}

TEST_F(Preview, FullCostumes) {
    const struct {
        int id;
        std::map<std::string, std::string> slots;
        const char* hands; // after the gun dressing; "" to leave them as they were
    } cases[] = {
        {0, {{"Glass", "GlassDefault"}, {"Hair", ""}, {"Hair_2", ""}, {"Shirt", ""}, {"Trouser", ""}, {"Shoes_L", ""}},
         "Desert_Eagle_L|Desert_Eagle_R||"},
        {1, {{"Glass", "GlassDefault"}, {"Hair", "Hair35"}, {"Hair_2", ""}, {"Shirt", "Shirt33"}, {"Trouser", "Trouser28"},
             {"Shoes_L", "Shoes31_L"}}, "Desert_Eagle_L|Desert_Eagle_R||"},
        {2, {{"Glass", "GlassDefault"}, {"Hair", "Hair36"}, {"Hair_2", "Hair35"}, {"Shirt", "Shirt34"},
             {"Trouser", "Trouser29"}, {"Shoes_R", "Shoes32_R"}}, "Desert_Eagle_L|Desert_Eagle_R||"},
        {3, {{"Glass", "Glass28"}, {"Hair", ""}, {"Shirt", "Shirt35"}, {"Trouser", "Trouser30"}, {"Shoes_L", "Shoes33_L"}},
         "||435_R|435_L"},
        {4, {{"Glass", "Glass29"}, {"Hair", ""}, {"Shirt", "Shirt36"}, {"Trouser", "Trouser31"}, {"Shoes_L", "Shoes34_L"}},
         "Desert_Eagle_L|Desert_Eagle_R||"},
        {5, {{"Glass", "Glass30"}, {"Shirt", "Shirt37"}, {"Trouser", "Trouser32"}, {"Shoes_L", "Shoes35_L"}},
         "CupidBow_Player_L|CupidBow_Player_R||"},
        {6, {{"Glass", "Glass31"}, {"Shirt", "Shirt38"}, {"Trouser", "Trouser33"}, {"Shoes_L", "Shoes36_L"}},
         "Bua_Hammer_L|Bua_Hammer_R||"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("costume " + std::to_string(c.id));
        preview->ChangeGun(3, 0); // costume 3 keeps this gun
        // Hair 7 is put on first so that an empty Hair slot afterwards is the costume's work. Face
        // 2, accessory 3 and hat 4 are there to be found unchanged at the end.
        preview->ChangeHair(7);
        preview->ChangeFace(2);
        preview->ChangeAcc(3);
        preview->ChangeHat(4);
        world.Step();
        preview->ChangeFullCostume(c.id);
        // The clothes are compared before any frame runs, the hands only after one, since a
        // costume's gun goes through the delayed dressing. A slot a row does not list is not
        // checked, such as Hair for costumes 5 and 6.
        for (const auto& [slot, attachment] : c.slots) EXPECT_EQ(Slot(slot), attachment) << slot;
        world.Step();
        EXPECT_EQ(Hands(), c.hands);
        EXPECT_EQ(Slot("Face") + Slot("Acc") + Slot("Hat"), "Face2Acc3Hat4") << "face, accessory and hat stay";
    }
}

TEST_F(Preview, FullCostumeOutsideTheTableDoesNothing) {
    preview->ChangeShirt(4);
    preview->ChangeGun(9, 0);
    world.Step();
    // The costumes run from 0 to 6, so 7 is the first number past the end and -1 lies before the
    // start. Neither the shirt nor the gun may change.
    for (const int id : {7, 9, -1}) {
        preview->ChangeFullCostume(id);
        world.Step();
        EXPECT_EQ(Slot("Shirt"), "Shirt4");
        EXPECT_EQ(Slot("tay3_trai"), "Laze_L");
    }
}

// Idle kind 1 follows the equipped shirt, or the shop's shirts while the shop is open.
TEST_F(Preview, IdleByShirtAndShop) {
    // With the shop closed its shirts are ignored, even 38. With it open, 38 in either shop field
    // gives Idle3, and an equipped 38 no longer counts.
    const struct {
        bool shopOpen;
        int shopShirt, shopShirtCurrent, equippedShirt;
        const char* idle;
    } cases[] = {
        {false, 0, 0, 38, "Idle3"}, {false, 38, 38, 5, "Idle"}, {false, 0, 0, 0, "Idle"},
        {true, 5, 38, 5, "Idle3"},  {true, 38, 0, 0, "Idle3"},  {true, 5, 6, 38, "Idle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shopOpen ? "shop open" : "shop closed") + ", equipped shirt " +
                     std::to_string(c.equippedShirt));
        shop->isOpened = c.shopOpen;
        shop->idShirt = c.shopShirt;
        shop->idShirtCurrent = c.shopShirtCurrent;
        config->SetIdShirt(c.equippedShirt);
        // Kinds 0 and 9 must choose the same idle as kind 1.
        for (const int kind : {1, 0, 9}) {
            preview->SetAnimation(kind);
            EXPECT_EQ(Animation(), c.idle) << "kind " << kind;
            EXPECT_TRUE(Loops());
        }
    }
}

TEST_F(Preview, LongGunIdleIsNotRestartedWhilePlaying) {
    preview->SetAnimation(2);
    world.Advance(0.5);
    const double played = figure->AnimationState().GetCurrent(0)->trackTime;
    // Makes sure time has really built up; if it were still zero, a restarted animation would pass
    // the comparison below too.
    ASSERT_GT(played, 0.4);
    preview->SetAnimation(2);
    // No frame runs between the two readings, so exact equality is right: a restart would set the
    // time back.
    EXPECT_EQ(figure->AnimationState().GetCurrent(0)->trackTime, played);
    preview->SetAnimation(3);
    EXPECT_EQ(Animation(), "Idleonehand_mini_gun");
}

// ChangeShirt sets the shirt's idle whatever gun is held; the next gun dressing sets the gun's.
TEST_F(Preview, ShirtSetsItsIdle) {
    preview->ChangeGun(1, 0);
    world.Step();
    preview->ChangeShirt(38);
    EXPECT_EQ(Animation(), "Idle3");
    preview->ChangeShirt(2);
    EXPECT_EQ(Animation(), "Idle");
    preview->ChangeGun(1, 0);
    world.Step();
    EXPECT_EQ(Animation(), "Idleonehand");
}

// The previews' figure wears the cape while it idles with shirt 38's idle.
TEST_F(Preview, CapeShowsWithIdleThree) {
    preview->ChangeShirt(38);
    // The cape is checked after two frames and not straight after the call, as it follows the idle
    // that is playing.
    world.Step(2);
    EXPECT_EQ(Slot("Aochoang"), "Cape");
    preview->ChangeShirt(0);
    world.Step(2);
    EXPECT_EQ(Slot("Aochoang"), "");
}

TEST_F(Preview, MenuShotByEquippedGun) {
    const struct {
        int gun;
        const char* shot;
    } cases[] = {{4, "C50"}, {2, "50"}, {0, "50"}, {1, "A50"}, {15, "A50"}, {16, "50"}, {17, "50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("gun " + std::to_string(c.gun));
        // The store and the hands are given the same gun here; the end of the test separates the
        // two.
        config->SetIdGun(c.gun);
        preview->ChangeGun(c.gun, 0);
        world.Step();
        const std::string hands = Hands();
        preview->SetAniDorlak();
        EXPECT_EQ(Animation(), c.shot);
        EXPECT_FALSE(Loops());
        EXPECT_EQ(Hands(), hands) << "no attachment swap";
        for (const char* flash : {"Twohand_L", "Twohand_R", "Onehand_L", "Onehand_R"}) EXPECT_EQ(Slot(flash), "");
    }
    // The hands still hold gun 17 from the last case while the store now says 4. The C20 shot
    // below shows that the shot follows the equipped gun, not the one in the hands.
    config->SetIdGun(4);
    preview->switchHand(2);
    EXPECT_EQ(Animation(), "C20");
}

TEST_F(Preview, ResetAniReturnsToTheIdleAfterTheCoinSound) {
    const struct {
        int gun;
        bool paid;
        const char* idle;
    } cases[] = {{0, true, "Idle"}, {7, false, "Idleonehand"}, {4, true, "Idleonehand_mini_gun"}, {17, false, "Idle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("gun " + std::to_string(c.gun));
        // Only the store is changed and no gun is dressed, so the idle that comes back is chosen
        // by the equipped gun.
        config->SetIdGun(c.gun);
        // Silences the sound of an earlier paid case, which would otherwise count as playing in
        // this one.
        effects->Stop();
        menu->isHaveGoldKillEnemy = c.paid;
        preview->SetAniDorlak();
        const std::string shot = Animation();
        preview->ResetAni();
        // The wait is 0.8 seconds: at 0.79 the shot still stands and nothing sounds, and the last
        // hundredth brings both the idle and the sound.
        world.Advance(0.79);
        EXPECT_EQ(Animation(), shot);
        EXPECT_FALSE(effects->isPlaying());
        world.Advance(0.01);
        EXPECT_EQ(Animation(), c.idle);
        EXPECT_EQ(effects->isPlaying(), c.paid);
        if (c.paid) {
            EXPECT_EQ(effects->clip, sounds->dropCoinThief);
        }
        // The flag is used up by the return, so one payment gives one sound.
        EXPECT_FALSE(menu->isHaveGoldKillEnemy);
    }
}

TEST_F(Preview, ResetAniNewAfterHalfASecond) {
    config->SetIdGun(3);
    menu->isHaveGoldKillEnemy = true;
    preview->SetAniDorlak();
    preview->ResetAniNew();
    world.Advance(0.49);
    EXPECT_EQ(Animation(), "A50");
    world.Advance(0.01);
    EXPECT_EQ(Animation(), "Idleonehand");
    EXPECT_TRUE(menu->isHaveGoldKillEnemy) << "only ResetAni pays out the coin sound";
}

} // namespace

namespace {

// With a screen hub, the preview reads the shop the hub holds, not another one of the scene.
TEST_F(Preview, ReadsTheShopOfTheScreenHub) {
    auto& hubShop = world.Create("HubShop").AddComponent<FormShop>();
    auto& hub = world.Create("Hub").AddComponent<GameManager>();
    hub.formShop = hubShop.ref<FormShop>();
    // This shop is closed, so reading it would lead to the equipped shirt and plain Idle. Idle3
    // can only come from shirt 38 in the hub's open shop.
    shop->isOpened = false;
    hubShop.isOpened = true;
    hubShop.idShirtCurrent = 38;
    preview->SetAnimation(1);
    EXPECT_EQ(Animation(), "Idle3");
    hubShop.isOpened = false;
    preview->SetAnimation(1);
    EXPECT_EQ(Animation(), "Idle");
}

} // namespace
