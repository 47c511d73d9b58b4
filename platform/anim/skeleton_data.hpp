#pragma once
// A figure's shared, read-only description as loaded from resources/figures/<name>.json.
//
// Figure space is y-up with the origin between the feet; units are about a pixel (a standing
// stick figure is some 200 units tall). Angles are degrees, counter-clockwise, 0 along +x.
//
// File format (every member optional unless noted; malformed members are skipped with a log line):
//   "bones":  [{"name" (required), "parent", "x", "y", "rotation", "length", "scaleX", "scaleY",
//              "stick" (false: a helper bone the renderer does not draw)}]   parents come first
//   "slots":  [{"name" (required), "bone" (required), "attachment" (shown in the setup pose)}]
//             list order is draw order, back to front
//   "skins":  {"default": {slot: [names...] or {name: attachment, ...}}, "<skin>": {...}}
//             a list provides attachments under their own names; an object maps the name a
//             slot asks for to the attachment the skin shows for it (so one name can look
//             different per skin). The current skin is asked first, then "default".
//   "attachments": {name: {"kind": "line"|"rect"|"circle"|"polygon", "color": "#rrggbb[aa]" or
//             [r, g, b, a], "offset": [x, y], "rotation", and by kind: line "length" + "width"
//             or "points" [[x, y], [x, y]]; rect "size" [w, h]; circle "radius"; polygon
//             "points" [[x, y], ...]}}    shapes are in their bone's space
//             a rect may name a "sprite" drawn on it (tinted by its colour) and the part of the
//             picture it shows, "uv" [u0, v0, u1, v1] (v 0 at the picture's top; default the whole)
//   "animations": {name: {"duration" (seconds; default: the last key), "events": [{"name",
//             "time"}], "bones": {bone: {"rotate": [{"time", "angle"}], "translate": [{"time",
//             "x", "y"}], "scale": [{"time", "x", "y"}]}}, "attachments": {slot: [{"time",
//             "name"}]}}}    name null or "" clears the slot
// Bone keys are relative to the setup pose (angles and offsets added, scales multiplied) and
// interpolate linearly; before the first key the first value holds, after the last the last.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/net/json.hpp"

namespace plat {

struct BoneData {
    std::string name;
    int parent = -1; // index into SkeletonData::bones, always before this bone
    float x = 0, y = 0, rotation = 0, length = 0;
    float scaleX = 1, scaleY = 1;
    bool stick = true;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment; // setup attachment name; empty: none
};

enum class ShapeKind { Line, Rect, Circle, Polygon };

// A simple coloured shape drawn for a slot, in its bone's space.
struct AttachmentShape {
    ShapeKind kind = ShapeKind::Rect;
    Vec2 offset;
    float rotation = 0;
    Vec2 size;                // rect: width and height, centred on the offset
    float radius = 0;         // circle
    float width = 2;          // line thickness
    std::vector<Vec2> points; // line: two points; polygon: the corners
    Color color;
    std::string sprite;       // rect: a picture drawn on it; empty: a plain fill
    Vec2 uv0{0, 0}, uv1{1, 1}; // rect: the part of the picture shown, v 0 at its top
};

struct Skin {
    std::string name;
    // slot index -> (name the slot asks for -> attachment name)
    std::unordered_map<int, std::unordered_map<std::string, std::string>> entries;
};

struct RotateKey {
    float time, angle;
};
struct VectorKey {
    float time, x, y;
};
struct BoneTimeline {
    int bone = 0;
    std::vector<RotateKey> rotate;
    std::vector<VectorKey> translate;
    std::vector<VectorKey> scale;
};
struct AttachmentKey {
    float time;
    std::string name; // empty clears
};
struct AttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};
struct EventKey {
    float time;
    std::string name;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<AttachmentTimeline> attachments;
    std::vector<EventKey> events; // by time
};

struct SkeletonData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins; // "default" first when present
    std::unordered_map<std::string, AttachmentShape> attachments;
    std::unordered_map<std::string, AnimationData> animations;

    int FindBone(std::string_view bone) const;
    int FindSlot(std::string_view slot) const;
    const Skin* FindSkin(std::string_view skin) const;
    const AnimationData* FindAnimation(std::string_view animation) const;
    // The attachment a slot shows for `name` under `skin` (or the default skin), or null.
    const AttachmentShape* ResolveAttachment(const Skin* skin, int slot, std::string_view name) const;
    // The attachment name `skin` (or the default skin) maps `name` to for this slot, or null.
    const std::string* ResolveName(const Skin* skin, int slot, std::string_view name) const;
};

// Builds the figure from its parsed file. Broken members are logged and skipped; references to
// unknown bones, slots or attachments are reported as unknown names (see FigureCatalogue).
std::shared_ptr<const SkeletonData> BuildSkeletonData(const Json& document, std::string_view name);

} // namespace plat
