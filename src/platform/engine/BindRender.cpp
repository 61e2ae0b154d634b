/*
 * Makes MeshRenderer's shape, color and material, and the names of the primitive shapes, reachable
 * by name through the reflection registry.
 */
#include "platform/engine/BindRender.h"

#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Reflection.h"

namespace engine {

namespace {

// Field binds the data members themselves with the default read-write access, so an assignment
// converts the value and stores it directly, with no setter to react to the change.
void BindMeshRenderer(ClassBinder<MeshRenderer>& b) {
  b.Field("shape", &MeshRenderer::shape);
  b.Field("color", &MeshRenderer::color);
  b.Field("material", &MeshRenderer::material);
}

}  // namespace

void BindRenderTypes() {
  auto& registry = Registry::Instance();
  // A new PrimitiveShape needs its own pair here to have a name.
  registry.Enum<PrimitiveShape>("PrimitiveShape", {{"Cube", PrimitiveShape::Cube},
                                                   {"Sphere", PrimitiveShape::Sphere},
                                                   {"Capsule", PrimitiveShape::Capsule},
                                                   {"Cylinder", PrimitiveShape::Cylinder},
                                                   {"Plane", PrimitiveShape::Plane},
                                                   {"Arrow", PrimitiveShape::Arrow},
                                                   {"LowCylinder", PrimitiveShape::LowCylinder},
                                                   {"LowSphere", PrimitiveShape::LowSphere}});
  registry.Class<MeshRenderer>("MeshRenderer", BindMeshRenderer);
}

}  // namespace engine
