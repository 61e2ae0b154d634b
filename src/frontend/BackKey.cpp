/*
 * Maps the Escape key and two gamepad buttons to a click on one of the clickable buttons below the
 * component's object. Update polls the keys and calls Back, which clicks whatever Target picks: a
 * close button if there is one, else the open button, else nothing.
 */
#include "frontend/BackKey.h"

#include <algorithm>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/HitTest.h"

namespace {

bool KeyPressed() {
  using engine::GamepadButton;
  using engine::Input::GetGamepadButtonDown;
  return engine::Input::GetKeyDown(engine::KeyCode::Escape) || GetGamepadButtonDown(GamepadButton::Back) ||
         GetGamepadButtonDown(GamepadButton::Start);
}

// A hidden child is skipped with everything under it, and root itself is not tested.
bool AnyShownBelow(const engine::GameObject* root, const std::vector<std::string>& names) {
  for (int i = 0; i < root->childCount(); ++i) {
    const engine::GameObject* child = root->GetChild(i);
    if (!child->activeInHierarchy()) continue;
    if (std::find(names.begin(), names.end(), child->name()) != names.end()) return true;
    if (AnyShownBelow(child, names)) return true;
  }
  return false;
}

// Walks up the parents; root counts as below itself.
bool IsBelow(const engine::GameObject* object, const engine::GameObject* root) {
  for (; object; object = object->parent())
    if (object == root) return true;
  return false;
}

}  // namespace

BackKey* BackKey::AddTo(engine::GameObject* root, std::vector<std::string> closeButtons, std::string openButton,
                        std::vector<std::string> quietWhileShown) {
  auto* key = root->AddComponent<BackKey>();
  key->closeButtons = std::move(closeButtons);
  key->openButton = std::move(openButton);
  key->quietWhileShown = std::move(quietWhileShown);
  return key;
}

void BackKey::Update() {
  if (KeyPressed()) Back();
}

bool BackKey::Back() {
  engine::Button* target = Target();
  // False when there is no target; otherwise the answer is the click's own.
  return target && target->Click();
}

engine::Button* BackKey::Target() const {
  // Comes before the button search, so a listed object that is shown silences the close buttons as
  // well as the open button.
  if (!quietWhileShown.empty() && AnyShownBelow(gameObject(), quietWhileShown)) return nullptr;
  engine::Button* opener = nullptr;
  const auto shown = engine::ClickableButtons();
  // Top-most first, so the first closer met is the one drawn over the rest.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    engine::Button* button = *it;
    if (!IsBelow(button->gameObject(), gameObject())) continue;
    const std::string& name = button->gameObject()->name();
    if (std::find(closeButtons.begin(), closeButtons.end(), name) != closeButtons.end()) return button;
    // Only remembered, not returned, because a closer further down still wins: with the open
    // button on top and a close button beneath it, the close button is clicked.
    if (!opener && name == openButton) opener = button;
  }
  return opener;
}

namespace frontend {

void BindBackKey() {
  engine::Registry::Instance().Class<BackKey>("BackKey", [](engine::ClassBinder<BackKey>& b) {
    b.Field("closeButtons", &BackKey::closeButtons);
    b.Field("openButton", &BackKey::openButton);
    b.Field("quietWhileShown", &BackKey::quietWhileShown);
    b.Op("Back", &BackKey::Back);
  });
}

}  // namespace frontend
