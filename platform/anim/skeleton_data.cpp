/*
 * Turns a figure's JSON document into SkeletonData and answers the name lookups made on it
 * afterwards. The sections are read in a fixed order, because later ones store indexes into
 * earlier ones or check names against them. A bad entry is logged and left out, or replaced by a
 * default, while the rest of the figure loads; only a document that is not an object, or one that
 * yields no bones, gives null. Malformed values are just logged, but unknown names go through
 * FigureCatalogue::ReportUnknown, so in strict mode without a handler loading can end in an
 * exception.
 */
#include "platform/anim/skeleton_data.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/anim/figure_catalogue.hpp"
#include "platform/core/log.hpp"

namespace plat {

// Gives the index by which slots, child bones and timelines refer to a bone, or -1. During loading
// it sees only the bones accepted so far, which is what makes ReadBones insist on parents first.
int SkeletonData::FindBone(std::string_view bone) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == bone) return static_cast<int>(i);
    return -1;
}

// Gives the index that keys a skin's entries and an attachment timeline, or -1. Names are unique,
// since ReadSlots drops repeats.
int SkeletonData::FindSlot(std::string_view slot) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slot) return static_cast<int>(i);
    return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view skin) const {
    for (const auto& s : skins)
        if (s.name == skin) return &s;
    return nullptr;
}

// The pointer leads into the map, so it lasts only as long as this data does.
const AnimationData* SkeletonData::FindAnimation(std::string_view animation) const {
    const auto it = animations.find(std::string(animation));
    return it == animations.end() ? nullptr : &it->second;
}

// Translates the name a slot asks for into the name of the attachment to show. If skin "red" maps
// "hand" to "hand_red" for a slot and the default skin maps "hand" to "hand", asking for "hand"
// gives "hand_red" with "red" and "hand" with a null skin. Null means that neither skin has the
// name for this slot.
const std::string* SkeletonData::ResolveName(const Skin* skin, int slot, std::string_view name) const {
    const auto lookIn = [&](const Skin* s) -> const std::string* {
        if (s == nullptr) return nullptr;
        const auto perSlot = s->entries.find(slot);
        if (perSlot == s->entries.end()) return nullptr;
        const auto it = perSlot->second.find(std::string(name));
        return it == perSlot->second.end() ? nullptr : &it->second;
    };
    // The fallback works name by name, so a skin needs to list only what differs from the default
    // one.
    if (const auto* found = lookIn(skin)) return found;
    return lookIn(FindSkin("default"));
}

// Takes two steps, from the asked name to the attachment name and from there to its shape; null
// when either step fails.
const AttachmentShape* SkeletonData::ResolveAttachment(const Skin* skin, int slot, std::string_view name) const {
    const std::string* resolved = ResolveName(skin, slot, name);
    if (resolved == nullptr) return nullptr;
    const auto it = attachments.find(*resolved);
    return it == attachments.end() ? nullptr : &it->second;
}

namespace {

// Collects the problems of one file, each as one log line naming the figure.
class Reader {
public:
    explicit Reader(std::string_view figure) : figure_(figure) {}

    // Only logs: the caller has to leave the item out itself. Strict mode does not turn these into
    // failures, unlike the names passed to Unknown.
    void Broken(const std::string& what) const { Log::Error("figure ", figure_, ": ", what, " skipped"); }
    void Unknown(const std::string& what) const {
        FigureCatalogue::ReportUnknown("figure " + figure_ + ": " + what);
    }

    // A finite number in float range, or none.
    static std::optional<float> Number(const Json& j) {
        if (!j.is_number()) return std::nullopt;
        const double v = j.get<double>();
        // The range is checked before the cast, because converting a double that float cannot hold
        // is undefined: 1e39 is refused here.
        if (!std::isfinite(v) || std::abs(v) > 3.0e38) return std::nullopt;
        return static_cast<float>(v);
    }
    // A missing key gives `def` and leaves `ok` alone; a key with a bad value also gives `def` but
    // clears `ok`. Since `ok` is never set to true here, one flag can gather the result of several
    // reads.
    static float Member(const Json& obj, std::string_view key, float def, bool& ok) {
        const Json* m = JsonMember(obj, key);
        if (m == nullptr) return def;
        const auto v = Number(*m);
        if (!v) ok = false;
        return v.value_or(def);
    }
    static std::optional<Vec2> Point(const Json& j) {
        if (!j.is_array() || j.size() != 2) return std::nullopt;
        const auto x = Number(j[0]), y = Number(j[1]);
        if (!x || !y) return std::nullopt;
        return Vec2{*x, *y};
    }

