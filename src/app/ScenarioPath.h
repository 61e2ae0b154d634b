// A parsed target path: "Type#2.field[3].x" or "Type.Op()".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Result.h"

namespace app {

struct PathSegment {
  std::string name;
  std::vector<int64_t> indices;  // [N] accessors after the name
  bool call = false;             // written as Name()
};

struct TargetPath {
  std::string typeName;
  std::optional<int64_t> instance;  // Type#N, counted from 1
  std::vector<PathSegment> segments;
};

engine::Result<TargetPath> ParseTargetPath(std::string_view text);

}  // namespace app
