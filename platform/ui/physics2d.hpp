#pragma once
// Simple 2D colliders in world space: boxes and circles on the object's position (offset and size
// scaled by the transform's scale; boxes turn with its rotation). The ray from a screen point goes
// straight into the world: it hits the colliders that contain the world point under it.
//
// Trigger contacts: in each fixed step, two active colliders on different objects, at least one of
// them a trigger, that overlap (boxes by their world-aligned bounds) are in contact; the start and
// the end of a contact are sent to the ITriggerHandler2D behaviours on both objects. A contact ends
// without a message when either collider is disabled, deactivated or destroyed.
#include <string_view>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"

namespace plat {

class Camera;
class Scene;

class Collider2D;

class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

class Collider2D : public Behaviour {
public:
    enum class Shape { Box, Circle };
    Shape shape = Shape::Box;
    Vec2 offset;
    Vec2 size{1, 1};
    float radius = 0.5f;
    bool isTrigger = false;

    bool OverlapPoint(Vec3 world) const;
    bool Overlaps(const Collider2D& other) const;
    Vec3 center() const;

    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Smallest world-aligned box around the collider.
    void Bounds(Vec2& lo, Vec2& hi) const;
    float WorldRadius() const;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec3 point;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    // The first active collider (in creation order) that contains the world point under the screen
    // point, optionally only those of a tag and on the layers of a mask (bit n = layer n).
    static RaycastHit2D Raycast(Scene& scene, const Camera& camera, Vec2 screenPoint, std::string_view tag = "",
                                int layerMask = -1);
    // Every active collider that contains the point, in creation order.
    static std::vector<Collider2D*> OverlapPoint(Scene& scene, Vec3 world);
};

} // namespace plat
