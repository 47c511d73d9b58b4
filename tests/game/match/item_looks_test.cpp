// Items a player can tell apart: every two items of one category differ clearly, both worn by the
// dressed preview figure and as shop icons.
//
// The measure compares two pictures of the same view. An item's mask is the pixels it changes:
// against the undressed figure for the figure's pictures, against the empty cell for icons. Over
// the union of the two masks:
//   colour = mean absolute difference of the red, green and blue values (0..1)
//   shape  = 1 - (pixels both masks hold) / (pixels either holds)
// and two items differ clearly when colour + shape reaches kClearMargin. Two items of one outline
// need about a third of the colour range between them (a mid blue against a mid green); two items
// of one colour need a fifth of their pixels apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "match/character_item.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/render/display.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/screen.hpp"
#include "platform/ui/ui_builders.hpp"
#include "shop/item_catalogue.hpp"
#include "shop/item_icons.hpp"
#include "tests/support/strict_figures.hpp"
#include "tests/support/world.hpp"

namespace {

using plat::ui::RectSpec;

constexpr double kClearMargin = 0.2;

// An item's picture, kept as its masked pixels (in pixel order) and the picture it is masked
// against, which the item's other pixels match within a rounding step.
struct Picture {
    std::vector<int> at;
    std::vector<plat::Rgba> colour;
    std::shared_ptr<const std::vector<plat::Rgba>> empty;
};

struct Difference {
    double colour = 0, shape = 0;
    double total() const { return colour + shape; }
};

double ColourDistance(plat::Rgba p, plat::Rgba q) {
    return (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) / (3.0 * 255.0);
}

Difference Compare(const Picture& a, const Picture& b) {
    long both = 0, either = 0;
    double colour = 0;
    for (size_t i = 0, j = 0; i < a.at.size() || j < b.at.size(); ++either) {
        if (j == b.at.size() || (i < a.at.size() && a.at[i] < b.at[j])) {
            colour += ColourDistance(a.colour[i], (*b.empty)[static_cast<size_t>(a.at[i])]);
            ++i;
        } else if (i == a.at.size() || b.at[j] < a.at[i]) {
            colour += ColourDistance((*a.empty)[static_cast<size_t>(b.at[j])], b.colour[j]);
            ++j;
        } else {
            colour += ColourDistance(a.colour[i++], b.colour[j++]);
            ++both;
        }
    }
    if (either == 0) return {};
    return {colour / static_cast<double>(either), 1.0 - static_cast<double>(both) / static_cast<double>(either)};
}

// The pixels that differ from `empty` by more than a rounding step.
Picture MaskedAgainst(const std::vector<plat::Rgba>& pixels, std::shared_ptr<const std::vector<plat::Rgba>> empty) {
    Picture out{{}, {}, std::move(empty)};
    for (size_t i = 0; i < pixels.size(); ++i)
        if (ColourDistance(pixels[i], (*out.empty)[i]) * 3 * 255 > 12) {
            out.at.push_back(static_cast<int>(i));
            out.colour.push_back(pixels[i]);
        }
    return out;
}

// Every pair closer than the margin, as "a-b (colour, shape)".
std::string PairsTooClose(const std::vector<Picture>& items, int firstIndex) {
    std::ostringstream out;
    for (size_t a = 0; a < items.size(); ++a)
        for (size_t b = a + 1; b < items.size(); ++b) {
            const Difference d = Compare(items[a], items[b]);
            if (d.total() < kClearMargin)
                out << " " << a + static_cast<size_t>(firstIndex) << "-" << b + static_cast<size_t>(firstIndex) << " ("
                    << d.colour << ", " << d.shape << ")";
        }
    return out.str();
}

// How each category is looked at on the figure: the point of the figure (figure units) at the
// picture's centre, the pixels per figure unit, and how one item is put on.
struct View {
    ItemCategory category;
    float focusY;
    float pixelsPerUnit;
    void (CharacterItem::*dress)(int);
};

void DressGun(CharacterItem& figure, int id) { figure.ChangeGun(id, 0); }

class ItemLooks : public ::testing::Test {
protected:
    static constexpr int kW = 640, kH = 360;
    static constexpr int kIconPixels = 64;

    testing_support::StrictFigures strict;
    testing_support::World world;
    std::unique_ptr<plat::Display> display = plat::Display::Offscreen(kW, kH);
    plat::GameObject* canvas = nullptr;
    plat::GameObject* holder = nullptr;
    CharacterItem* preview = nullptr;
    plat::SceneRenderer renderer{*display, ItemIcons::Shapes};

