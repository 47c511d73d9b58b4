#pragma once
// A polyline drawn in the world through its points, in world coordinates (or relative to its
// object when useWorldSpace is off). The material is kept by name only: lines draw flat, each
// segment at the mean of the two widths in the start colour.
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"

namespace plat {

class LineRenderer : public Behaviour {
public:
    std::string material; // the shader's name
    float startWidth = 1, endWidth = 1; // world units
    Color startColor, endColor;
    bool useWorldSpace = true;
    int sortingOrder = 0; // with the sprites: higher draws on top

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // An index outside the points is logged and changes nothing.
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const; // the origin outside the points
    // The point in world coordinates.
    Vec3 WorldPosition(int index) const;

private:
    std::vector<Vec3> positions_;
};

} // namespace plat