    const std::string& figure() const { return figure_; }

private:
    std::string figure_;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts # with 6 or 8 hex digits, or a list of 3 or 4 numbers from 0 to 1; alpha is 1 when left
// out. "#ff8000" becomes about (1, 0.502, 0, 1).
std::optional<Color> ParseColor(const Json& j) {
    if (j.is_string()) {
        const auto s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
        float c[4] = {1, 1, 1, 1};
        // The two accepted lengths leave whole pairs after the #, so s[i + 1] stays inside the
        // string and k stays below 4.
        for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
            const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            c[k] = static_cast<float>(hi * 16 + lo) / 255.f;
        }
        return Color{c[0], c[1], c[2], c[3]};
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            const auto v = Reader::Number(j[i]);
            // Values outside the range make the whole colour invalid; they are not clamped.
            if (!v || *v < 0 || *v > 1) return std::nullopt;
            c[i] = *v;
        }
        return Color{c[0], c[1], c[2], c[3]};
    }
    return std::nullopt;
}

// Keeps the accepted bones in file order. A bone left out takes its descendants with it, because
// their parent can then no longer be found.
void ReadBones(const Reader& r, const Json& doc, SkeletonData& data) {
    const Json* bones = JsonMember(doc, "bones");
    if (bones == nullptr) return;
    if (!bones->is_array()) return r.Broken("\"bones\" (not a list)");
    for (const auto& b : *bones) {
        const std::string name = JsonString(b, "name", "");
        if (name.empty()) {
            r.Broken("a bone without a name");
            continue;
        }
        if (data.FindBone(name) >= 0) {
            r.Broken("a second bone \"" + name + "\"");
            continue;
        }
        BoneData bone;
        bone.name = name;
        // A missing or null parent makes a root bone and keeps the default index; a parent that is
        // not a string counts as unknown.
        if (const Json* parent = JsonMember(b, "parent"); parent != nullptr && !parent->is_null()) {
            bone.parent = parent->is_string() ? data.FindBone(parent->get<std::string>()) : -1;
            if (bone.parent < 0) {
                r.Unknown("bone \"" + name + "\" has an unknown parent (parents come first)");
                continue;
            }
        }
        bool ok = true;
        bone.x = Reader::Member(b, "x", 0, ok);
        bone.y = Reader::Member(b, "y", 0, ok);
        bone.rotation = Reader::Member(b, "rotation", 0, ok);
        bone.length = Reader::Member(b, "length", 0, ok);
        bone.scaleX = Reader::Member(b, "scaleX", 1, ok);
        bone.scaleY = Reader::Member(b, "scaleY", 1, ok);
        bone.stick = JsonBool(b, "stick", true);
        // The bone itself stays, with the default in place of each bad number, because leaving it
        // out would also lose its children and slots.
        if (!ok) r.Broken("a bad number of bone \"" + name + "\"");
        // Added only once its parent is resolved, so a parent's index is lower than its child's;
        // Skeleton::Pose depends on this.
        data.bones.push_back(std::move(bone));
    }
}

