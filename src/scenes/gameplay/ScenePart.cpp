/*
 * Makes the child objects that figures and routes are assembled from: AddPoint places an empty
 * child, and AddPart builds on it with a turn, a scale and a renderer.
 */
#include "scenes/gameplay/ScenePart.h"

#include "platform/engine/Transform.h"

namespace scenes {

engine::GameObject* AddPart(engine::GameObject* owner, const std::string& name, engine::PrimitiveShape shape,
                            const engine::Vector3& localPosition, const engine::Vector3& size, engine::Color color,
                            const engine::Vector3& localEuler) {
  engine::GameObject* part = AddPoint(owner, name, localPosition);
  part->transform()->SetLocalEulerAngles(localEuler);
  const engine::Vector3 unit = engine::MeshRenderer::UnitSize(shape);
  // Scale is wanted size over the mesh's own size: 1 high from a mesh 2 high gives 0.5. A mesh
  // with no height keeps y at 1 rather than dividing by zero.
  part->transform()->SetLocalScale({size.x / unit.x, unit.y > 0 ? size.y / unit.y : 1.0f, size.z / unit.z});
  part->AddComponent<engine::MeshRenderer>(shape, color);
  return part;
}

engine::GameObject* AddPoint(engine::GameObject* owner, const std::string& name, const engine::Vector3& localPosition) {
  engine::GameObject* point = engine::GameObject::Create(name, owner);
  point->transform()->SetLocalPosition(localPosition);
  return point;
}

}  // namespace scenes
