#pragma once
// One figure's pose: its bones (which the game may move or scale), its slots with the
// attachment each shows, its skin and its horizontal mirror.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/skeleton_data.hpp"

namespace plat {

class Bone {
public:
    explicit Bone(const BoneData& data) : data_(&data) { SetToSetupPose(); }
    const BoneData& data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    void SetToSetupPose();

    // Local pose relative to the parent bone; the game may set these (an animation that keys a
    // value overrides it while it plays).
    float x = 0, y = 0, rotation = 0;
    float scaleX = 1, scaleY = 1;

private:
    friend class AnimationState;
    friend class Skeleton;
    const BoneData* data_;
    unsigned keyed_ = 0; // which values the last animation pass set (see AnimationState::Apply)
};

class Slot {
public:
    explicit Slot(const SlotData& data) : data_(&data), attachment_(data.attachment) {}
    const SlotData& data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    // The attachment name the slot asks its skin for; empty: none.
    const std::string& attachment() const { return attachment_; }

private:
    friend class Skeleton;
    const SlotData* data_;
    std::string attachment_;
};

// Where a bone lies in figure space (mirror applied): from its origin to the end of its length.
struct BonePose {
    std::string_view name;
    Vec2 start, end;
    float rotation = 0; // degrees
    float length = 0;   // scaled
    bool stick = true;  // drawn as a stick
};

// A drawable slot in draw order, with its shape placed in figure space.
struct SlotShape {
    std::string_view slot;
    std::string_view attachment;
    ShapeKind kind = ShapeKind::Rect;
    std::vector<Vec2> points; // line: 2 ends; rect: 4 corners; polygon: corners; circle: centre
    float radius = 0;         // circle
    float width = 0;          // line thickness
    Color color;
    std::string_view sprite;  // rect: the picture drawn on it (corners from its bottom left, counter-clockwise)
    Vec2 uv0{0, 0}, uv1{1, 1}; // rect: the part of the picture shown, v 0 at its top
};

struct FigurePose {
    std::vector<BonePose> bones; // in bone order (parents first)
    std::vector<SlotShape> slots;
};

class Skeleton {
public:
    Skeleton() = default;
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData* data() const { return data_.get(); }
    explicit operator bool() const { return data_ != nullptr; }

    // Mirrors the figure horizontally (it faces -x instead of +x).
    bool flipX = false;

    // false (and an unknown-name report) when there is no such skin.
    bool SetSkin(std::string_view skin);
    const std::string& skinName() const;

    // Shows `attachment` in `slot`; "" (or nullptr) clears the slot. An unknown slot, or an
    // attachment neither the current nor the default skin provides for it, is reported and
    // leaves the slot as it was.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    bool SetAttachment(std::string_view slot, std::nullptr_t) { return SetAttachment(slot, std::string_view{}); }
    // The attachment name shown in the slot; "" when none (or the slot is unknown, reported).
    const std::string& GetAttachment(std::string_view slot) const;

    // null (reported) when there is no such bone.
    Bone* FindBone(std::string_view bone);
    Slot* FindSlot(std::string_view slot);
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    const std::vector<Slot>& slots() const { return slots_; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    // The current pose in figure space, computed fresh from the bones' local values.
    FigurePose Pose() const;

private:
    friend class AnimationState;
    void SetSlotAttachment(int slot, std::string_view attachment); // from animation keys, checked at load

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    const Skin* skin_ = nullptr;
};

} // namespace plat