// Reads one attachment. Unlike with a bone, a single bad member discards the whole shape: the
// checks gather in `ok`, which is judged once at the end.
std::optional<AttachmentShape> ReadShape(const Reader& r, const std::string& name, const Json& a) {
    AttachmentShape shape;
    const std::string kind = JsonString(a, "kind", "");
    bool ok = true;
    if (const Json* offset = JsonMember(a, "offset")) {
        const auto p = Reader::Point(*offset);
        ok = ok && p.has_value();
        shape.offset = p.value_or(Vec2{});
    }
    shape.rotation = Reader::Member(a, "rotation", 0, ok);
    if (const Json* color = JsonMember(a, "color")) {
        const auto c = ParseColor(*color);
        ok = ok && c.has_value();
        shape.color = c.value_or(Color{});
    }
    // May leave some points behind when it fails, which does no harm as the caller then drops the
    // shape.
    const auto readPoints = [&](size_t atLeast) {
        const Json* pts = JsonMember(a, "points");
        if (pts == nullptr || !pts->is_array() || pts->size() < atLeast) return false;
        for (const auto& p : *pts) {
            const auto v = Reader::Point(p);
            if (!v) return false;
            shape.points.push_back(*v);
        }
        return true;
    };
    if (kind == "line") {
        shape.kind = ShapeKind::Line;
        shape.width = Reader::Member(a, "width", 2, ok);
        if (JsonMember(a, "points") != nullptr) {
            // A line takes exactly two points; a longer list is refused, not cut short.
            ok = ok && readPoints(2) && shape.points.size() == 2;
        } else {
            const float length = Reader::Member(a, "length", 0, ok);
            // Without points the line runs along the x axis from its origin, so a length of 30
            // gives (0, 0) to (30, 0).
            shape.points = {{0, 0}, {length, 0}};
        }
    } else if (kind == "rect") {
        shape.kind = ShapeKind::Rect;
        const Json* size = JsonMember(a, "size");
        const auto s = size ? Reader::Point(*size) : std::nullopt;
        // The size is required, while most other members fall back to a default when absent.
        ok = ok && s.has_value();
        shape.size = s.value_or(Vec2{});
        shape.sprite = JsonString(a, "sprite", "");
        if (const Json* uv = JsonMember(a, "uv")) {
            ok = ok && uv->is_array() && uv->size() == 4;
            // The four numbers are left, top, right and bottom, as v is 0 at the top: [0, 0, 0.5,
            // 1] shows the left half of the picture. The loop stops at the first bad number.
            for (size_t i = 0; ok && i < 4; ++i) {
                const auto v = Reader::Number((*uv)[i]);
                ok = v.has_value() && *v >= 0 && *v <= 1;
                if (ok) (i == 0 ? shape.uv0.x : i == 1 ? shape.uv0.y : i == 2 ? shape.uv1.x : shape.uv1.y) = *v;
            }
            // The second corner must lie strictly beyond the first, so an empty or reversed part
            // such as [0.5, 0, 0.5, 1] is refused.
            ok = ok && shape.uv0.x < shape.uv1.x && shape.uv0.y < shape.uv1.y;
        }
    } else if (kind == "circle") {
        shape.kind = ShapeKind::Circle;
        shape.radius = Reader::Member(a, "radius", 0, ok);
    } else if (kind == "polygon") {
        shape.kind = ShapeKind::Polygon;
        ok = ok && readPoints(3);
    } else {
        r.Broken("attachment \"" + name + "\" of unknown kind \"" + kind + "\"");
        return std::nullopt;
    }
    if (!ok) {
        r.Broken("attachment \"" + name + "\" with a bad member");
        return std::nullopt;
    }
    return shape;
}

void ReadAttachments(const Reader& r, const Json& doc, SkeletonData& data) {
    const Json* attachments = JsonMember(doc, "attachments");
    if (attachments == nullptr) return;
    if (!attachments->is_object()) return r.Broken("\"attachments\" (not an object)");
    for (const auto& [name, a] : attachments->items())
        if (auto shape = ReadShape(r, name, a)) data.attachments.emplace(name, std::move(*shape));
}

