// What an object looks like: one primitive shape in a colour or a named
// material, or a mesh made by code, drawn by the desktop renderer through the
// object's transform. Pure data; headless runs carry it and draw nothing.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Mesh.h"

namespace engine {

class Material;

// Unit shapes centred on the object's origin, sized by its scale: a cube of
// side 1, a sphere of diameter 1, a capsule and a cylinder 1 across and 2
// tall along y, a plane of 1 x 1 in x and z facing up, and a solid arrow
// filling the unit cube and pointing along +z (a shaft and a wider head,
// as thick as the cube is tall).
// The Low shapes have few facets (12 round a cylinder, 8 round a sphere):
// wheels, limbs and heads in the low-poly style, at a fraction of the cost.
enum class PrimitiveShape { Cube, Sphere, Capsule, Cylinder, Plane, Arrow, LowCylinder, LowSphere };
inline constexpr int kPrimitiveShapeCount = 8;

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(PrimitiveShape shape, Color color, std::string material = {})
      : shape(shape), color(color), material(std::move(material)) {}

  PrimitiveShape shape = PrimitiveShape::Cube;
  Color color;           // tints the material; the whole look without one
  std::string material;  // a material the renderer knows by name; empty: plain colour
  // Set by game code that tunes the surface's look through named properties.
  std::shared_ptr<Material> sharedMaterial;
  // Drawn instead of shape when set, its vertex colours tinted by color. A
  // mesh that never moves costs the renderer nothing a frame after its first.
  std::shared_ptr<const Mesh> mesh;
  // Metres from the eye beyond which it is not drawn (0: no limit): small
  // detail that the distance and the fog would hide anyway.
  float drawDistance = 0;
  bool castShadows = true;

  // The shape's extent in its own units, before the object's scale.
  static Vector3 UnitSize(PrimitiveShape shape);
};

}  // namespace engine
