/*
 * Places scene objects by world pose and hangs scaled, drawn shapes on them. Scales come from
 * dividing the wanted size by the shape's own, so callers can give metres for whichever shape they
 * choose.
 */
#include "scenes/city/CityMeshes.h"

#include <cmath>

#include "platform/engine/Transform.h"

namespace scenes {

engine::GameObject* CreateAt(const std::string& name, engine::GameObject* parent, const CityPose& pose) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->transform()->SetPosition(pose.position);
  object->transform()->SetRotation(pose.Rotation());
  return object;
}

engine::GameObject* CreateAt(const std::string& name, engine::GameObject* parent, const engine::Vector3& position) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->transform()->SetPosition(position);
  return object;
}

engine::GameObject* AddMesh(engine::GameObject* parent, const std::string& name, engine::PrimitiveShape shape,
                            const engine::Vector3& center, const engine::Vector3& size, engine::Color color,
                            const std::string& material) {
  engine::GameObject* mesh = engine::GameObject::Create(name, parent);
  mesh->transform()->SetPosition(center);
  engine::Vector3 unit = engine::MeshRenderer::UnitSize(shape);
  // A shape whose unit height is zero keeps a y scale of 1, which avoids dividing by zero.
  mesh->transform()->SetLocalScale({size.x / unit.x, unit.y > 0 ? size.y / unit.y : 1.0f, size.z / unit.z});
  mesh->AddComponent<engine::MeshRenderer>(shape, color, material);
  return mesh;
}

engine::Vector3 SizeInFrame(const CityBox& box, float yawDegrees) {
  // Rounds to whole quarter turns and swaps on odd ones: 90 gives 1, 180 gives 2. Testing against
  // 0 also catches -90, whose remainder is -1.
  bool quarter = std::lround(yawDegrees / 90.0f) % 2 != 0;
  return quarter ? engine::Vector3(box.size.z, box.size.y, box.size.x) : box.size;
}

}  // namespace scenes
