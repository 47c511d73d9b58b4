/*
 * Builds a figure's changeable pose from shared, read-only figure data and turns it into shapes
 * placed in figure space. Bones and slots are created in the data's order, so one index serves
 * both the data and the pose. Skins and attachments are kept by name and resolved in Pose, so a
 * change of skin or slot shows in the next pose computed. Names asked for by the caller that do
 * not exist go to FigureCatalogue::ReportUnknown, which throws in strict mode when no handler is
 * set.
 */
#include "platform/anim/skeleton.hpp"

#include <cmath>
#include <numbers>

#include "platform/anim/figure_catalogue.hpp"

namespace plat {
namespace {

// Degrees per radian: multiplying gives degrees, dividing gives radians.
constexpr float kDegrees = 180.f / std::numbers::pi_v<float>;

// A 2D affine transform: x' = a x + b y + tx, y' = c x + d y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    // The result applies `local` first and this transform second, so a parent's world transform
    // stands on the left and the child's local one on the right.
    Affine Then(const Affine& local) const { // this * local
        return {a * local.a + b * local.c, a * local.b + b * local.d,
                c * local.a + d * local.c, c * local.b + d * local.d,
                a * local.tx + b * local.ty + tx, c * local.tx + d * local.ty + ty};
    }
    // Scales first, then rotates, then moves: with 90 degrees and sx 2, the point (1, 0) lands at
    // (x, y + 2).
    static Affine Make(float x, float y, float degrees, float sx, float sy) {
        const float r = degrees / kDegrees;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, -sn * sy, sn * sx, cs * sy, x, y};
    }
    // How much a length grows, on average over both axes.
    float MeanScale() const { return std::sqrt(std::abs(a * d - b * c)); }
};

// GetAttachment returns a reference, so its "nothing found" result needs an object that outlives
// the call.
const std::string kNone;

} // namespace

void Bone::SetToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

// Bones and slots point into the data, which data_ keeps alive. Null data leaves an empty skeleton
// that converts to false and gives an empty pose.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) return;
    bones_.reserve(data_->bones.size());
    for (const auto& b : data_->bones) bones_.emplace_back(b);
    slots_.reserve(data_->slots.size());
    for (const auto& s : data_->slots) slots_.emplace_back(s);
}

bool Skeleton::SetSkin(std::string_view skin) {
    const Skin* found = data_ ? data_->FindSkin(skin) : nullptr;
    if (found == nullptr) {
        FigureCatalogue::ReportUnknown("figure " + (data_ ? data_->name : std::string("(none)")) + ": unknown skin \"" +
                                       std::string(skin) + "\"");
        return false;
    }
    // Slots keep the names they ask for. A name that neither the new skin nor the default one
    // provides is left out by Pose without a report.
    skin_ = found;
    return true;
}

const std::string& Skeleton::skinName() const {
    static const std::string kDefault = "default";
    return skin_ ? skin_->name : kDefault;
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    Slot* s = FindSlot(slot);
    if (s == nullptr) return false;
    // The slot's position in slots_ is also its index in the data, which is how skins key their
    // entries. A found slot implies that data_ is set.
    const int index = static_cast<int>(s - slots_.data());
    if (!attachment.empty() && data_->ResolveName(skin_, index, attachment) == nullptr) {
        FigureCatalogue::ReportUnknown("figure " + data_->name + ": slot \"" + std::string(slot) +
                                       "\" has no attachment \"" + std::string(attachment) + "\" in skin \"" +
                                       skinName() + "\"");
        return false;
    }
    s->attachment_ = std::string(attachment);
    return true;
}

// Does no name check and ignores an index out of range; a name that does not resolve draws
// nothing.
void Skeleton::SetSlotAttachment(int slot, std::string_view attachment) {
    if (slot >= 0 && static_cast<size_t>(slot) < slots_.size()) slots_[slot].attachment_ = std::string(attachment);
}

const std::string& Skeleton::GetAttachment(std::string_view slot) const {
    for (const auto& s : slots_)
        if (s.name() == slot) return s.attachment();
    FigureCatalogue::ReportUnknown("figure " + (data_ ? data_->name : std::string("(none)")) + ": unknown slot \"" +
                                   std::string(slot) + "\"");
    return kNone;
}