    ItemLooks() {
        plat::Screen::SetSize(kW, kH);
        auto& cam = world.Create("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<plat::Camera>().backgroundColor = {0.75f, 0.85f, 0.95f, 1};
        canvas = &plat::ui::MakeCanvas(world.scene());
        holder = &plat::ui::MakeRect(world.scene(), canvas, "charItem", RectSpec::BottomLeft(640, 120, 0, 0));
        // Frozen at each idle's first frame, so that only the dressing changes the picture.
        holder->AddComponent<plat::SkeletonGraphic>(CharacterItem::kFigureName).timeScale = 0;
        preview = &holder->AddComponent<CharacterItem>();
        world.Load();
        world.Step();
    }

    std::vector<plat::Rgba> Shot(const std::string& name) {
        world.Step(2); // the gun dressing lands a frame later
        renderer.Draw(world.scene());
        if (const char* dir = std::getenv("RENDER_TEST_PNG_DIR")) {
            std::string ignored;
            display->SavePng(std::string(dir) + "/looks_" + name + ".png", ignored);
        }
        return display->Read().pixels;
    }

    // One picture per item of the category, dressed alone on the figure.
    std::vector<Picture> OnFigure(const View& view, int first) {
        // The canvas is twice the screen's pixels: the focus point goes to the screen's centre.
        const float scale = view.pixelsPerUnit * 2;
        holder->transform().localScale = {scale, scale, 1};
        holder->GetComponent<plat::RectTransform>()->anchoredPosition = {640, 360 - view.focusY * scale};
        Undress();
        const auto bare = std::make_shared<const std::vector<plat::Rgba>>(
            Shot(std::string("bare_") + ItemCatalogue::CategoryName(view.category)));
        std::vector<Picture> out;
        for (int i = first; i < ItemCatalogue::ItemCount(view.category); ++i) {
            Dress(view, i);
            out.push_back(MaskedAgainst(
                Shot(std::string("figure_") + ItemCatalogue::CategoryName(view.category) + "_" + std::to_string(i)), bare));
            Undress();
        }
        return out;
    }

    void Dress(const View& view, int id) {
        if (view.category == ItemCategory::Gun) DressGun(*preview, id);
        else (preview->*view.dress)(id);
    }

    void Undress() {
        for (auto change : {&CharacterItem::ChangeShirt, &CharacterItem::ChangeTrous, &CharacterItem::ChangeShoes,
                            &CharacterItem::ChangeHair, &CharacterItem::ChangeFace, &CharacterItem::ChangeGlass,
                            &CharacterItem::ChangeAcc, &CharacterItem::ChangeHat})
            (preview->*change)(0);
        // No gun in the hands, in the idle of the empty hands.
        auto& figure = holder->GetComponent<plat::SkeletonGraphic>()->skeleton();
        for (const auto* slot : {&preview->tayL_OneHand, &preview->tayR_OneHand, &preview->tayL_TwoHand, &preview->tayR_TwoHand})
            figure.SetAttachment(*slot, nullptr);
        preview->SetAnimation(0);
    }

    // Every icon of the category, side by side in one frame, each cut out of its cell. Head parts
    // are masked against their index 0, the bare head, and the others against the empty cell.
    std::vector<Picture> Icons(ItemCategory category, bool onHead) {
        holder->SetActive(false);
        const int count = ItemCatalogue::ItemCount(category);
        const int columns = kW / kIconPixels;
        auto& grid = plat::ui::MakeRect(world.scene(), canvas, "icons", RectSpec::Stretch());
        const std::vector<plat::Rgba> empty = Shot("icons_empty");
        for (int i = 0; i < count; ++i) {
            const float x = static_cast<float>(i % columns * kIconPixels * 2), y = static_cast<float>(i / columns * kIconPixels * 2);
            plat::ui::MakeImage(world.scene(), &grid, "icon", RectSpec::BottomLeft(x, y, kIconPixels * 2, kIconPixels * 2),
                                ItemCatalogue::IconSprite(category, i));
        }
        const std::vector<plat::Rgba> all = Shot(std::string("icons_") + ItemCatalogue::CategoryName(category));
        world.scene().Destroy(grid);
        holder->SetActive(true);
        // Cell i's pixels (rows counted from the top of the picture).
        const auto cell = [&](const std::vector<plat::Rgba>& from, int i) {
            const int left = i % columns * kIconPixels, top = kH - (i / columns + 1) * kIconPixels;
            std::vector<plat::Rgba> out;
            for (int y = top; y < top + kIconPixels; ++y)
                for (int x = left; x < left + kIconPixels; ++x) out.push_back(from[static_cast<size_t>(y * kW + x)]);
            return out;
        };
        // Every empty cell shows the same background.
        const auto none = std::make_shared<const std::vector<plat::Rgba>>(onHead ? cell(all, 0) : cell(empty, 0));
        std::vector<Picture> out;
        for (int i = onHead ? 1 : 0; i < count; ++i) out.push_back(MaskedAgainst(cell(all, i), none));
        return out;
    }
};

const View kViews[] = {
    {ItemCategory::Gun, 110, 2, nullptr},
    {ItemCategory::Shirt, 118, 2.5f, &CharacterItem::ChangeShirt},
    {ItemCategory::Trousers, 58, 2, &CharacterItem::ChangeTrous},
    {ItemCategory::Shoes, 8, 4, &CharacterItem::ChangeShoes},
    {ItemCategory::Hair, 178, 3.5f, &CharacterItem::ChangeHair},
    {ItemCategory::Face, 176, 3.5f, &CharacterItem::ChangeFace},
    {ItemCategory::Acc, 125, 4, &CharacterItem::ChangeAcc},
    {ItemCategory::Glass, 176, 3.5f, &CharacterItem::ChangeGlass},
    {ItemCategory::Hat, 185, 3.5f, &CharacterItem::ChangeHat},
    {ItemCategory::FullCostume, 105, 1.5f, &CharacterItem::ChangeFullCostume},
};

bool OnHead(ItemCategory c) {
    return c == ItemCategory::Hair || c == ItemCategory::Face || c == ItemCategory::Glass || c == ItemCategory::Hat;
}

// The colour most of a picture's masked pixels have.
plat::Rgba MainColour(const Picture& p) {
    std::map<std::uint32_t, int> counts;
    for (const plat::Rgba c : p.colour) ++counts[std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b];
    if (counts.empty()) return {};
    const auto top = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return {static_cast<std::uint8_t>(top->first >> 16), static_cast<std::uint8_t>(top->first >> 8), static_cast<std::uint8_t>(top->first)};
}

// The share of the masked pixels within a few steps of `colour`.
double ShareOf(const Picture& p, plat::Rgba colour) {
    const auto near = std::count_if(p.colour.begin(), p.colour.end(), [&](plat::Rgba q) {
        return std::abs(q.r - colour.r) <= 6 && std::abs(q.g - colour.g) <= 6 && std::abs(q.b - colour.b) <= 6;
    });
    return p.colour.empty() ? 0 : static_cast<double>(near) / static_cast<double>(p.colour.size());
}

TEST_F(ItemLooks, EveryItemOfACategoryHasItsOwnLookOnTheFigureAndAMatchingIcon) {
    for (const View& view : kViews) {
        const ItemCategory category = view.category;
        SCOPED_TRACE(ItemCatalogue::CategoryName(category));
        // Index 0 of a costume part is the undressed figure, and full costume 0 dresses nothing.
        const int first = category == ItemCategory::Gun ? 0 : 1;
        const std::vector<Picture> worn = OnFigure(view, first);
        for (size_t i = 0; i < worn.size(); ++i)
            EXPECT_GT(worn[i].at.size(), 40u) << "item " << i + first << " shows";
        EXPECT_EQ(PairsTooClose(worn, first), "") << "on the figure";

        const std::vector<Picture> icons = Icons(category, OnHead(category));
        const int firstIcon = OnHead(category) ? 1 : 0;
        EXPECT_EQ(PairsTooClose(icons, firstIcon), "") << "as icons";

        // The icon's main colour is a good part of what the item shows on the figure.
        for (int i = first; i < ItemCatalogue::ItemCount(category); ++i) {
            const plat::Rgba main = MainColour(icons[static_cast<size_t>(i - firstIcon)]);
            EXPECT_GT(ShareOf(worn[static_cast<size_t>(i - first)], main), 0.2)
                << "item " << i << " (" << int{main.r} << ", " << int{main.g} << ", " << int{main.b} << ")";
        }
    }
}

TEST(ItemIcons, OnlyItemNamesHaveShapes) {
    for (const char* name : {"icon_coin", "icon_shirt_", "icon_shirt_39", "icon_shirt_-1", "icon_shirt_3x", "icon_shirt_0",
                             "shirt_3", "icon_gun_18"})
        EXPECT_TRUE(ItemIcons::Shapes(name).empty()) << name;
    for (const char* name : {"icon_shirt_1", "icon_gun_0", "icon_gun_17", "icon_hair_0", "icon_fullcostume_0", "icon_hat_26"})
        EXPECT_FALSE(ItemIcons::Shapes(name).empty()) << name << " (head parts' index 0 is the bare head)";
}

} // namespace
