/*
 * Turns an icon sprite name into shapes to draw by dressing the preview figure with the named
 * item. The name is parsed into a category and an index, and then one of three paths is taken: a
 * gun's polygon is read straight from the skeleton's attachments, a full costume is dressed on a
 * whole figure with its bones, and a costume part is dressed on an otherwise empty figure. The
 * dressed figures are built anew for each request from shared constant data, so no clothing
 * carries over between calls. An unknown name or unavailable figure data yields an empty list.
 */
#include "shop/item_icons.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "match/character_item.hpp"
#include "match/costume_dressing.hpp"
#include "match/figure_data.hpp"
#include "platform/anim/figure_catalogue.hpp"
#include "shop/item_catalogue.hpp"

namespace ItemIcons {
namespace {

struct IconName {
    ItemCategory category;
    int index;
};

// Reverses ItemCatalogue::IconSprite() by trying the prefix of each category in turn.
std::optional<IconName> Parse(std::string_view sprite) {
    for (ItemCategory category : ItemCatalogue::Categories()) {
        const std::string prefix = std::string("icon_") + ItemCatalogue::CategoryName(category) + "_";
        // The size test also passes over a name that ends at the prefix, so there is at least one
        // character to read as a number.
        if (sprite.size() <= prefix.size() || sprite.substr(0, prefix.size()) != prefix) continue;
        const std::string_view digits = sprite.substr(prefix.size());
        int index = -1;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The whole remainder must be a number: "icon_hat_3x" stops at the x and fails, as does a
        // number too large for int. No other category's prefix can match once one has, so the
        // search ends here.
        if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        // from_chars accepts a minus sign, so a negative index can get this far.
        if (index < 0 || index >= ItemCatalogue::ItemCount(category)) return std::nullopt;
        return IconName{category, index};
    }
    return std::nullopt;
}

// Dresses a figure in its setup pose by the figures' own naming rules.
class IconDressing : public CostumeDressing {
public:
    // Empties every slot first, so that only what is dressed afterwards shows. The figure and the
    // names are held by reference and must outlive this object.
    IconDressing(plat::Skeleton& figure, const FigureData& stems) : figure_(figure), stems_(stems) {
        for (const plat::SlotData& slot : figure.data()->slots) figure.SetAttachment(slot.name, nullptr);
    }

    void BareHead() {
        SetSlot("Head", "Head");
        SetSlot("Eye_L", "Eye");
        SetSlot("Eye_R", "Eye");
        SetSlot(slotGlass, "GlassDefault"); // the nose
    }

    // The part methods are inherited from CostumeDressing. Guns and full costumes do nothing here;
    // GunShapes() and DressCostume() serve them.
    void Dress(ItemCategory category, int index) {
        switch (category) {
        case ItemCategory::Shirt: return DressShirt(index);
        case ItemCategory::Trousers: return DressTrous(index);
        case ItemCategory::Shoes: return DressShoes(index);
        case ItemCategory::Hair: return DressHair(index);
        case ItemCategory::Face: return DressFace(index);
        case ItemCategory::Glass: return DressGlass(index);
        case ItemCategory::Acc: return DressAcc(index);
        case ItemCategory::Hat: return DressHat(index);
        case ItemCategory::Gun:
        case ItemCategory::FullCostume: return;
        }
    }

    // The bare head goes on first so that the glasses and hair can replace what it put in a slot.
    // A part the costume leaves unset is dressed as part 0; costume 1, for example, gets glasses
    // 0.
    void DressCostume(const ItemCatalogue::FullCostume& costume) {
        BareHead();
        DressGlass(costume.glasses.value_or(0));
        DressHair(costume.hair.value_or(0));
        DressShirt(costume.shirt.value_or(0));
        DressTrous(costume.trousers.value_or(0));
        DressShoes(costume.shoes.value_or(0));
        // An unset shirt never equals 38, so the optional can be compared directly.
        if (costume.shirt == 38) SetSlot("Aochoang", "Cape"); // the Storm God's cape
    }

private:
    const FigureData& Data() override { return stems_; }
    // The route by which inherited dressing code changes this figure rather than some other
    // target.
    void SetSlot(const std::string& slot, const std::string& attachment) override {
        figure_.SetAttachment(slot, attachment);
    }

