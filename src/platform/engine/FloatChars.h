// Floating-point numbers to and from text, with std::to_chars' and
// std::from_chars' exact behaviour: the shortest text that reads back as the
// same value, and strict parsing ("C" locale, no blanks, no '+'). The web
// build's libc++ lacks the floating-point overloads, so there the portable
// forms below stand in; natively they are the standard library's.
#pragma once

#include <charconv>

namespace engine {

std::to_chars_result FloatToChars(char* first, char* last, double value);
std::to_chars_result FloatToChars(char* first, char* last, float value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);

// The stand-ins, built everywhere so that they are tested against the
// standard library where it has the real thing.
namespace portable {
std::to_chars_result FloatToChars(char* first, char* last, double value);
std::to_chars_result FloatToChars(char* first, char* last, float value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
}  // namespace portable

}  // namespace engine
