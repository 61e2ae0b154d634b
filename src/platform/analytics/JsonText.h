// The few pieces of JSON the analytics files need: quoted strings with every
// character that could break a line or a string escaped, and numbers that
// read back as the same value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::json {

// Appends text as a JSON string literal, quotes included. Control
// characters, quotes and backslashes are escaped; bytes that are not valid
// UTF-8 become U+FFFD, so the line always parses.
void AppendString(std::string& out, std::string_view text);
void AppendInteger(std::string& out, int64_t value);
// Shortest form that reads back exactly, always with a fraction or an
// exponent (3.0, not 3); NaN and infinities, which JSON cannot hold, become
// null.
void AppendNumber(std::string& out, double value);

}  // namespace engine::json
