/*
 * Guards and fires a button's two events: a press must pass every check in NotClickableReason, a
 * release only the destroyed one.
 */
#include "platform/ui/Button.h"

#include <string>

#include "platform/engine/GameObject.h"

namespace engine {

std::string_view Button::NotClickableReason() const {
  // Comes first because the later checks dereference gameObject(); when several reasons hold, the
  // first is reported.
  if (!gameObject() || IsDestroyed()) return "destroyed";
  if (!gameObject()->activeInHierarchy()) return "inactive in the hierarchy";
  if (!enabled()) return "disabled";
  if (!interactable) return "not interactable";
  return "";
}

bool Button::Click() {
  if (!NotClickableReason().empty()) return false;
  // A copy: a listener may rename the object while the press runs.
  const std::string source = gameObject()->name();
  onClick.Invoke(source);
  return true;
}

void Button::Release() {
  if (!gameObject() || IsDestroyed()) return;
  const std::string source = gameObject()->name();
  onRelease.Invoke(source);
}

}  // namespace engine
