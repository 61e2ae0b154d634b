// Making and finding UI objects.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class GameObject;

// A new object with a RectTransform, under parent when given.
GameObject* CreateUiObject(std::string name, GameObject* parent = nullptr);

// "/Canvas/PausePanel/Resume": object names from a scene root of the loaded
// scenes (kept objects included), the first match in scene order. Inactive
// objects are found too; objects being destroyed are not. nullptr when none
// matches or the path has an empty name in it.
GameObject* FindByPath(std::string_view path);

}  // namespace engine
