#include "platform/engine/FloatChars.h"

#include <fast_float/fast_float.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace engine {

namespace portable {

namespace {

// The digits and decimal exponent of `value`'s shortest round trip:
// the fewest significant digits that printf rounds to a text reading back
// exactly (printf rounds correctly, so the nearest such text is found).
struct Decimal {
  std::string digits;  // no sign, no point: "15" for 1.5e3
  int exponent = 0;    // of the first digit
};

double ReadBack(const char* text, double) { return std::strtod(text, nullptr); }
float ReadBack(const char* text, float) { return std::strtof(text, nullptr); }

template <typename T>
Decimal Shortest(T value) {
  constexpr int kMaxDigits = sizeof(T) == 4 ? 9 : 17;
  char text[64];
  for (int digits = 1;; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
    if (digits == kMaxDigits || ReadBack(text, value) == value) break;
  }
  Decimal decimal;
  const char* exponent = std::strchr(text, 'e');
  for (const char* c = text; c < exponent; ++c)
    if (*c >= '0' && *c <= '9') decimal.digits += *c;
  decimal.exponent = std::atoi(exponent + 1);
  return decimal;
}

std::string Scientific(const Decimal& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  const int magnitude = std::abs(d.exponent);
  text += d.exponent < 0 ? "e-" : "e+";
  if (magnitude < 10) text += '0';
  return text + std::to_string(magnitude);
}

// A whole number prints its exact value, as std::to_chars does (same length
// as the shortest digits padded with zeros).
std::string Fixed(const Decimal& d, double magnitude) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent < 0) return "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
  if (count <= d.exponent + 1) {
    char exact[400];
    std::snprintf(exact, sizeof exact, "%.0f", magnitude);
    return exact;
  }
  return d.digits.substr(0, static_cast<size_t>(d.exponent + 1)) + "." +
         d.digits.substr(static_cast<size_t>(d.exponent + 1));
}

std::to_chars_result Write(char* first, char* last, const std::string& text) {
  if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

template <typename T>
std::to_chars_result ToChars(char* first, char* last, T value) {
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return Write(first, last, sign + "nan");
  if (std::isinf(value)) return Write(first, last, sign + "inf");
  if (value == 0) return Write(first, last, sign + "0");
  const Decimal decimal = Shortest(std::fabs(value));
  const std::string fixed = Fixed(decimal, std::fabs(static_cast<double>(value)));
  const std::string scientific = Scientific(decimal);
  // The shorter form; fixed on a tie.
  return Write(first, last, sign + (scientific.size() < fixed.size() ? scientific : fixed));
}

template <typename T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
  const auto result = fast_float::from_chars(first, last, value);
  return {result.ptr, result.ec};
}

}  // namespace

std::to_chars_result FloatToChars(char* first, char* last, double value) { return ToChars(first, last, value); }
std::to_chars_result FloatToChars(char* first, char* last, float value) { return ToChars(first, last, value); }
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
  return FromChars(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
  return FromChars(first, last, value);
}

}  // namespace portable

// libc++ before 14 declares no floating-point to_chars; libstdc++ has both.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
namespace chars = portable;
#else
namespace chars {
template <typename T>
std::to_chars_result FloatToChars(char* first, char* last, T value) {
  return std::to_chars(first, last, value);
}
template <typename T>
std::from_chars_result FloatFromChars(const char* first, const char* last, T& value) {
  return std::from_chars(first, last, value);
}
}  // namespace chars
#endif

std::to_chars_result FloatToChars(char* first, char* last, double value) {
  return chars::FloatToChars(first, last, value);
}
std::to_chars_result FloatToChars(char* first, char* last, float value) {
  return chars::FloatToChars(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
  return chars::FloatFromChars(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
  return chars::FloatFromChars(first, last, value);
}

}  // namespace engine
