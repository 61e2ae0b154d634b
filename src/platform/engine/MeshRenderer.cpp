/*
 * Gives each primitive's size before scaling: a cylinder with y scale 3 spans 6 units, while a
 * plane keeps zero height at any scale.
 */
#include "platform/engine/MeshRenderer.h"

namespace engine {

Vector3 MeshRenderer::UnitSize(PrimitiveShape shape) {
  switch (shape) {
    case PrimitiveShape::Capsule:
    case PrimitiveShape::Cylinder:
    case PrimitiveShape::LowCylinder: return {1, 2, 1};
    case PrimitiveShape::Plane: return {1, 0, 1};
    case PrimitiveShape::Cube:
    case PrimitiveShape::Sphere:
    case PrimitiveShape::Arrow:
    case PrimitiveShape::LowSphere: break;
  }
  return {1, 1, 1};
}

}  // namespace engine
