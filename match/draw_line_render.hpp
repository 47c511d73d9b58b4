#pragma once
// A pointer line drawer the game carries but does not place: a press starts a straight black line
// at the pointer (in world coordinates, z 0), holding drags its end, and the release fixes the end
// and gives the line a thin box collider along it. A release with no line being drawn does nothing.
//
// The collider is the 2D box of the physics (size: the line's length by 0.1; the depth of 1 is
// dropped), centred on the line and turned by ColliderAngle.
#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace plat {
class LineRenderer;
} // namespace plat

class DrawLineRender : public plat::Behaviour {
public:
    plat::Ref<plat::LineRenderer> line; // the line being drawn, or none
    plat::Vec3 mousePos, startPos, endPos;

    void Update() override;
    // A new object "Line" with a two-point line renderer 0.1 wide, black.
    void createLine();
    // A child "Collider" of the line, from startPos to endPos.
    void addColliderToLine();

    // Degrees about z: atan(|dy| / |dx|), negative when the line falls to the right or rises to the
    // left; 90 for a vertical line, 0 when the two points coincide.
    static float ColliderAngle(plat::Vec3 start, plat::Vec3 end);
};
