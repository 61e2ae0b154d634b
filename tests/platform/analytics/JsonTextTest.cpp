/*
 * Checks the text the JSON helpers append for strings, floating-point numbers and integers. The
 * helpers add to the end of a string they are given, so each case starts from an empty one and
 * compares the whole result. Tables pair an input with the exact text expected.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/analytics/JsonText.h"

namespace {

using engine::json::AppendInteger;
using engine::json::AppendNumber;
using engine::json::AppendString;

// AppendString writes the surrounding quotes itself, so the expected values include them.
std::string Quoted(std::string_view text) {
  std::string out;
  AppendString(out, text);
  return out;
}

TEST(JsonTextTest, StringsAreEscapedSoTheLineStaysOneValidLine) {
  struct Case {
    std::string input;
    std::string expected;
  };
  // The nul case passes its length, 8, because a plain literal would end at the nul. Broken UTF-8
  // is replaced byte by byte: the two bytes E2 82 give two replacement characters, and the three
  // of the surrogate give three.
  const Case cases[] = {
      {"plain", "\"plain\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\path", "\"C:\\\\path\""},
      {"two\nlines\r\n", "\"two\\nlines\\r\\n\""},
      {"tab\there", "\"tab\\there\""},
      {std::string("nul\0byte", 8), "\"nul\\u0000byte\""},
      {"\x01\x1f\x7f", "\"\\u0001\\u001f\\u007f\""},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\x95", "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\x95\""},
      // Broken UTF-8: a lone continuation byte, a truncated sequence, an
      // overlong slash and an encoded surrogate each become U+FFFD.
      {"a\x80z", "\"a\xEF\xBF\xBDz\""},
      {"\xE2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
  };
  for (const auto& c : cases) EXPECT_EQ(Quoted(c.input), c.expected) << "input: " << c.input;
}

TEST(JsonTextTest, NumbersReadBackAndKeepFloatsApartFromIntegers) {
  struct Case {
    double value;
    std::string expected;
  };
  // A whole value keeps its ".0" so that it reads back as a float. JSON has no nan or infinity, so
  // both become null.
  const Case cases[] = {
      {3.0, "3.0"},
      {0.1, "0.1"},
      {-2.5, "-2.5"},
      {1e21, "1e+21"},
      {0.0, "0.0"},
      {std::nan(""), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
  };
  for (const auto& c : cases) {
    std::string out;
    AppendNumber(out, c.value);
    EXPECT_EQ(out, c.expected);
  }
  std::string integer;
  // The lowest int64_t has no positive counterpart, so negating it before printing would overflow.
  AppendInteger(integer, std::numeric_limits<int64_t>::min());
  EXPECT_EQ(integer, "-9223372036854775808");
}

}  // namespace
