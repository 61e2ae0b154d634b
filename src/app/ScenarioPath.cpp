/*
 * Parses a target path into a type name, an optional instance number and a list of segments.
 * ParseTargetPath splits the text at its outer dots, reads the first part as the head and gives
 * the others to ParseSegment; the first failure ends the parse. Whether the names exist is not
 * checked here.
 */
#include "app/ScenarioPath.h"

#include "platform/engine/Value.h"

namespace app {

using engine::Failure;

namespace {
// The parts are views into `text`, which must outlive them. Even empty text gives one part, so the
// caller may use front().
std::vector<std::string_view> SplitOnDots(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '[' || text[i] == '(') ++depth;
    if (text[i] == ']' || text[i] == ')') --depth;
    // Dots inside brackets do not split: `a[1.5]` stays one part and fails as a bad index.
    if (text[i] == '.' && depth == 0) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  parts.push_back(text.substr(start));
  return parts;
}

engine::Result<PathSegment> ParseSegment(std::string_view part, std::string_view whole) {
  PathSegment segment;
  size_t i = part.find_first_of("[(");
  segment.name = std::string(part.substr(0, i));
  if (segment.name.empty()) return Failure{"'" + std::string(whole) + "' has an empty name"};
  while (i != std::string_view::npos && i < part.size()) {
    // `()` must end the part, so `Op()` is a call and `Op()[1]` is refused below.
    if (part.substr(i) == "()") {
      segment.call = true;
      break;
    }
    const size_t close = part.find(']', i);
    if (part[i] != '[' || close == std::string_view::npos || segment.call)
      return Failure{"cannot read '" + std::string(part) + "' in '" + std::string(whole) + "'"};
    auto index = engine::ParseInteger(part.substr(i + 1, close - i - 1));
    if (!index) return Failure{"the index in '" + std::string(part) + "' is not a whole number"};
    segment.indices.push_back(*index);
    i = close + 1;
  }
  return segment;
}
}  // namespace

engine::Result<TargetPath> ParseTargetPath(std::string_view text) {
  const auto parts = SplitOnDots(text);
  TargetPath path;
  std::string_view head = parts.front();
  if (const auto hash = head.find('#'); hash != std::string_view::npos) {
    // `Type#2` gives instance 2; `Type#0` is refused, since callers subtract 1 to index.
    auto n = engine::ParseInteger(head.substr(hash + 1));
    if (!n || *n < 1) return Failure{"'" + std::string(head) + "': the instance number counts from 1"};
    path.instance = *n;
    head = head.substr(0, hash);
  }
  path.typeName = std::string(head);
  if (path.typeName.empty()) return Failure{"'" + std::string(text) + "' names no type"};
  for (size_t i = 1; i < parts.size(); ++i) {
    auto segment = ParseSegment(parts[i], text);
    if (!segment) return Failure{segment.error()};
    path.segments.push_back(std::move(segment).value());
  }
  return path;
}

}  // namespace app
