// Named numeric parameters of a tween, as scene code writes them:
//   Tween::RotateTo(lever, {{"x", 45}, {"time", 2}});
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class TweenArgs {
 public:
  TweenArgs() = default;
  TweenArgs(std::initializer_list<std::pair<std::string, float>> values) : values_(values) {}

  // The last value given under name (names are case-sensitive).
  std::optional<float> Get(std::string_view name) const;
  float GetOr(std::string_view name, float fallback) const { return Get(name).value_or(fallback); }
  void Set(std::string name, float value) { values_.emplace_back(std::move(name), value); }
  // Names not in known, for a warning: a typo must not pass silently.
  std::vector<std::string> UnknownNames(std::initializer_list<std::string_view> known) const;

 private:
  std::vector<std::pair<std::string, float>> values_;
};

}  // namespace engine
