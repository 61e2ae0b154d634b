// A registered enum: its name and its members' names and values, so that
// literals like `MissionMode` can be read in the enum a field or parameter
// has, and values can be shown by name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/Result.h"

namespace engine {

class EnumInfo {
 public:
  using Members = std::vector<std::pair<std::string, int64_t>>;

  EnumInfo(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}

  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }
  const Members& members() const { return members_; }
  void SetMembers(Members members) { members_ = std::move(members); }

  std::optional<int64_t> Find(std::string_view member) const;
  // The first member with this value; "" when none has it.
  std::string_view NameOf(int64_t value) const;
  bool HasValue(int64_t value) const { return !NameOf(value).empty(); }
  // "Free, Mission, Driving"
  std::string MemberList() const;
  // "Member", "EnumName.Member", or the number of a member.
  Result<int64_t> Parse(std::string_view text) const;

 private:
  std::string name_;
  std::type_index type_;
  Members members_;
};

}  // namespace engine
