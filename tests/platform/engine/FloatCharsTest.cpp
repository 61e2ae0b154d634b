/*
 * Compares the engine's own conversions between floating-point numbers and text with the standard
 * library's, which serves as the reference. Printing is checked on chosen values and on random bit
 * patterns, for double and float alike. Parsing is compared by error code, by how much of the text
 * was read and by the resulting value. The expected results are computed at run time, so the tests
 * need a standard library with floating-point to_chars and from_chars.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/FloatChars.h"

namespace {

template <typename T>
std::string Standard(T value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The error code is checked here too, so a conversion that fails is reported even where the texts
// happen to agree.
template <typename T>
std::string Portable(T value) {
  char buffer[64];
  const auto result = engine::portable::FloatToChars(buffer, buffer + sizeof buffer, value);
  EXPECT_EQ(result.ec, std::errc());
  return std::string(buffer, result.ptr);
}

// Values where the fixed and scientific forms trade places, powers of two
// (whose lower neighbour is closer), the extremes and the specials.
const std::vector<double> kDoubles = {
    0.0, -0.0, 1, -1, 0.5, 0.1, 0.2, 0.3, 1.5, 2.5e-5, 1e-4, 1e-5, 0.001, 123456789, 1e10, 1e15, 1e16,
    1e21, 1e22, 1e23, 100000, 1000000, 1234567, 12345678901234567890.0, 0.00012345, 5e-324, 2.2250738585072014e-308,
    1.7976931348623157e308, 9007199254740993.0, 0.016666666666666666, 60, 0.3333, 1e-6, 4.35,
    std::ldexp(1.0, 60), std::ldexp(1.0, -60), std::ldexp(1.0, 1023), std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
};

// Comparing text and not numbers also tells -0.0 from 0.0, which are equal as values.
TEST(FloatCharsTest, DoublesPrintAsTheStandardLibraryPrintsThem) {
  for (const double value : kDoubles) EXPECT_EQ(Portable(value), Standard(value)) << Standard(value);
}

// The shortest form depends on the type: the float nearest 0.1 prints as 0.1, but widened to
// double it would need 0.10000000149011612. Floats therefore cannot simply go through the double
// conversion.
TEST(FloatCharsTest, FloatsPrintInTheirOwnShortestForm) {
  for (const double wide : kDoubles) {
    const auto value = static_cast<float>(wide);
    EXPECT_EQ(Portable(value), Standard(value)) << Standard(value);
  }
  for (const float value : {0.1f, 1e-5f, 3.4028235e38f, 1e-45f, 0.016666668f, 1.17549435e-38f})
    EXPECT_EQ(Portable(value), Standard(value)) << Standard(value);
}

// Every kind of bit pattern, from a fixed seed: the same numbers every run.
TEST(FloatCharsTest, RandomBitPatternsAgreeWithTheStandardLibrary) {
  std::mt19937_64 bits(20270102);
  for (int i = 0; i < 20000; ++i) {
    const auto wide = std::bit_cast<double>(bits());
    // A separate draw supplies the float, and the cast keeps its low 32 bits.
    const auto narrow = std::bit_cast<float>(static_cast<uint32_t>(bits()));
    // Random NaN patterns are passed over; the table above covers the quiet NaN.
    if (!std::isnan(wide)) {
      ASSERT_EQ(Portable(wide), Standard(wide));
    }
    if (!std::isnan(narrow)) {
      ASSERT_EQ(Portable(narrow), Standard(narrow));
    }
  }
}

// 0.125 takes five characters and the buffer holds three, so the conversion must report the error.
TEST(FloatCharsTest, TooSmallABufferIsRefused) {
  char buffer[3];
  const auto result = engine::portable::FloatToChars(buffer, buffer + sizeof buffer, 0.125);
  EXPECT_EQ(result.ec, std::errc::value_too_large);
}

// The outcome of one parse: used counts the characters read from the start, so "12abc" gives 2.
struct Parsed {
  std::errc ec;
  size_t used;
  double value;
};

template <typename Parse>
Parsed ParseWith(const std::string& text, Parse parse) {
  // The starting value is one that none of the texts spell, so a parse that stored nothing is not
  // mistaken for a result.
  double value = -7;
  const auto result = parse(text.data(), text.data() + text.size(), value);
  return {result.ec, static_cast<size_t>(result.ptr - text.data()), value};
}

// Strict parsing: no blanks, no '+', no hexadecimal, and the part read says
// where the number stopped.
TEST(FloatCharsTest, ParsingAcceptsAndRefusesWhatTheStandardLibraryDoes) {
  const auto standard = [](const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
  };
  const auto portable = [](const char* first, const char* last, double& value) {
    return engine::portable::FloatFromChars(first, last, value);
  };
  for (const std::string text : {"1", "-2.5", "0.1", "1e5", "1E-5", "5e-324", ".5", "5.", "1e", "1e+", "+1", " 1", "",
                                 "-", "abc", "0x10", "12abc", "inf", "-infinity", "nan", "1,5", "0.30000000000000004"}) {
    const Parsed expected = ParseWith(text, standard);
    const Parsed actual = ParseWith(text, portable);
    EXPECT_EQ(actual.ec, expected.ec) << '"' << text << '"';
    EXPECT_EQ(actual.used, expected.used) << '"' << text << '"';
    // The value is compared only after a successful parse, and NaN is left out because it never
    // equals itself.
    if (expected.ec == std::errc() && !std::isnan(expected.value)) {
      EXPECT_EQ(actual.value, expected.value) << '"' << text << '"';
    }
  }
}

// 16777217 is 2^24 + 1 and lies exactly between two floats. The tie goes to the even one,
// 16777216.
TEST(FloatCharsTest, FloatParsingRoundsToTheNearestFloat) {
  for (const std::string text : {"0.1", "16777217", "3.4028235e38", "1e-45", "0.016666668"}) {
    float expected = 0, actual = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    engine::portable::FloatFromChars(text.data(), text.data() + text.size(), actual);
    EXPECT_EQ(actual, expected) << text;
  }
}

}  // namespace
