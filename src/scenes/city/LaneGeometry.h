// Offsetting paths sideways on the ground plane: lanes beside a road's
// centre line, sidewalks, the hurdle lines of a course.
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "scenes/city/RoadGraph.h"

namespace scenes {

// The flat unit vector to the right of travel along direction.
engine::Vector3 RightOf(const engine::Vector3& direction);
// The flat unit vector from a to b.
engine::Vector3 FlatDirection(const engine::Vector3& a, const engine::Vector3& b);

// Centre of lane `lane` (0 the kerb lane) right of the centre line.
float LaneOffset(const RoadEdge& edge, int lane);

// Where a path offset to the right (negative: left) meets itself at a
// corner: by offsetIn along the incoming leg and offsetOut along the
// outgoing one. Straight on, the mean of the two.
engine::Vector3 OffsetCorner(const engine::Vector3& corner, const engine::Vector3& directionIn,
                             const engine::Vector3& directionOut, float offsetIn, float offsetOut);

// An open path of quarter turns moved sideways by offset (negative: left).
std::vector<engine::Vector3> OffsetPath(const std::vector<engine::Vector3>& path, float offset);

}  // namespace scenes
