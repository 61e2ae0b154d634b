// A thing in a scene: name, tag, layer, active flag, parent and ordered
// children, a transform and components. Objects are owned by the engine;
// hold them across frames through Ref<GameObject>.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace engine {

class Engine;

class GameObject : public Identity {
 public:
  // A new object in the scene being built or the active scene, under parent
  // when given. Created active.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  // The engine the object lives in.
  const Engine& engine() const { return engine_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs OnEnable/OnDisable (and first Awake) below this object at once.
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyPending_; }

  Transform* transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  GameObject* root();
  const std::vector<GameObject*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  // A direct child by name; "a/b" walks down.
  GameObject* FindChild(std::string_view path) const;
  // Moves under newParent (nullptr: becomes a root of its scene) at the end
  // of its child list; the whole subtree joins newParent's scene.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  int siblingIndex() const;
  int sceneHandle() const { return scene_; }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    raw->unusedCallbacks_ = Component::CallbacksLeftOut<T>();
    Attach(std::move(component), &CloneAs<T>);
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& slot : components_)
      if (auto* c = dynamic_cast<T*>(slot.component.get()); c && !c->IsDestroyed()) return c;
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (auto* c = GetComponent<T>(); c && (includeInactive || activeInHierarchy_)) return c;
    for (auto* child : children_)
      if (auto* c = child->GetComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& slot : components_)
      if (auto* c = dynamic_cast<T*>(slot.component.get()); c && !c->IsDestroyed()) found.push_back(c);
    return found;
  }
  std::vector<Component*> AllComponents() const;

 private:
  friend class Engine;
  friend class Component;
  friend void DontDestroyOnLoad(GameObject* object);
  using CloneFn = std::unique_ptr<Component> (*)(const Component&);
  struct Slot {
    std::unique_ptr<Component> component;
    CloneFn clone;
  };
  template <typename T>
  static std::unique_ptr<Component> CloneAs(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>)
      return std::make_unique<T>(static_cast<const T&>(original));
    else
      return nullptr;
  }

  GameObject(Engine& engine, std::string name, int scene);
  void Attach(std::unique_ptr<Component> component, CloneFn clone);
  void MoveToScene(int scene);

  Engine& engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  int scene_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dormant_ = false;  // built but not yet woken (scene build, Instantiate)
  bool destroyPending_ = false;
  bool released_ = false;  // OnDestroy done; freed at the end of this destruction pass
  uint64_t serial_ = 0;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<Slot> components_;
  Transform* transform_ = nullptr;
};

// Copies an object tree (components included) into the active scene, or
// under parent; references inside the tree point at the copies.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        GameObject* parent = nullptr);
// OnDisable now; OnDestroy and removal at the end of the frame.
void Destroy(GameObject* object);
void Destroy(GameObject* object, double delaySeconds);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);
// Shows or hides an object a scene reference may leave unset or whose object
// is gone; nothing happens then.
void SetShown(GameObject* object, bool shown);
void SetShown(const Ref<GameObject>& object, bool shown);
// Active objects of the loaded scenes, in scene order.
GameObject* FindWithTag(std::string_view tag);
GameObject* FindObject(std::string_view name);

template <typename T>
T* FindObjectOfType();

}  // namespace engine
