// Bindings of the engine's own types, under the names scenarios and scene
// bindings use for them.
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"

namespace engine {

namespace {

// Properties bound with a getter alone get no setter, so a caller can switch enabled but not
// reassign gameObject or transform. Writes to enabled go through SetEnabled, not straight to a
// field.
void BindComponent(ClassBinder<Component>& b) {
  b.Property("enabled", &Component::enabled, &Component::SetEnabled);
  b.Property("isActiveAndEnabled", &Component::isActiveAndEnabled);
  b.Property("gameObject", &Component::gameObject);
  b.Property("transform", &Component::transform);
}

void BindGameObject(ClassBinder<GameObject>& b) {
  b.Property("name", &GameObject::name, &GameObject::SetName);
  b.Property("tag", &GameObject::tag, &GameObject::SetTag);
  b.Property("layer", &GameObject::layer, &GameObject::SetLayer);
  // As scenarios mean it: active in the hierarchy, not the object's own flag.
  b.Property("active", &GameObject::activeInHierarchy);
  b.Property("activeInHierarchy", &GameObject::activeInHierarchy);
  // The writable one of the three: assigning it calls SetActive, the same member the SetActive
  // operation below runs, while active and activeInHierarchy share one getter and cannot be
  // assigned.
  b.Property("activeSelf", &GameObject::activeSelf, &GameObject::SetActive);
  b.Property("childCount", &GameObject::childCount);
  b.Property("child", &GameObject::children);
  b.Property("parent", &GameObject::parent);
  b.Property("transform", &GameObject::transform);
  b.Op("SetActive", &GameObject::SetActive);
  b.Op("CompareTag", &GameObject::CompareTag);
}

void BindTransform(ClassBinder<Transform>& b) {
  b.Property("position", &Transform::position, &Transform::SetPosition);
  b.Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
  b.Property("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles);
  b.Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
  b.Property("localScale", &Transform::localScale, &Transform::SetLocalScale);
  // From here to right there is no setter, so lossyScale and the three directions can be read but
  // not assigned.
  b.Property("lossyScale", &Transform::lossyScale);
  b.Property("forward", &Transform::forward);
  b.Property("up", &Transform::up);
  b.Property("right", &Transform::right);
  // The lambda takes three floats and builds the vector itself, so a caller passes three numbers
  // instead of one vector. The self parameter is not counted: Translate with two arguments fails
  // with "takes 3 arguments, got 2".
  b.Op("Translate", [](Transform& self, float x, float y, float z) { self.Translate({x, y, z}); });
  b.Op("Rotate", [](Transform& self, float x, float y, float z) { self.Rotate({x, y, z}); });
}

}  // namespace

void BindEngineTypes() {
  auto& registry = Registry::Instance();
  registry.Class<Component>("Component", BindComponent);
  registry.Class<GameObject>("GameObject", BindGameObject);
  registry.Class<Transform>("Transform", BindTransform);
}

}  // namespace engine
