/*
 * Looks up a tween's named parameters by linear search through a list that keeps duplicates.
 */
#include "platform/kits/TweenArgs.h"

#include <algorithm>

namespace engine {

std::optional<float> TweenArgs::Get(std::string_view name) const {
  // Searching from the back lets a later Set override an earlier value without erasing it.
  for (auto it = values_.rbegin(); it != values_.rend(); ++it)
    if (it->first == name) return it->second;
  return std::nullopt;
}

std::vector<std::string> TweenArgs::UnknownNames(std::initializer_list<std::string_view> known) const {
  std::vector<std::string> unknown;
  for (const auto& [name, value] : values_)
    if (std::find(known.begin(), known.end(), name) == known.end()) unknown.push_back(name);
  return unknown;
}

}  // namespace engine