    plat::Skeleton& figure_;
    const FigureData& stems_;
};

// A gun lies as in the hand's own space, the barrel along x: the one-hand guns' left-hand copy,
// the long guns' body.
std::vector<plat::SlotShape> GunShapes(const plat::SkeletonData& data, const FigureData& stems, int gun) {
    const std::string* stem = FigureData::Stem(stems.lst_NameGun, gun, "lst_NameGun");
    if (!stem) return {};
    // Guns that switch hands take the attachment with the suffix "R" and the others the one with
    // "L"; a name the skeleton lacks gives no icon.
    const auto found = data.attachments.find(*stem + (GunRules::IsHandSwitchGun(gun) ? "R" : "L"));
    if (found == data.attachments.end() || found->second.kind != plat::ShapeKind::Polygon) return {};
    const plat::AttachmentShape& a = found->second;
    plat::SlotShape out;
    out.kind = a.kind;
    out.color = a.color;
    // Adding the offset moves the outline to where the attachment sits: a point (2, 1) with offset
    // (10, 0) becomes (12, 1).
    for (const plat::Vec2 p : a.points) out.points.push_back(p + a.offset);
    return {out};
}

// The figure's drawn bones as sticks under its slots, as the renderer draws a figure.
void AddSticks(const plat::FigurePose& pose, std::vector<plat::SlotShape>& out) {
    for (const plat::BonePose& bone : pose.bones) {
        // A bone without length would give a line whose ends coincide.
        if (!bone.stick || bone.length <= 0) continue;
        plat::SlotShape stick;
        stick.kind = plat::ShapeKind::Line;
        stick.points = {bone.start, bone.end};
        stick.width = 8;
        stick.color = {0.12f, 0.12f, 0.14f, 1};
        out.push_back(std::move(stick));
    }
}

bool OnHead(ItemCategory c) {
    return c == ItemCategory::Hair || c == ItemCategory::Face || c == ItemCategory::Glass || c == ItemCategory::Hat;
}

// A costume part on the figure in its setup pose, head parts on the bare head.
std::vector<plat::SlotShape> Dressed(const std::shared_ptr<const plat::SkeletonData>& data, const FigureData& stems,
                                     ItemCategory category, int index) {
    plat::Skeleton figure(data);
    IconDressing dressing(figure, stems);
    // Must come before the item, which may replace something in the same slot. For index 0 nothing
    // follows, and the bare head is the whole result.
    if (OnHead(category)) dressing.BareHead();
    if (index > 0) dressing.Dress(category, index);
    return figure.Pose().slots;
}

// An invisible frame around every item of the category, so that all its icons share one scale
// and one place, as the items share the figure.
plat::SlotShape CategoryFrame(const std::shared_ptr<const plat::SkeletonData>& data, const FigureData& stems,
                              ItemCategory category) {
    // The corners start inside out, so the first point read replaces both of them.
    plat::Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    // Dresses every item of the category again for each icon requested, so the cost grows with the
    // category's size. Index 0 can be left out: for head parts the bare head is already in every
    // other item's shapes.
    for (int i = 1; i < ItemCatalogue::ItemCount(category); ++i)
        for (const plat::SlotShape& s : Dressed(data, stems, category, i)) {
            // A circle is stored by its centre, so its radius must be added: centre x 10 with
            // radius 3 spans 7 to 13.
            const float reach = s.kind == plat::ShapeKind::Circle ? s.radius : 0;
            for (const plat::Vec2 p : s.points) {
                lo = {std::min(lo.x, p.x - reach), std::min(lo.y, p.y - reach)};
                hi = {std::max(hi.x, p.x + reach), std::max(hi.y, p.y + reach)};
            }
        }
    plat::SlotShape frame;
    frame.kind = plat::ShapeKind::Polygon;
    frame.points = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    // Zero alpha hides the frame, while its points still count towards the icon's extent.
    frame.color = {0, 0, 0, 0};
    return frame;
}

} // namespace

std::vector<plat::SlotShape> Shapes(std::string_view sprite) {
    const std::optional<IconName> icon = Parse(sprite);
    if (!icon) return {};
    const std::shared_ptr<const plat::SkeletonData> data = plat::FigureCatalogue::Share(CharacterItem::kFigureName);
    const std::shared_ptr<const FigureData> stems = FigureData::Shared();
    if (!data || !stems) return {};
    if (icon->category == ItemCategory::Gun) return GunShapes(*data, *stems, icon->index);

    std::vector<plat::SlotShape> out;
    if (icon->category == ItemCategory::FullCostume) {
        const ItemCatalogue::FullCostume* costume = ItemCatalogue::FullCostumeAt(icon->index);
        if (!costume) return {};
        plat::Skeleton figure(data);
        IconDressing(figure, *stems).DressCostume(*costume);
        const plat::FigurePose pose = figure.Pose();
        // Sticks go into the list before the slots so that the clothes are drawn over them.
        AddSticks(pose, out);
        out.insert(out.end(), pose.slots.begin(), pose.slots.end());
    } else {
        // Returns before the frame is added, since a frame alone would make the list non-empty and
        // look like a real icon.
        if (icon->index == 0 && !OnHead(icon->category)) return {};
        out = Dressed(data, *stems, icon->category, icon->index);
        out.push_back(CategoryFrame(data, *stems, icon->category));
    }
    for (plat::SlotShape& shape : out) shape.slot = shape.attachment = {}; // they name the figure's slots
    return out;
}

} // namespace ItemIcons
