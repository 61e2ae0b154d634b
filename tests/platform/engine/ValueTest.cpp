/*
 * Pins down how Value picks a kind for a token, prints itself and answers typed reads. The table
 * sends one unquoted token per run through Parse and compares both the kind and the Describe text;
 * the plain tests build values straight from C++ types. Describe quotes strings but not numbers,
 * which keeps "4x" apart from 4 in its output.
 */
#include <gtest/gtest.h>

#include "platform/engine/Value.h"

using engine::Value;

namespace {

struct LiteralCase {
  const char* token;
  Value::Kind kind;
  const char* described;
};

class LiteralTable : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(LiteralTable, UnquotedTokensParseAsTheirKind) {
  const Value value = Value::Parse(GetParam().token);
  EXPECT_EQ(value.kind(), GetParam().kind);
  EXPECT_EQ(value.Describe(), GetParam().described);
}

// The sign of "+7" is not kept, an exponent alone makes a float, and "nan" and "4x" stay strings
// although a lenient number parser would accept them or their start.
INSTANTIATE_TEST_SUITE_P(
    Tokens, LiteralTable,
    ::testing::Values(LiteralCase{"4", Value::Kind::Int, "4"}, LiteralCase{"-3", Value::Kind::Int, "-3"},
                      LiteralCase{"+7", Value::Kind::Int, "7"}, LiteralCase{"0.5", Value::Kind::Float, "0.5"},
                      LiteralCase{"1e-5", Value::Kind::Float, "1e-05"}, LiteralCase{"true", Value::Kind::Bool, "true"},
                      LiteralCase{"false", Value::Kind::Bool, "false"}, LiteralCase{"none", Value::Kind::None, "none"},
                      LiteralCase{"MissionMode", Value::Kind::String, "\"MissionMode\""},
                      LiteralCase{"nan", Value::Kind::String, "\"nan\""},
                      LiteralCase{"4x", Value::Kind::String, "\"4x\""}));

TEST(ValueTest, FloatsReadBackAsTheDecimalTheyWereSetFrom) {
  // A plain cast of 0.1f to double gives about 0.1000000015, so this exact comparison holds only
  // if FromFloat keeps the short decimal.
  EXPECT_EQ(Value::FromFloat(0.1f).AsDouble(), 0.1);
  EXPECT_EQ(Value::FromFloat(0.1f).Describe(), "0.1");
  EXPECT_EQ(Value(engine::Vector3(0.1f, 2, -1.5f)).Describe(), "(0.1, 2, -1.5)");
}

TEST(ValueTest, TypedReadsOfAnotherKindAreNeutral) {
  const Value text("abc");
  EXPECT_EQ(text.AsInt(), 0);
  // Number() tells "not a number" from zero, which AsInt() cannot: it gives 0 for both.
  EXPECT_EQ(text.Number(), std::nullopt);
  EXPECT_EQ(Value(3).Number(), 3.0);
  EXPECT_EQ(Value(2.5).AsString(), "");
  EXPECT_TRUE(Value(static_cast<engine::GameObject*>(nullptr)).IsNone());
  EXPECT_EQ(Value(std::string("say \"hi\"")).Describe(), "\"say \\\"hi\\\"\"");
}

}  // namespace