// Builds, for each skin, a table from slot index and asked name to attachment name. Slots and
// attachments must have been read already, since both are checked here.
void ReadSkins(const Reader& r, const Json& doc, SkeletonData& data) {
    const Json* skins = JsonMember(doc, "skins");
    if (skins == nullptr) return;
    if (!skins->is_object()) return r.Broken("\"skins\" (not an object)");
    for (const auto& [skinName, slots] : skins->items()) {
        Skin skin;
        skin.name = skinName;
        if (!slots.is_object()) {
            r.Broken("skin \"" + skinName + "\" (not an object)");
            continue;
        }
        for (const auto& [slotName, list] : slots.items()) {
            const int slot = data.FindSlot(slotName);
            if (slot < 0) {
                r.Unknown("skin \"" + skinName + "\" names an unknown slot \"" + slotName + "\"");
                continue;
            }
            // Creates the slot's table even if every entry in it is refused; lookups in an empty
            // table fall through to the default skin.
            auto& entries = skin.entries[slot];
            const auto add = [&](const std::string& asked, const Json& shown) {
                if (!shown.is_string()) return r.Broken("an entry of skin \"" + skinName + "\"");
                const auto target = shown.get<std::string>();
                // Checked now so that every name stored in a skin leads to a shape, as
                // ResolveAttachment expects.
                if (data.attachments.count(target) == 0)
                    return r.Unknown("skin \"" + skinName + "\" names an unknown attachment \"" + target + "\"");
                entries[asked] = target;
            };
            if (list.is_array()) {
                // In the list form a name stands for itself, so ["hand"] means the same as
                // {"hand": "hand"}. An item that is not a string is passed on with a blank name,
                // and `add` refuses it.
                for (const auto& n : list) add(n.is_string() ? n.get<std::string>() : std::string(), n);
            } else if (list.is_object()) {
                for (const auto& [asked, shown] : list.items()) add(asked, shown);
            } else {
                r.Broken("slot \"" + slotName + "\" of skin \"" + skinName + "\"");
            }
        }
        data.skins.push_back(std::move(skin));
    }
    // Moves the default skin to the front and keeps the others in order: "armour", "default",
    // "red" become "default", "armour", "red".
    std::stable_partition(data.skins.begin(), data.skins.end(), [](const Skin& s) { return s.name == "default"; });
}

// Keeps file order, which is the order in which Skeleton::Pose emits the shapes. The setup
// attachment is stored unchecked, as the skins are not known yet.
void ReadSlots(const Reader& r, const Json& doc, SkeletonData& data) {
    const Json* slots = JsonMember(doc, "slots");
    if (slots == nullptr) return;
    if (!slots->is_array()) return r.Broken("\"slots\" (not a list)");
    for (const auto& s : *slots) {
        SlotData slot;
        slot.name = JsonString(s, "name", "");
        if (slot.name.empty() || data.FindSlot(slot.name) >= 0) {
            r.Broken(slot.name.empty() ? "a slot without a name" : "a second slot \"" + slot.name + "\"");
            continue;
        }
        slot.bone = data.FindBone(JsonString(s, "bone", ""));
        // A slot without a known bone is dropped, because Pose uses the bone index without
        // checking it.
        if (slot.bone < 0) {
            r.Unknown("slot \"" + slot.name + "\" is on an unknown bone \"" + JsonString(s, "bone", "") + "\"");
            continue;
        }
        slot.attachment = JsonString(s, "attachment", "");
        data.slots.push_back(std::move(slot));
    }
}

// Setup attachments are checked once the skins are known.
void CheckSetupAttachments(const Reader& r, SkeletonData& data) {
    for (size_t i = 0; i < data.slots.size(); ++i) {
        auto& slot = data.slots[i];
        if (slot.attachment.empty()) continue;
        // The null skin restricts the search to the default one, which is what a new skeleton
        // starts with. A setup name that only another skin provides is therefore reported, and the
        // slot starts out empty.
        if (data.ResolveAttachment(nullptr, static_cast<int>(i), slot.attachment) == nullptr) {
            r.Unknown("slot \"" + slot.name + "\" shows \"" + slot.attachment + "\", which the default skin lacks");
            slot.attachment.clear();
        }
    }
}

// Reads one list of keys into time order. `make` gets the JSON key and its final time and returns
// the key, or none to refuse it; a refused key is logged and the others stay. A missing list gives
// no keys and no report.
template <class Key, class Make>
std::vector<Key> ReadKeys(const Reader& r, const Json* list, const std::string& where, float duration, Make make) {
    std::vector<Key> keys;
    if (list == nullptr) return keys;
    if (!list->is_array()) {
        r.Broken(where + " (not a list)");
        return keys;
    }
    for (const auto& k : *list) {
        bool ok = true;
        const float time = Reader::Member(k, "time", 0, ok);
        std::optional<Key> key;
        // A time past the end moves to the end, so a key at 1.2 in an animation of 1.0 seconds
        // plays at 1.0. A negative or unreadable time refuses the key before `make` sees it.
        if (ok && time >= 0) key = make(k, std::min(time, duration));
        if (!key) {
            r.Broken("a key of " + where);
            continue;
        }
        keys.push_back(std::move(*key));
    }
    // The sort is stable so that keys with equal times, including those just moved to the end,
    // stay in file order.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    return keys;
}