Bone* Skeleton::FindBone(std::string_view bone) {
    for (auto& b : bones_)
        if (b.name() == bone) return &b;
    FigureCatalogue::ReportUnknown("figure " + (data_ ? data_->name : std::string("(none)")) + ": unknown bone \"" +
                                   std::string(bone) + "\"");
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view slot) {
    for (auto& s : slots_)
        if (s.name() == slot) return &s;
    FigureCatalogue::ReportUnknown("figure " + (data_ ? data_->name : std::string("(none)")) + ": unknown slot \"" +
                                   std::string(slot) + "\"");
    return nullptr;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_) {
        b.SetToSetupPose();
        // Forgets which values the last animation pass set, since none of them remain after the
        // reset. Bone::SetToSetupPose alone leaves this record as it was.
        b.keyed_ = 0;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    // Restores the attachment names only; the chosen skin stays.
    for (auto& s : slots_) s.attachment_ = s.data().attachment;
}

// Walks the bones once to get world transforms, then places each slot's shape on its bone. The
// names in the result are views into the figure data, so a pose must not be read after that data
// is gone.
FigurePose Skeleton::Pose() const {
    FigurePose pose;
    if (!data_) return pose;
    std::vector<Affine> world(bones_.size());
    // Applied to root bones only; the others inherit the mirror through their parent.
    const Affine mirror{flipX ? -1.f : 1.f, 0, 0, 1, 0, 0};
    pose.bones.reserve(bones_.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        const Bone& b = bones_[i];
        const int parent = b.data().parent;
        // The parent's transform is already computed, because loading accepts a bone only after
        // its parent.
        const Affine& base = parent >= 0 ? world[parent] : mirror;
        world[i] = base.Then(Affine::Make(b.x, b.y, b.rotation, b.scaleX, b.scaleY));
        const Affine& w = world[i];
        BonePose bp;
        bp.name = b.name();
        bp.start = {w.tx, w.ty};
        bp.end = w.Apply({b.data().length, 0});
        // The angle is read from the transformed x axis, so it includes the parents and the
        // mirror: a root bone at 30 degrees gives 150 when flipped.
        bp.rotation = std::atan2(w.c, w.a) * kDegrees;
        // (a, c) is where a unit step along the bone ends up, so its length is the scale along the
        // bone.
        bp.length = b.data().length * std::hypot(w.a, w.c);
        bp.stick = b.data().stick;
        pose.bones.push_back(bp);
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        if (s.attachment().empty()) continue;
        const AttachmentShape* shape = data_->ResolveAttachment(skin_, static_cast<int>(i), s.attachment());
        if (shape == nullptr) continue;
        const Affine place = world[s.data().bone].Then(
            Affine::Make(shape->offset.x, shape->offset.y, shape->rotation, 1, 1));
        SlotShape out;
        out.slot = s.name();
        // The dereference holds because ResolveAttachment has just found a shape through this same
        // name.
        out.attachment = *data_->ResolveName(skin_, static_cast<int>(i), s.attachment());
        out.kind = shape->kind;
        out.color = shape->color;
        // Widths and radii have no direction, so they grow by the mean scale: 4 by 1 gives 2.
        const float scale = place.MeanScale();
        switch (shape->kind) {
        case ShapeKind::Line:
        case ShapeKind::Polygon:
            for (const Vec2 p : shape->points) out.points.push_back(place.Apply(p));
            out.width = shape->width * scale;
            break;
        case ShapeKind::Rect: {
            const float hw = shape->size.x / 2, hh = shape->size.y / 2;
            // The order is counter-clockwise from the bottom left in the shape's own space; a
            // mirror reverses the winding in figure space but keeps each corner matched to its
            // part of the picture.
            for (const Vec2 p : {Vec2{-hw, -hh}, Vec2{hw, -hh}, Vec2{hw, hh}, Vec2{-hw, hh}})
                out.points.push_back(place.Apply(p));
            out.sprite = shape->sprite;
            out.uv0 = shape->uv0;
            out.uv1 = shape->uv1;
            break;
        }
        case ShapeKind::Circle:
            out.points.push_back(place.Apply({0, 0}));
            out.radius = shape->radius * scale;
            break;
        }
        pose.slots.push_back(std::move(out));
    }
    return pose;
}

} // namespace plat
