#include "platform/engine/EnumInfo.h"

#include <charconv>

namespace engine {

std::optional<int64_t> EnumInfo::Find(std::string_view member) const {
  for (const auto& [name, value] : members_)
    if (name == member) return value;
  return std::nullopt;
}

std::string_view EnumInfo::NameOf(int64_t value) const {
  for (const auto& [name, v] : members_)
    if (v == value) return name;
  return {};
}

std::string EnumInfo::MemberList() const {
  std::string list;
  for (const auto& [name, value] : members_) list += (list.empty() ? "" : ", ") + name;
  return list;
}

Result<int64_t> EnumInfo::Parse(std::string_view text) const {
  std::string_view member = text;
  if (member.size() > name_.size() + 1 && member.starts_with(name_) && member[name_.size()] == '.')
    member.remove_prefix(name_.size() + 1);
  if (auto value = Find(member)) return *value;

  int64_t number = 0;
  const char* end = text.data() + text.size();
  if (auto [ptr, ec] = std::from_chars(text.data(), end, number); ec == std::errc() && ptr == end) {
    if (HasValue(number)) return number;
    return Failure{std::string(text) + " is not a value of " + name_};
  }
  return Failure{std::string(1, '"').append(text).append("\" is not a member of ").append(name_)};
}

}  // namespace engine