// The latest key time of an animation, for a duration the file leaves out.
float LastKeyTime(const Json& anim) {
    // Starting at 0 gives an animation without keys a duration of 0 and keeps negative times from
    // counting.
    float last = 0;
    const auto scan = [&](const Json& list) {
        if (!list.is_array()) return;
        for (const auto& k : list) {
            bool ok = true;
            const float t = Reader::Member(k, "time", 0, ok);
            // Bad times are passed over silently here, because ReadKeys reports them when it reads
            // the same lists.
            if (ok) last = std::max(last, t);
        }
    };
    if (const Json* events = JsonMember(anim, "events")) scan(*events);
    if (const Json* bones = JsonMember(anim, "bones"); bones && bones->is_object())
        for (const auto& [bone, timelines] : bones->items())
            for (const char* kind : {"rotate", "translate", "scale"})
                if (const Json* list = JsonMember(timelines, kind)) scan(*list);
    if (const Json* slots = JsonMember(anim, "attachments"); slots && slots->is_object())
        for (const auto& [slot, list] : slots->items()) scan(list);
    return last;
}

// Reads one animation against the bones, slots and skins already loaded. A bad duration loses the
// whole animation; after that only the faulty timelines or keys are left out.
std::optional<AnimationData> ReadAnimation(const Reader& r, const std::string& name, const Json& a,
                                           const SkeletonData& data) {
    if (!a.is_object()) {
        r.Broken("animation \"" + name + "\" (not an object)");
        return std::nullopt;
    }
    AnimationData anim;
    anim.name = name;
    bool ok = true;
    // A given duration wins over the key times: a longer one adds a hold after the last key, and a
    // shorter one pulls later keys back to the end. With keys at 0 and 0.4 and an event at 0.6,
    // the fallback is 0.6.
    anim.duration = Reader::Member(a, "duration", LastKeyTime(a), ok);
    if (!ok || anim.duration < 0) {
        r.Broken("animation \"" + name + "\" with a bad duration");
        return std::nullopt;
    }
    const std::string where = "animation \"" + name + "\"";
    // Makes the key reader for translate and scale, which differ only in the value of a missing
    // axis. With 1 as the default, a scale key that has just x = 2 reads as (2, 1).
    const auto vectorKey = [](const char* xName, const char* yName, float def) {
        // Captures by copy because the returned reader outlives this call and its parameters.
        return [=](const Json& k, float time) -> std::optional<VectorKey> {
            bool good = true;
            VectorKey key{time, Reader::Member(k, xName, def, good), Reader::Member(k, yName, def, good)};
            return good ? std::optional<VectorKey>(key) : std::nullopt;
        };
    };

    if (const Json* bones = JsonMember(a, "bones"); bones != nullptr) {
        if (!bones->is_object()) r.Broken(where + " bones (not an object)");
        else
            for (const auto& [boneName, timelines] : bones->items()) {
                BoneTimeline t;
                t.bone = data.FindBone(boneName);
                if (t.bone < 0) {
                    r.Unknown(where + " moves an unknown bone \"" + boneName + "\"");
                    continue;
                }
                const std::string at = where + " bone \"" + boneName + "\"";
                t.rotate = ReadKeys<RotateKey>(r, JsonMember(timelines, "rotate"), at + " rotate", anim.duration,
                                               [](const Json& k, float time) -> std::optional<RotateKey> {
                                                   bool good = true;
                                                   RotateKey key{time, Reader::Member(k, "angle", 0, good)};
                                                   return good ? std::optional<RotateKey>(key) : std::nullopt;
                                               });
                t.translate = ReadKeys<VectorKey>(r, JsonMember(timelines, "translate"), at + " translate",
                                                  anim.duration, vectorKey("x", "y", 0));
                t.scale = ReadKeys<VectorKey>(r, JsonMember(timelines, "scale"), at + " scale", anim.duration,
                                              vectorKey("x", "y", 1));
                // A bone left with no usable key gets no timeline at all.
                if (!t.rotate.empty() || !t.translate.empty() || !t.scale.empty()) anim.bones.push_back(std::move(t));
            }
    }

    if (const Json* slots = JsonMember(a, "attachments"); slots != nullptr) {
        if (!slots->is_object()) r.Broken(where + " attachments (not an object)");
        else
            for (const auto& [slotName, list] : slots->items()) {
                AttachmentTimeline t;
                t.slot = data.FindSlot(slotName);
                if (t.slot < 0) {
                    r.Unknown(where + " sets an unknown slot \"" + slotName + "\"");
                    continue;
                }
                t.keys = ReadKeys<AttachmentKey>(
                    r, &list, where + " slot \"" + slotName + "\"", anim.duration,
                    [&](const Json& k, float time) -> std::optional<AttachmentKey> {
                        const Json* n = JsonMember(k, "name");
                        // A missing or null name is valid and clears the slot at that time; any
                        // other value that is not a string is refused.
                        if (n != nullptr && !n->is_null() && !n->is_string()) return std::nullopt;
                        AttachmentKey key{time, n != nullptr && n->is_string() ? n->get<std::string>() : ""};
                        // The default skin is tried first, since a name found there resolves under
                        // every skin. The key keeps the asked name, not the resolved one, so the
                        // skin worn during play decides the picture.
                        if (!key.name.empty() && data.ResolveName(nullptr, t.slot, key.name) == nullptr) {
                            // Another skin may provide it; only names no skin knows are wrong.
                            bool anySkin = false;
                            for (const auto& s : data.skins)
                                anySkin = anySkin || data.ResolveName(&s, t.slot, key.name) != nullptr;
                            if (!anySkin) {
                                r.Unknown(where + " shows an unknown attachment \"" + key.name + "\"");
                                // Refusing the key here also makes ReadKeys log it as broken, so
                                // an unknown name leaves two messages.
                                return std::nullopt;
                            }
                        }
                        return key;
                    });
                if (!t.keys.empty()) anim.attachments.push_back(std::move(t));
            }
    }

    anim.events = ReadKeys<EventKey>(r, JsonMember(a, "events"), where + " events", anim.duration,
                                     [](const Json& k, float time) -> std::optional<EventKey> {
                                         const std::string n = JsonString(k, "name", "");
                                         // An event is told apart by its name, so one without a
                                         // name is refused.
                                         if (n.empty()) return std::nullopt;
                                         return EventKey{time, n};
                                     });
    return anim;
}

