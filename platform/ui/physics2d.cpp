/*
 * Tests 2D colliders against points and each other, and turns overlaps into enter and exit
 * messages. Colliders register with the scene's UiSystem in Awake and leave it in OnDestroy; that
 * shared list sets the order of the pair checks. FixedUpdate compares the current overlap of a
 * pair with its remembered contact and messages just the differences, while disabling or
 * destroying a collider drops its contacts. Box pairs are tested by their bounds, but a point is
 * tested in the box's own space.
 */
#include "platform/ui/physics2d.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/ui_system.hpp"

namespace plat {

void Collider2D::Awake() { UiSystem::Add(UiOf(scene()).colliders, this); }

void Collider2D::OnDisable() {
    if (auto* ui = FindUi(scene())) ui->ForgetContacts(this);
}

void Collider2D::OnDestroy() {
    if (auto* ui = FindUi(scene())) {
        UiSystem::Remove(ui->colliders, this);
        ui->ForgetContacts(this);
    }
}

// The larger axis scale counts, so a circle stays a circle. Absolute values allow for mirroring:
// radius 0.5 at scale (-2, 1) gives 1.
float Collider2D::WorldRadius() const {
    const Vec3 s = transform().lossyScale();
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

void Collider2D::Bounds(Vec2& lo, Vec2& hi) const {
    if (shape == Shape::Circle) {
        const Vec3 c = center();
        const float r = WorldRadius();
        lo = {c.x - r, c.y - r};
        hi = {c.x + r, c.y + r};
        return;
    }
    // The limits start inverted, so the first corner sets them both. A 1 by 1 box turned by 45
    // degrees ends up about 1.41 wide.
    lo = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    hi = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            const Vec3 p = transform().TransformPoint(Vec3(offset.x + sx * size.x, offset.y + sy * size.y, 0));
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    if (shape == Shape::Circle && other.shape == Shape::Circle) {
        const Vec3 a = center(), b = other.center();
        const float r = WorldRadius() + other.WorldRadius();
        const float dx = a.x - b.x, dy = a.y - b.y;
        return dx * dx + dy * dy <= r * r;
    }
    if (shape == Shape::Circle || other.shape == Shape::Circle) {
        const Collider2D& circle = shape == Shape::Circle ? *this : other;
        const Collider2D& box = shape == Shape::Circle ? other : *this;
        Vec2 lo, hi;
        box.Bounds(lo, hi);
        const Vec3 c = circle.center();
        // Clamping the centre to the bounds gives the nearest box point, and a centre inside gives
        // distance 0. With bounds from 0 to 1, a circle of radius 1 at (2, 0.5) has dx 1 and dy 0,
        // so it just touches.
        const float dx = c.x - std::clamp(c.x, lo.x, hi.x), dy = c.y - std::clamp(c.y, lo.y, hi.y);
        const float r = circle.WorldRadius();
        return dx * dx + dy * dy <= r * r;
    }
    Vec2 alo, ahi, blo, bhi;
    Bounds(alo, ahi);
    other.Bounds(blo, bhi);
    return alo.x <= bhi.x && blo.x <= ahi.x && alo.y <= bhi.y && blo.y <= ahi.y;
}

namespace {
void SendTrigger(Scene& scene, Collider2D& to, Collider2D& other, bool enter) {
    // The loop runs over a copy, because a handler may add or remove components. The enabled test
    // comes right before each message, so a component disabled by an earlier handler is skipped.
    const auto components = to.gameObject().components();
    for (auto& c : components) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<ITriggerHandler2D*>(c.get()))
            scene.SafeCall(&to.gameObject(), enter ? "OnTriggerEnter2D" : "OnTriggerExit2D", [&] {
                if (enter)
                    h->OnTriggerEnter2D(other);
                else
                    h->OnTriggerExit2D(other);
            });
    }
}
} // namespace

