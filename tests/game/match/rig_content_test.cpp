// The player figure and the item stems hold every name the rig and the previews form.
#include <gtest/gtest.h>


#include "core/item_assets.hpp"
#include "match/character_item.hpp"
#include "match/dorlak_controller.hpp"
#include "match/figure_data.hpp"
#include "core/gun_rules.hpp"
#include "platform/anim/figure_catalogue.hpp"
#include "platform/anim/skeleton_data.hpp"

namespace {

// Checks the figures' skeleton data and the item name stems against each other without building a
// scene. The parameterised tests run once for the rig's figure and once for the preview's: they
// form slot, attachment and animation names the way the game does and look each one up in that
// figure's data. The plain tests at the end cover the parser that reads the stems and the helper
// that shortens a stem.
class PlayerFigureContent : public ::testing::TestWithParam<std::string> {
protected:
    const plat::SkeletonData* data = plat::FigureCatalogue::Get(GetParam());
    std::shared_ptr<const FigureData> stems = FigureData::Shared();

    ::testing::AssertionResult Shows(const std::string& slot, const std::string& attachment) const {
        // The slot is looked up before the attachment, so a failure tells whether the slot itself
        // is missing or just the part in it.
        const int index = data->FindSlot(slot);
        if (index < 0) return ::testing::AssertionFailure() << "no slot " << slot;
        if (!data->ResolveAttachment(nullptr, index, attachment))
            return ::testing::AssertionFailure() << "slot " << slot << " has no " << attachment;
        return ::testing::AssertionSuccess();
    }
};

TEST_P(PlayerFigureContent, StemListsCoverTheItemTables) {
    // Holds pointers to the lists instead of copies; the stems member keeps them alive for the
    // length of the test.
    const std::pair<const std::vector<std::string>*, int> lists[] = {
        {&stems->lst_NameGun, ItemAssets::kGuns},     {&stems->lst_NameShirt, ItemAssets::kShirts},
        {&stems->lst_NameTrous, ItemAssets::kTrousers}, {&stems->lst_NameShoes, ItemAssets::kShoes},
        {&stems->lst_NameHair, ItemAssets::kHair},    {&stems->lst_NameFace, ItemAssets::kFaces},
        {&stems->lst_NameAcc, ItemAssets::kAccessories}, {&stems->lst_NameGlass, ItemAssets::kGlasses},
        {&stems->lst_NameHat, ItemAssets::kHats}};
    for (const auto& [list, count] : lists) EXPECT_EQ(static_cast<int>(list->size()), count);
    EXPECT_TRUE(stems->complete);
}

TEST_P(PlayerFigureContent, EveryCostumePartHasItsAttachment) {
    ASSERT_NE(data, nullptr);
    const struct {
        const std::vector<std::string>* stems;
        const char* prefix;
        // An attachment name is prefix, stem and suffix put together: the shoe stem 3 gives
        // Shoes3_L in slot Shoes_L and Shoes3_R in Shoes_R.
        std::vector<std::pair<std::string, std::string>> slots; // slot, suffix
    } parts[] = {
        {&stems->lst_NameShirt, "Shirt", {{"Shirt", ""}}},
        {&stems->lst_NameTrous, "Trouser", {{"Trouser", ""}}},
        {&stems->lst_NameShoes, "Shoes", {{"Shoes_L", "_L"}, {"Shoes_R", "_R"}}},
        {&stems->lst_NameHair, "Hair", {{"Hair", ""}}},
        {&stems->lst_NameFace, "Face", {{"Face", ""}}},
        {&stems->lst_NameAcc, "Acc", {{"Acc", ""}}},
        {&stems->lst_NameGlass, "Glass", {{"Glass", ""}}},
        {&stems->lst_NameHat, "Hat", {{"Hat", ""}}},
    };
    // Index 0 is left out, since it stands for no ordinary part; the default glasses it shows are
    // checked by name below.
    for (const auto& part : parts)
        for (size_t i = 1; i < part.stems->size(); ++i)
            for (const auto& [slot, suffix] : part.slots)
                EXPECT_TRUE(Shows(slot, part.prefix + (*part.stems)[i] + suffix)) << "index " << i;
    EXPECT_TRUE(Shows("Glass", "GlassDefault"));
    // The loop tries hair parts only in the Hair slot, but hair 36 also needs this one in Hair_2.
    EXPECT_TRUE(Shows("Hair_2", "Hair35"));
}

TEST_P(PlayerFigureContent, EveryGunHasItsHandParts) {
    for (int gun = 0; gun < ItemAssets::kGuns; ++gun) {
        SCOPED_TRACE("gun " + std::to_string(gun));
        const std::string& stem = stems->lst_NameGun[static_cast<size_t>(gun)];
        if (GunRules::IsHandSwitchGun(gun)) {
            // On a stem shorter than two characters the subtraction below would wrap around and
            // substr would throw, so the test stops here first.
            ASSERT_GE(stem.size(), 2u);
            EXPECT_EQ(stem.substr(stem.size() - 2), "5_") << "the left-part rule replaces the last two characters";
            // The stem Gun_paint5_ is cut to Gun_paint, from which the names Gun_paint5_R,
            // Gun_paint7_R and their left parts are formed. The cut only works while such stems
            // end in "5_".
            const std::string base = FigureData::DropLastTwo(stem);
            for (const char* variant : {"5", "7"}) {
                EXPECT_TRUE(Shows("Tay3", base + variant + "_R"));
                EXPECT_TRUE(Shows("Tay3_trai", base + variant + "_L"));
            }
            EXPECT_TRUE(Shows("Tay3", stem + "R"));
            EXPECT_TRUE(Shows("Tay3_trai", stem + "L")) << "the previews' left part";
        } else {
            // These guns have no 5 and 7 variants, and their parts sit in the lower-case pair of
            // slots.
            EXPECT_TRUE(Shows("tay3_trai", stem + "L"));
            EXPECT_TRUE(Shows("tay3", stem + "R"));
        }
    }
    for (const char* flash : {"Default_L", "Blaze_L", "Ice_L"}) EXPECT_TRUE(Shows("Twohand_L", flash));
    for (const char* flash : {"Default_R", "Blaze_R", "Ice_R"}) EXPECT_TRUE(Shows("Twohand_R", flash));
    for (const char* flash : {"Onehand_L", "mini_L"}) EXPECT_TRUE(Shows("Onehand_L", flash));
    // The lower-case o is part of the attachment's name, unlike in its slot and in the left-hand
    // flash, and names must match exactly.
    for (const char* flash : {"onehand_R", "mini_R"}) EXPECT_TRUE(Shows("Onehand_R", flash));
}

TEST_P(PlayerFigureContent, SlotsAndTheCapeBoneOfTheRigAndThePreview) {
    // Created outside any scene just to read their default slot and bone names, so a name changed
    // in either class is checked here without editing the list.
    const DorlakController rig;
    const CharacterItem preview;
    for (const auto* slot : {&rig.slotShirt, &rig.slotTrous, &rig.slotHair, &rig.slotHair_2, &rig.slotFace, &rig.slotAcc,
                             &rig.slotGlass, &rig.slotHat, &rig.slotShoesL, &rig.slowShoesR, &rig.tayL_OneHand,
                             &rig.tayR_OneHand, &rig.tayR_TwoHand, &rig.tayL_TwoHand, &preview.slotHair_2,
                             &preview.tayL_TwoHand})
        EXPECT_GE(data->FindSlot(*slot), 0) << *slot;
    EXPECT_GE(data->FindBone(rig.bone_Aochoang), 0);
    // With both names equal, the bone lookup above holds for the preview too.
    EXPECT_EQ(preview.bone_AoChoang, rig.bone_Aochoang);
}

TEST_P(PlayerFigureContent, EveryAnimationTheGameNames) {
    std::vector<std::string> names = {"Idle", "Idle3", "Idleonehand", "Idleonehand_mini_gun", "Waitdieonehand1",
                                      "Waitdieonehand2", "Waitdieonehand_mini_gun", "Waitdietwohand1", "Waitdietwohand2",
                                      "Deadonehand1", "Deadonehand2", "Deadone_paint_1", "Deadone_paint_2",
                                      "Deadonehand_mini_gun", "Deadtwohand_freeze", "Dead_three_shield_1",
                                      "Dead_three_shield_2", "Dead_four_bua_1", "Dead_four_bua_2", "Deadtwohand1",
                                      "Deadtwohand2"};
    // Pairs run with q from p upwards, giving 6+5+4+3+2+1 = 21 shots. Equal digits are written
    // with a zero, so p=2 gives 20 with q=2 and 23 with q=3, each in three endings.
    for (int p = 1; p <= 6; ++p) {
        names.push_back("A" + std::to_string(p) + "0");
        names.push_back("C" + std::to_string(p) + "0");
        for (int q = p; q <= 6; ++q) {
            const std::string shot = q == p ? std::to_string(p) + "0" : std::to_string(p) + std::to_string(q);
            for (const char* ending : {"", "_1", "_2"}) names.push_back(shot + ending);
        }
    }
    // Guards the loops themselves: 21 names listed, 12 with A or C and 63 shots make 96. A new
    // name in the list must be counted here as well.
    EXPECT_EQ(names.size(), 21u + 12u + 21u * 3u);
    for (const auto& name : names) EXPECT_NE(data->FindAnimation(name), nullptr) << name;
    EXPECT_NE(data->FindAnimation("Idle2"), nullptr) << "the result screen's cheering idle";
}

// The renderer fills a polygon as a fan from its first corner: every triangle of the fan must
// turn the same way, or the fill spills outside the shape.
TEST_P(PlayerFigureContent, EveryShapeDrawsAsItsFan) {
    for (const auto& [name, shape] : data->attachments) {
        if (shape.kind != plat::ShapeKind::Polygon) continue;
        const auto& p = shape.points;
        int positive = 0, negative = 0;
        // Writing the bound as i + 1 keeps it from wrapping on an empty shape; with fewer than
        // three points the loop does not run.
        for (size_t i = 1; i + 1 < p.size(); ++i) {
            // This is twice the signed area of one fan triangle. For (0,0), (2,0), (2,1) it is 2*1
            // - 2*0 = 2, and the opposite order of corners gives -2.
            const float cross = (p[i].x - p[0].x) * (p[i + 1].y - p[0].y) - (p[i + 1].x - p[0].x) * (p[i].y - p[0].y);
            // Corners that lie almost on one line count for neither side, so rounding cannot fail
            // a good shape.
            if (cross > 1e-3f) ++positive;
            if (cross < -1e-3f) ++negative;
        }
        EXPECT_TRUE(positive == 0 || negative == 0) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, PlayerFigureContent,
                         ::testing::Values(DorlakController::kFigureName, CharacterItem::kFigureName));

TEST(PlayerFigureItems, ParseSkipsBrokenListsWithALogLine) {
    // The shirts stop at the number 3, so the x after it is lost although it is a text. The lists
    // not given stay empty, and the result is not complete.
    const auto data = FigureData::Parse(R"({"lst_NameGun": ["a_", "b_"], "lst_NameShirt": ["", 3, "x"]})", "test");
    EXPECT_EQ(data->lst_NameGun, (std::vector<std::string>{"a_", "b_"}));
    EXPECT_EQ(data->lst_NameShirt, (std::vector<std::string>{""})) << "cut at the value that is not a text";
    EXPECT_TRUE(data->lst_NameHat.empty());
    EXPECT_FALSE(data->complete);
    // Text that is not JSON still yields an object with empty lists, not a null pointer.
    EXPECT_TRUE(FigureData::Parse("not json", "test")->lst_NameGun.empty());
    EXPECT_FALSE(FigureData::Parse("not json", "test")->complete);

    const auto whole = FigureData::Parse(R"({"lst_NameGun": ["a_"], "lst_NameShirt": [], "lst_NameTrous": [], "lst_NameShoes": [],
        "lst_NameHair": [], "lst_NameFace": [], "lst_NameAcc": [], "lst_NameGlass": [], "lst_NameHat": ["h_"]})", "test");
    // Being complete is about each list being there and readable, not about its length; the
    // comparison with the item tables is a separate test.
    EXPECT_TRUE(whole->complete) << "every list read, even the empty ones";
}

TEST(PlayerFigureItems, StemWithoutItsLastTwoCharacters) {
    const struct {
        const char* stem;
        const char* cut;
    } cases[] = {{"Gun_paint5_", "Gun_paint"}, {"mini_gun5_", "mini_gun"}, {"ab", ""}, {"a", "a"}, {"", ""}};
    // Two characters are cut only when there are two: "ab" becomes empty, while "a" and the empty
    // text come back unchanged.
    for (const auto& c : cases) EXPECT_EQ(FigureData::DropLastTwo(c.stem), c.cut) << c.stem;
}

} // namespace