// A refused animation is simply absent from the map, so FindAnimation returns null for it later.
void ReadAnimations(const Reader& r, const Json& doc, SkeletonData& data) {
    const Json* animations = JsonMember(doc, "animations");
    if (animations == nullptr) return;
    if (!animations->is_object()) return r.Broken("\"animations\" (not an object)");
    for (const auto& [name, a] : animations->items())
        if (auto anim = ReadAnimation(r, name, a, data)) data.animations.emplace(name, std::move(*anim));
}

} // namespace

// Returns the finished data as shared and read-only, so many skeletons can point into it at once.
std::shared_ptr<const SkeletonData> BuildSkeletonData(const Json& document, std::string_view name) {
    const Reader r(name);
    auto data = std::make_shared<SkeletonData>();
    data->name = std::string(name);
    if (!document.is_object()) {
        r.Broken("the whole file (not an object)");
        return nullptr;
    }
    // The order matters: slots need bones, skins need slots and attachments, the setup check needs
    // skins, and animations need them all.
    ReadBones(r, document, *data);
    ReadSlots(r, document, *data);
    ReadAttachments(r, document, *data);
    ReadSkins(r, document, *data);
    CheckSetupAttachments(r, *data);
    ReadAnimations(r, document, *data);
    // Tested on the accepted bones, so a figure whose listed bones were all refused fails as well
    // as one that lists none.
    if (data->bones.empty()) {
        r.Broken("the figure (no bones)");
        return nullptr;
    }
    return data;
}

} // namespace plat