// Each pair is checked by the collider that came later, against those before it.
void Collider2D::FixedUpdate() {
    UiSystem& ui = UiOf(scene());
    struct Change {
        Collider2D* other;
        bool enter;
    };
    // Messages wait until the scan is over, because a handler may change the collider or contact
    // lists.
    std::vector<Change> changes;
    // Stopping at itself keeps a pair from being checked twice: with A, B and C registered in that
    // order, C checks A and B, B checks A, and A checks none.
    for (size_t i = 0; i < ui.colliders.size() && ui.colliders[i] != this; ++i) {
        Collider2D* other = ui.colliders[i];
        if (&other->gameObject() == &gameObject()) continue;
        // An ineligible pair counts as not touching, so a remembered contact ends with an exit
        // message, for example once neither collider is a trigger.
        const bool eligible = (isTrigger || other->isTrigger) && other->isActiveAndEnabled() &&
                              !other->gameObject().destroyed() && !gameObject().destroyed();
        const bool touching = eligible && Overlaps(*other);
        auto it = std::find_if(ui.contacts.begin(), ui.contacts.end(), [&](const UiSystem::Contact& k) {
            return (k.a == this && k.b == other) || (k.a == other && k.b == this);
        });
        const bool was = it != ui.contacts.end();
        if (touching && !was) {
            ui.contacts.push_back({other, this});
            changes.push_back({other, true});
        } else if (!touching && was) {
            ui.contacts.erase(it);
            changes.push_back({other, false});
        }
    }
    for (const auto& c : changes) {
        SendTrigger(scene(), *this, *c.other, c.enter);
        SendTrigger(scene(), *c.other, *this, c.enter);
    }
}

Vec3 Collider2D::center() const { return transform().TransformPoint(Vec3(offset)); }

bool Collider2D::OverlapPoint(Vec3 world) const {
    if (shape == Shape::Circle) {
        const Vec3 c = center();
        const Vec3 s = transform().lossyScale();
        const float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
        const float dx = world.x - c.x, dy = world.y - c.y;
        return dx * dx + dy * dy <= r * r;
    }
    // In the collider's own space the box is axis-aligned and unscaled.
    const Vec3 local = transform().InverseTransformPoint(Vec3(world.x, world.y, transform().position().z));
    return std::fabs(local.x - offset.x) <= size.x * 0.5f && std::fabs(local.y - offset.y) <= size.y * 0.5f;
}

namespace {
bool OnLayer(const GameObject& o, int mask) {
    // Layers outside 0 to 31 are refused before the shift, which would be undefined for them. Mask
    // 5 accepts layers 0 and 2, and -1 accepts all 32.
    if (o.layer < 0 || o.layer > 31) return false;
    return (static_cast<unsigned>(mask) >> static_cast<unsigned>(o.layer)) & 1u;
}
} // namespace

RaycastHit2D Physics2D::Raycast(Scene& scene, const Camera& camera, Vec2 screenPoint, std::string_view tag,
                                int layerMask) {
    RaycastHit2D hit;
    const Vec3 world = camera.ScreenToWorldPoint(screenPoint);
    for (auto* c : UiSystem::Live(scene, &UiSystem::colliders)) {
        if (!c->isActiveAndEnabled() || c->gameObject().destroyed()) continue;
        if (!tag.empty() && c->gameObject().tag != tag) continue;
        if (!OnLayer(c->gameObject(), layerMask)) continue;
        if (c->OverlapPoint(world)) {
            hit.collider = c;
            // The first match wins whatever its depth, and the point takes the collider's own z.
            hit.point = {world.x, world.y, c->transform().position().z};
            return hit;
        }
    }
    return hit;
}

std::vector<Collider2D*> Physics2D::OverlapPoint(Scene& scene, Vec3 world) {
    std::vector<Collider2D*> out;
    for (auto* c : UiSystem::Live(scene, &UiSystem::colliders))
        if (c->isActiveAndEnabled() && !c->gameObject().destroyed() && c->OverlapPoint(world)) out.push_back(c);
    return out;
}

} // namespace plat
