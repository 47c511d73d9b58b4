// Dressing a screen's preview from the store: every equipped item reaches its slots, none swapped
// with another (each item has its own id here) and none left out, the same as dressing each item
// by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config_manager.hpp"
#include "match/character_item.hpp"
#include "match/preview_dressing.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "services/cc_interface.hpp"
#include "tests/support/strict_figures.hpp"
#include "tests/support/world.hpp"

namespace {

// Two previews of the same figure stand in one world: one is dressed by the helpers that read the
// store, the other by direct calls with the same ids, and their slots are then compared as text.
// The constructor creates the services, the store and both previews before it loads and steps the
// world, so the tests start from figures that are ready to dress. Each test fills the store first,
// because the helpers take their ids from it when they are called.
class PreviewDressing : public ::testing::Test {
protected:
    testing_support::StrictFigures strict;
    testing_support::World world;
    ConfigManager* store = nullptr;
    CharacterItem* byStore = nullptr;
    CharacterItem* byHand = nullptr;

    PreviewDressing() {
        world.Create("Services").AddComponent<CC_Interface>();
        store = &world.Create("Config").AddComponent<ConfigManager>();
        byStore = &MakePreview("byStore");
        byHand = &MakePreview("byHand");
        world.Load();
        world.Step();
    }
    CharacterItem& MakePreview(const std::string& name) {
        auto& holder = world.Create(name);
        holder.AddComponent<plat::SkeletonGraphic>(CharacterItem::kFigureName);
        return holder.AddComponent<CharacterItem>();
    }
    // Turns each slot into "slot=attachment" in skeleton order. Both previews use one figure, so
    // the lists line up, and comparing them also covers slots a dressing should have left alone.
    static std::vector<std::string> Attachments(CharacterItem& preview) {
        std::vector<std::string> out;
        for (const plat::Slot& slot : preview.skeletonCharacter->skeleton().slots())
            out.push_back(slot.name() + "=" + slot.attachment());
        return out;
    }
};

TEST_F(PreviewDressing, TheClothesFromTheStoreAreTheEquippedOnes) {
    store->SetIdShirt(5);
    store->SetIdTrous(4);
    store->SetIdHair(7);
    store->SetIdShoes(3);
    store->SetIdGlass(2);
    store->SetIdAcc(1);
    store->SetIdHat(6);
    store->SetIdFace(8);
    // Kept from before the dressing: if both ways of dressing changed nothing, the equality at the
    // end alone would still pass.
    const std::vector<std::string> undressed = Attachments(*byStore);
    DressClothesFromStore(*byStore, *store);
    byHand->ChangeShirt(5);
    byHand->ChangeTrous(4);
    byHand->ChangeHair(7);
    byHand->ChangeShoes(3);
    byHand->ChangeGlass(2);
    byHand->ChangeAcc(1);
    byHand->ChangeHat(6);
    byHand->ChangeFace(8);
    EXPECT_NE(Attachments(*byStore), undressed);
    EXPECT_EQ(Attachments(*byStore), Attachments(*byHand));
}

TEST_F(PreviewDressing, TheGunFromTheStoreIsHeldInBothGrips) {
    store->SetIdGun(3);
    DressGunFromStore(*byStore, *store);
    // The second argument selects a delay, not a hand.
    byHand->ChangeGun(3, 0);
    byHand->ChangeGun(3, 1);
    EXPECT_EQ(Attachments(*byStore), Attachments(*byHand));
    // Attachments say nothing about the animation, so the one on track 0 is compared separately.
    EXPECT_EQ(byStore->skeletonCharacter->AnimationState().CurrentAnimationName(0),
              byHand->skeletonCharacter->AnimationState().CurrentAnimationName(0));
}

} // namespace
