/*
 * Keeps named bools in a map searched by string_view, so a std::string key is built only on first
 * set.
 */
#include "platform/engine/Animator.h"

namespace engine {

void Animator::SetBool(std::string_view name, bool value) {
  auto found = bools_.find(name);
  if (found != bools_.end())
    found->second = value;
  else
    bools_.emplace(std::string(name), value);
}

bool Animator::GetBool(std::string_view name) const {
  auto found = bools_.find(name);
  return found != bools_.end() && found->second;
}

}  // namespace engine
