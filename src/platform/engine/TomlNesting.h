// How deep a TOML text nests its tables, measured without parsing it: the
// TOML parser recurses once per table level, so a file nested tens of
// thousands of tables deep must be turned away before it gets there.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

struct TomlNesting {
  std::size_t depth = 0;  // parts of a key's whole path from the root ("[a] b.c = 1" is 3)
  std::size_t line = 0;   // 1-based line of that key
};

// The first key (or header) nested deeper than `limit`, if any. Counts
// headers, dotted keys and inline tables; quoted keys and strings are read as
// TOML reads them. Text that is not valid TOML still gets a meaningful
// answer; the parser reports what is wrong with it.
std::optional<TomlNesting> FirstTomlKeyDeeperThan(std::string_view text, std::size_t limit);

}  // namespace engine
