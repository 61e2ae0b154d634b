/*
 * Creates UI objects and finds them by path: FindByPath splits the path into names, then Descend
 * matches them one level at a time from each root.
 */
#include "platform/ui/UiObjects.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

namespace engine {

GameObject* CreateUiObject(std::string name, GameObject* parent) {
  GameObject* object = GameObject::Create(std::move(name), parent);
  object->AddComponent<RectTransform>();
  return object;
}

namespace {

// "/A/B" and "A/B" both give A and B, while "A/" ends in an empty name, which FindByPath rejects.
// The views point into the caller's path.
std::vector<std::string_view> SplitPath(std::string_view path) {
  if (path.starts_with('/')) path.remove_prefix(1);
  std::vector<std::string_view> names;
  while (true) {
    const size_t slash = path.find('/');
    names.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return names;
}

// Depth first, children in order, so the first hit is the first in scene order.
GameObject* Descend(GameObject* object, const std::vector<std::string_view>& names, size_t depth) {
  // A destroyed object hides its whole subtree from the search.
  if (object->IsDestroyed() || object->name() != names[depth]) return nullptr;
  if (depth + 1 == names.size()) return object;
  // When a matching child lacks the rest of the path, the next sibling is still tried.
  for (GameObject* child : object->children())
    if (GameObject* found = Descend(child, names, depth + 1)) return found;
  return nullptr;
}

}  // namespace

GameObject* FindByPath(std::string_view path) {
  const auto names = SplitPath(path);
  for (std::string_view name : names)
    if (name.empty()) return nullptr;
  for (const auto& object : Engine::Current().objects()) {
    if (object->parent()) continue;
    if (GameObject* found = Descend(object.get(), names, 0)) return found;
  }
  return nullptr;
}

}  // namespace engine
