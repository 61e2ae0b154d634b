// The menu's toast: shown at once, held, faded out on real time, then hidden.
#include <gtest/gtest.h>

#include "frontend/MainMenuFixture.h"
#include "frontend/MenuToast.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"

namespace frontend_test {
namespace {

// Builds the toast by hand, inactive as it is before a first message, with the label as a child so
// that hiding the object hides both.
class MenuToastTest : public MainMenuTest {
 protected:
  MenuToastTest() {
    engine::GameObject* object = engine::GameObject::Create("Toast");
    object->SetActive(false);
    strip = object->AddComponent<engine::Image>();
    // An opacity below 1 tells scaling from overwriting: halfway through the fade the strip must
    // be at 0.4, not 0.5.
    strip->color = {0, 0, 0, 0.8f};
    toast = object->AddComponent<MenuToast>();
    toast->background = strip;
    label = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
    label->gameObject()->SetParent(object);
    toast->label = label;
  }

  bool Shown() const { return toast->gameObject()->activeSelf(); }

  engine::Image* strip = nullptr;
  engine::Text* label = nullptr;
  MenuToast* toast = nullptr;
};

// Full opacity lasts 1.5 s, then falls evenly over 0.5 s: at 1.75 s it is 0.25 / 0.5 = 0.5. Later
// times stay at 0 and don't go negative.
TEST(MenuToastOpacity, HeldThenFadedToNothing) {
  struct Case {
    double seconds;
    float opacity;
  };
  const Case cases[] = {{0, 1}, {1.5, 1}, {1.75, 0.5f}, {2.0, 0}, {5, 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(MenuToast::OpacityAt(c.seconds), c.opacity) << c.seconds << " s";
}

TEST_F(MenuToastTest, ShowsTheTextAtOnceAndHidesItselfAfterTwoSeconds) {
  toast->Show("Not enough coins");
  EXPECT_TRUE(Shown());
  EXPECT_EQ(label->text, "Not enough coins");
  EXPECT_FLOAT_EQ(label->color.a, 1);
  Seconds(1.75);
  EXPECT_TRUE(Shown());
  EXPECT_NEAR(label->color.a, 0.5f, 0.05f) << "fading";
  EXPECT_NEAR(strip->color.a, 0.4f, 0.05f) << "the strip fades with the text, from its own opacity";
  Seconds(0.3);
  EXPECT_FALSE(Shown());
}

// At 1.8 s the strip has faded to about 0.32. The second message must start from the original 0.8,
// not from that faded value.
TEST_F(MenuToastTest, ANewMessageReplacesTheFadingOneAtFullOpacity) {
  toast->Show("first");
  Seconds(1.8);
  toast->Show("second");
  EXPECT_EQ(label->text, "second");
  EXPECT_FLOAT_EQ(label->color.a, 1);
  EXPECT_FLOAT_EQ(strip->color.a, 0.8f);
  Seconds(1.5);
  EXPECT_TRUE(Shown()) << "the time started again";
}

// Scaled time stands still at scale 0, so the toast can hide only by counting unscaled time.
TEST_F(MenuToastTest, AFrozenClockDoesNotHoldItOnScreen) {
  engine::Time::SetTimeScale(0);
  eng.Frame();
  toast->Show("Not enough coins");
  Seconds(2.1);
  EXPECT_FALSE(Shown());
}

// The first call runs with no toast set and must simply return.
TEST_F(MenuToastTest, AMenuWithoutAToastShowsNothingAndGoesOn) {
  MainMenuScript* menu = MakeMenu();
  menu->ShowToast("nothing to show it on");
  menu->toast = toast;
  menu->ShowToast("Not enough coins");
  EXPECT_EQ(label->text, "Not enough coins");
}

}  // namespace
}  // namespace frontend_test
