#include "platform/ui/physics2d.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/ui_system.hpp"

namespace plat {

void Collider2D::Awake() { UiSystem::Add(UiOf(scene()).colliders, this); }

void Collider2D::OnDestroy() {
    if (auto* ui = FindUi(scene())) UiSystem::Remove(ui->colliders, this);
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
