/*
 * Checks that a Slider keeps its value inside its range and tells listeners about real changes
 * only. The table covers clamping and rounding. The event tests share a fixture that records each
 * notified value, so they can check both what was sent and what stayed silent.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/ui/Slider.h"

namespace engine {
namespace {

TEST(SliderTest, ValueIsClampedToTheRange) {
  const struct {
    float min, max;
    bool whole;
    float written, read;
  } cases[] = {
      {0, 1, false, 0.5f, 0.5f},     {0, 1, false, -2, 0},      {0, 1, false, 3, 1},
      {0, 100, false, 42.4f, 42.4f}, {0, 100, true, 42.4f, 42}, {0, 100, true, 42.6f, 43},
      {0, 100, true, 250, 100},      {-10, -5, false, 0, -5},   {10, 0, false, 20, 10},  // reversed range
  };
  for (const auto& c : cases) {
    Slider slider;
    slider.SetWholeNumbers(c.whole);
    slider.SetMaxValue(c.max);
    slider.SetMinValue(c.min);
    // The value is written after both limits are set, so earlier clamping can't decide the result.
    // In the reversed range 10..0, writing 20 reads back 10.
    slider.SetValue(c.written);
    EXPECT_FLOAT_EQ(slider.value(), c.read)
        << "range " << c.min << ".." << c.max << (c.whole ? " whole" : "") << ", written " << c.written;
  }
}

class SliderEvents : public ::testing::Test {
 protected:
  SliderEvents() {
    // The range is widened before the listener is added, so the setup leaves nothing in the list.
    slider.SetMaxValue(100);
    slider.onValueChanged.AddListener([this](float v) { heard.push_back(v); });
  }
  Slider slider;
  std::vector<float> heard;
};

TEST_F(SliderEvents, FireOnlyOnRealChange) {
  slider.SetValue(30);
  slider.SetValue(30);   // same value
  slider.SetValue(150);  // clamps to 100
  slider.SetValue(120);  // clamps to 100 again: no change
  slider.SetValue(std::numeric_limits<float>::quiet_NaN());
  // NaN neither notifies nor replaces the 100.
  EXPECT_EQ(heard, (std::vector<float>{30, 100}));
  EXPECT_FLOAT_EQ(slider.value(), 100);
}

TEST_F(SliderEvents, NarrowingTheRangeReclampsAndNotifies) {
  slider.SetValue(80);
  slider.SetMaxValue(50);
  slider.SetMaxValue(60);        // value stays 50: silent
  slider.SetWholeNumbers(true);  // 50 is whole already: silent
  slider.SetMinValue(55.5f);     // 55.5 rounds to 56
  // Raising the minimum sends a single event with the rounded 56, not 55.5 first.
  EXPECT_EQ(heard, (std::vector<float>{80, 50, 56}));
  // The minimum itself stays at 55.5 despite whole numbers, so the fraction is 0.5 / 4.5.
  EXPECT_FLOAT_EQ(slider.normalizedValue(), (56 - 55.5f) / (60 - 55.5f));
}

TEST_F(SliderEvents, WithoutNotifyIsSilentAndListenersCanBeRemoved) {
  slider.SetValueWithoutNotify(40);
  EXPECT_FLOAT_EQ(slider.value(), 40);
  EXPECT_TRUE(heard.empty());

  int removed = 0;
  const int token = slider.onValueChanged.AddListener([&](float) { ++removed; });
  slider.SetValue(41);
  slider.onValueChanged.RemoveListener(token);
  slider.SetValue(42);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(heard, (std::vector<float>{41, 42}));
}

TEST_F(SliderEvents, ListenerAddedWhileFiringWaitsForTheNextChange) {
  int late = 0;
  // Every change adds one more inner listener. The second change runs the one added by the first,
  // while the one it adds itself waits, so the count is 1.
  slider.onValueChanged.AddListener([&](float) { slider.onValueChanged.AddListener([&](float) { ++late; }); });
  slider.SetValue(1);
  EXPECT_EQ(late, 0);
  slider.SetValue(2);
  EXPECT_EQ(late, 1);
}

}  // namespace
}  // namespace engine
