/*
 * Keeps the object tree: its links, sibling order, cached active state, and the transforms that
 * are resolved through it. An object without a parent sits in its scene's root list, so hierarchy
 * methods first pick between that list and the parent's children. World values are not stored but
 * computed by walking up the parents, whereas the active state is cached and pushed down whenever
 * a flag or a parent changes. The scene is told of active changes only after the tree is
 * consistent again.
 */
#include "platform/core/game_object.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"

namespace plat {
namespace {
std::uint64_t nextObjectId = 1;

Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * 3.14159265358979f / 180.f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Splits "name[k]" into the name and k (0 when there is no index).
std::pair<std::string_view, int> SplitIndexed(std::string_view part) {
    // "btn[2]" gives "btn" and 2. Anything but a plain non-negative number that fills the
    // brackets, as in "a[x]", "a[1x]" or "a[-1]", leaves the whole text as the name with index 0.
    if (part.size() >= 3 && part.back() == ']') {
        const auto open = part.rfind('[');
        if (open != std::string_view::npos) {
            int k = 0;
            const auto digits = part.substr(open + 1, part.size() - open - 2);
            auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
            if (ec == std::errc() && p == digits.data() + digits.size() && k >= 0) return {part.substr(0, open), k};
        }
    }
    return {part, 0};
}
} // namespace

// For "a/b[1]/c" it takes the first "a", its second child "b", then that one's first "c". There is
// no backtracking: if the first "a" lacks the rest, a later "a" is not tried. Removed objects are
// not counted, inactive ones are. An empty path gives null.
GameObject* detail::FindByPath(const std::vector<GameObject*>& list, std::string_view path) {
    const GameObject* found = nullptr;
    const std::vector<GameObject*>* level = &list;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        auto [name, index] = SplitIndexed(part);
        found = nullptr;
        int seen = 0;
        for (auto* o : *level) {
            if (o->removed() || o->name() != name) continue;
            if (seen++ == index) {
                found = o;
                break;
            }
        }
        if (!found) return nullptr;
        level = &found->children();
    }
    return const_cast<GameObject*>(found);
}

// --- Transform ---

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale, then rotate, then move, then hand over to the parent. With scale 2, rotation 90 and
    // position (10, 0), the point (1, 0) becomes (2, 0), (0, 2) and finally (10, 2).
    Vec3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    Vec3 p = Rotate(scaled, localRotation) + localPosition;
    if (auto* parent = owner_->parent()) return parent->transform().TransformPoint(p);
    return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undoes TransformPoint in reverse, so the outermost ancestor is undone first. An axis with
    // zero scale has no inverse and yields 0 instead of a division by zero.
    Vec3 p = owner_->parent() ? owner_->parent()->transform().InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition, -localRotation);
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.f : a / b; };
    return {safeDiv(p.x, localScale.x), safeDiv(p.y, localScale.y), safeDiv(p.z, localScale.z)};
}

Vec3 Transform::position() const {
    // localPosition is expressed in the parent's space, so the parent maps it; this object's own
    // scale and rotation play no part.
    if (auto* parent = owner_->parent()) return parent->transform().TransformPoint(localPosition);
    return localPosition;
}

void Transform::SetPosition(Vec3 world) {
    if (auto* parent = owner_->parent())
        localPosition = parent->transform().InverseTransformPoint(world);
    else
        localPosition = world;
}

float Transform::rotation() const {
    // Angles about z simply add up: 30 under a parent at 350 gives 380, not wrapped to 360.
    float r = localRotation;
    for (auto* p = owner_->parent(); p; p = p->parent()) r += p->transform().localRotation;
    return r;
}

// A per-axis product up the chain that ignores rotations between the levels.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (auto* p = owner_->parent(); p; p = p->parent()) {
        const Vec3& ps = p->transform().localScale;
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

// --- GameObject ---

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), id_(nextObjectId++), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActive() {
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Stopping here is sound because children depend on this object only through the cached value:
    // if it did not change, neither did theirs.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (auto* c : children_) c->RefreshActive();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || gone_) return;
    // Taken before the flag flips, so the scene can compare the old state with the new.
    const bool was = activeInHierarchy();
    activeSelf_ = value;
    RefreshActive();
    scene_->ApplyActiveChange(*this, was);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    // A cycle would make the walks up the parents and down the children endless.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent: ", name_, " cannot become a child of its own descendant ", parent->name_);
        return;
    }
    // The world position has to be read while the old parent is still linked. Only position can be
    // preserved; local rotation and scale stay as they are and now apply under the new parent.
    const Vec3 world = transform_.position();
    const bool was = activeInHierarchy();
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    from.erase(std::remove(from.begin(), from.end(), this), from.end());
    parent_ = parent;
    (parent_ ? parent_->children_ : scene_->roots_).push_back(this);
    RefreshActive();
    if (worldPositionStays) transform_.SetPosition(world);
    if (activeInHierarchy() != was) scene_->ApplyActiveChange(*this, was);
}

GameObject* GameObject::Child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }

GameObject* GameObject::ChildByName(std::string_view name) const {
    for (auto* c : children_)
        if (c->name_ == name && !c->gone_) return c;
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const { return detail::FindByPath(children_, path); }

int GameObject::SiblingIndex() const {
    // The position counts every sibling, whatever its name or active state.
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The index refers to the list without this object, so its size is a valid position and means
    // the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void GameObject::SetAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    // One past the last valid index, which the clamp corrects: of 3 siblings, 3 is passed, 2
    // remain after the erase, and 2 appends.
    SetSiblingIndex(static_cast<int>(list.size()));
}

std::string GameObject::Path() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    int index = 0, same = 0;
    for (auto* o : siblings) {
        if (o->name_ != name_) continue;
        if (o == this) index = same;
        ++same;
    }
    std::string part = name_;
    // The suffix depends on the whole scan, since a later namesake also makes it necessary: two
    // siblings "btn" give "btn[0]" and "btn[1]", a single one just "btn".
    if (same > 1) part += "[" + std::to_string(index) + "]";
    return parent_ ? parent_->Path() + "/" + part : part;
}

// Starts at the parent, so an object is not a child of itself.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void GameObject::Attach(std::shared_ptr<Behaviour> component) {
    // The owner is set before registration so that the scene receives a behaviour already tied to
    // its object. The reference is taken first because the move empties `component`.
    component->owner_ = this;
    Behaviour& b = *component;
    components_.push_back(std::move(component));
    scene_->RegisterBehaviour(b);
}

// Parents come before their descendants, siblings in order; `out` is appended to, not cleared.
void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (auto* c : children_) c->CollectSubtree(out);
}

} // namespace plat
