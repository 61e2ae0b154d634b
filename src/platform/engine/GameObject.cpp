#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name, int scene)
    : engine_(engine), name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return Engine::Current().NewObject(std::move(name), parent);
}

GameObject* GameObject::root() {
  GameObject* node = this;
  while (node->parent_) node = node->parent_;
  return node;
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty() && node) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (auto* child : node->children_)
      if (!child->destroyPending_ && child->name_ == head) {
        next = child;
        break;
      }
    node = next;
  }
  return const_cast<GameObject*>(node == this ? nullptr : node);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  engine_.RefreshHierarchy(this);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  for (auto* p = newParent; p; p = p->parent_)
    if (p == this) {
      Debug::LogError("SetParent: '" + name_ + "' cannot become a child of its own descendant");
      return;
    }
  const Vector3 worldPosition = transform_->position();
  const Quaternion worldRotation = transform_->rotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(this);
    MoveToScene(newParent->scene_);
  }
  transform_->Touch();
  if (worldPositionStays) {
    transform_->SetPosition(worldPosition);
    transform_->SetRotation(worldRotation);
  }
  engine_.RefreshHierarchy(this);
}

// The whole subtree: a scene's objects are the trees under its roots.
void GameObject::MoveToScene(int scene) {
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* node = stack.back();
    stack.pop_back();
    node->scene_ = scene;
    for (auto* child : node->children_) stack.push_back(child);
  }
}

int GameObject::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

std::vector<Component*> GameObject::AllComponents() const {
  std::vector<Component*> all;
  for (const auto& slot : components_)
    if (!slot.component->IsDestroyed()) all.push_back(slot.component.get());
  return all;
}

void GameObject::Attach(std::unique_ptr<Component> component, CloneFn clone) {
  Component* raw = component.get();
  raw->object_ = this;
  components_.push_back(Slot{std::move(component), clone});
  engine_.RegisterComponent(raw);
}

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
  if (!original) {
    Debug::LogError("Instantiate: the object to copy is none");
    return nullptr;
  }
  return Engine::Current().Instantiate(original, parent, nullptr);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        GameObject* parent) {
  if (!original) {
    Debug::LogError("Instantiate: the object to copy is none");
    return nullptr;
  }
  const Pose pose{position, rotation};
  return Engine::Current().Instantiate(original, parent, &pose);
}

void Destroy(GameObject* object) {
  if (object) Engine::Current().DestroyObject(object);
}

void Destroy(GameObject* object, double delaySeconds) {
  if (object) Engine::Current().DestroyObjectLater(object, delaySeconds);
}

void Destroy(Component* component) {
  if (component) Engine::Current().DestroyComponent(component);
}

void DontDestroyOnLoad(GameObject* object) {
  if (object) object->root()->MoveToScene(SceneManager::kDontDestroyOnLoad);
}

GameObject* FindWithTag(std::string_view tag) {
  for (const auto& object : Engine::Current().objects())
    if (object->activeInHierarchy() && !object->IsDestroyed() && object->CompareTag(tag)) return object.get();
  return nullptr;
}

GameObject* FindObject(std::string_view name) {
  for (const auto& object : Engine::Current().objects())
    if (object->activeInHierarchy() && !object->IsDestroyed() && object->name() == name) return object.get();
  return nullptr;
}

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(const Ref<GameObject>& object, bool shown) { SetShown(object.get(), shown); }

}  // namespace engine
