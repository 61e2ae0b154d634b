#include <gtest/gtest.h>

#include <string>

#include "promo/FeedParser.h"

namespace {

using promo::FeedDictionary;
using promo::manipulateXMLString;

constexpr const char* kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";

struct ParsedCase {
  const char* name;
  std::string feed;
  FeedDictionary expected;
};

class FeedParses : public ::testing::TestWithParam<ParsedCase> {};

TEST_P(FeedParses, IntoItsPairs) {
  const auto parsed = manipulateXMLString(GetParam().feed);
  ASSERT_TRUE(parsed) << parsed.error();
  EXPECT_EQ(parsed.value(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Feeds, FeedParses,
    ::testing::Values(
        ParsedCase{"OnePairBeforeTheDictsEnd",
                   std::string(kHeader) + "\t<key>CanshowCustomPopup</key>\n\t<string>YES</string>\n</dict>\n</plist>",
                   {{"CanshowCustomPopup", "YES"}}},
        ParsedCase{"IntegerKeptAsDigits",
                   "<key>A</key><string>x</string>\n<key>Count</key>\n<integer>42</integer>\n</dict>",
                   {{"A", "x"}, {"Count", "42"}}},
        ParsedCase{"MiddleIntegerKeptAsDigits",
                   "<key>N</key><integer> 7 </integer><key>B</key><string>b</string></dict>",
                   {{"N", "7"}, {"B", "b"}}},
        ParsedCase{"ValuesAndKeysTrimmed", "<key>  Spaced \n</key><string>\t v w \n</string>", {{"Spaced", "v w"}}},
        ParsedCase{"ExtraValuesIgnored", "<key>K</key><string>1</string><string>2</string></dict>", {{"K", "1"}}},
        // Markup inside a piece is not removed: only the closing marker is.
        ParsedCase{"OtherMarkupStays",
                   "<key>K</key><string>a<b>c</b></string><key>L</key><string>z</string></dict>",
                   {{"K", "a<b>c</b>"}, {"L", "z"}}},
        // In the last piece the value ends at the first "</".
        ParsedCase{"LastPieceEndsAtFirstClose", "<key>K</key><string>v</string>\n</dict>", {{"K", "v"}}},
        ParsedCase{"EmptyMiddleValueKept",
                   "<key>K</key><string></string><key>L</key><string>x</string></dict>",
                   {{"K", ""}, {"L", "x"}}},
        ParsedCase{"MarkersAreCaseSensitive", "<KEY>K</KEY><key>k</key><string>v</string>", {{"k", "v"}}},
        ParsedCase{"NothingAtAll", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
  const char* name;
  std::string feed;
  const char* because;
};

class FeedRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(FeedRefused, WithAReason) {
  const auto parsed = manipulateXMLString(GetParam().feed);
  ASSERT_FALSE(parsed);
  EXPECT_NE(parsed.error().find(GetParam().because), std::string::npos) << parsed.error();
}

INSTANTIATE_TEST_SUITE_P(
    Feeds, FeedRefused,
    ::testing::Values(
        // An empty last value: its piece starts with "</", so no value is added.
        RefusedCase{"EmptyLastValue", "<key>A</key><string>x</string><key>B</key><string></string></dict>",
                    "\"B\" has no value"},
        RefusedCase{"RepeatedKey", "<key>A</key><string>1</string><key>A</key><string>2</string>",
                    "repeats the key \"A\""},
        RefusedCase{"KeyWithoutValue", "<key>A</key><string>1</string><key>B</key>", "\"B\" has no value"},
        RefusedCase{"ValueWithoutCloser", "<key>A</key><string>1", "\"A\" has no value"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
