/*
 * Checks that a seed replays its rolls and that integer and float ranges keep to their ends. The
 * generator's state is shared by the whole process, so the fixture resets it after each test to
 * keep a seed chosen here from reaching later ones.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/engine/Random.h"

using engine::Random;

namespace {

class RandomTest : public ::testing::Test {
 protected:
  void TearDown() override { Random::Reset(); }
};

// Rolls advance the shared state, so two calls agree only if the seed is set again before each.
std::vector<int> Rolls(int count) {
  std::vector<int> rolls;
  for (int i = 0; i < count; ++i) rolls.push_back(Random::Range(0, 1000));
  return rolls;
}

TEST_F(RandomTest, ASeedReplaysTheSameRolls) {
  Random::Reset();
  const auto first = Rolls(50);
  Random::Reset();
  EXPECT_EQ(Rolls(50), first) << "every run starts from the same default seed";
  Random::InitState(7);
  const auto seven = Rolls(50);
  EXPECT_NE(seven, first);
  Random::InitState(7);
  EXPECT_EQ(Rolls(50), seven);
}

TEST_F(RandomTest, IntegerRangesLeaveOutTheUpperEnd) {
  struct Case {
    int min, maxExclusive;
    std::set<int> values;  // every value a thousand rolls must hit, and nothing else
  };
  // A range whose ends are equal or reversed gives its first argument: {9, 2} yields only 9.
  // Comparing whole sets catches both a value never rolled and one outside the range.
  const Case cases[] = {
      {0, 3, {0, 1, 2}}, {-2, 1, {-2, -1, 0}}, {5, 6, {5}}, {4, 4, {4}},  // an empty range gives its lower end
      {9, 2, {9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.maxExclusive << ")");
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(Random::Range(c.min, c.maxExclusive));
    EXPECT_EQ(seen, c.values);
  }
}

TEST_F(RandomTest, FloatRangesStayInsideBothEnds) {
  for (int i = 0; i < 1000; ++i) {
    const float f = Random::Range(-1.5f, 2.5f);
    ASSERT_GE(f, -1.5f);
    ASSERT_LE(f, 2.5f);
    // Unlike the integer version, a float range with its ends reversed still spans the values
    // between them.
    const float reversed = Random::Range(3.0f, 1.0f);
    ASSERT_GE(reversed, 1.0f);
    ASSERT_LE(reversed, 3.0f);
  }
  EXPECT_FLOAT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
