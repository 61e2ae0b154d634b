/*
 * Sets and reads widget members by name, as scenario text does, and checks that the widgets' own
 * rules still hold on that path. Tokens are parsed into a Value, written with SetMember and read
 * back with GetMember, so a test sees what the widget kept and not what was sent. The last test
 * goes the other way: a button press calls an operation by its name, with its arguments given as
 * text. All of it depends on the types having been bound to the registry first, which the fixture
 * does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/BindUi.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiObjects.h"

namespace engine {
namespace {

// The kind of component a scene binds a button to.
class DeliveryDesk : public Component {
 public:
  void Deliver(int count, std::string_view pizza) {
    orders.push_back(std::to_string(count) + " " + std::string(pizza));
  }
  std::vector<std::string> orders;
};

class BindUiTest : public uitest::UiFixture {
 protected:
  BindUiTest() {
    BindEngineTypes();
    BindUiTypes();
    // A fixture is built for each test while the registry is shared by all of them, so these
    // bindings are made again and again and have to stand being repeated.
    Registry::Instance().Class<DeliveryDesk>(
        "UiTestDeliveryDesk", [](ClassBinder<DeliveryDesk>& b) { b.Op("Deliver", &DeliveryDesk::Deliver); });
    widget = CreateUiObject("Widget");
  }

  // Writes a scenario-style token and reads the member back.
  Value WriteThenRead(Component* target, const char* member, const char* token) {
    const auto written = SetMember(Value(target), member, Value::Parse(token));
    EXPECT_TRUE(written.ok()) << member << ": " << written.error();
    auto read = GetMember(Value(target), member);
    EXPECT_TRUE(read.ok()) << member << ": " << read.error();
    // A failed read has already been reported above; an empty Value lets the test run on without
    // touching a result that isn't there.
    return read.ok() ? read.value() : Value();
  }

  GameObject* widget;
};

TEST_F(BindUiTest, WritesThroughTheRegistryKeepTheWidgetRules) {
  auto* image = widget->AddComponent<Image>();
  auto* slider = widget->AddComponent<Slider>();
  slider->SetMaxValue(100);
  int changes = 0;
  slider->onValueChanged.AddListener([&](float) { ++changes; });
  // The order counts, as the slider's cases build on one another: 150 is held to 100, a minimum of
  // 50 lifts 42.5 to 50, and 10 is then held to 50. The image's fill is held to 0..1.
  const struct {
    Component* target;
    const char* member;
    const char* token;
    double read;
  } cases[] = {
      {image, "fill", "1.5", 1},     {image, "fillAmount", "-2", 0},  {image, "fill", "0.25", 0.25},
      {slider, "value", "150", 100}, {slider, "value", "42.5", 42.5}, {slider, "minValue", "50", 50},
      {slider, "value", "10", 50},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(WriteThenRead(c.target, c.member, c.token).AsDouble(), c.read) << c.member << " " << c.token;
  EXPECT_EQ(changes, 3);  // 100, 42.5, then 50 when the range moved; the last write changes nothing
}

TEST_F(BindUiTest, ScenarioAccessorsReachTheWidgets) {
  auto* text = widget->AddComponent<Text>();
  auto* button = widget->AddComponent<Button>();
  EXPECT_EQ(WriteThenRead(text, "text", "Delivered").AsString(), "Delivered");
  text->text = "12 coins";
  EXPECT_EQ(GetMember(Value(widget), "text").value().AsString(), "12 coins");  // the object's text widget
  // An enum travels as its name both ways; the check below makes sure the field itself changed as
  // well.
  EXPECT_EQ(WriteThenRead(text, "alignment", "MiddleCenter").ToText(), "MiddleCenter");
  EXPECT_EQ(text->alignment, TextAnchor::MiddleCenter);
  EXPECT_FALSE(WriteThenRead(button, "interactable", "false").AsBool());
  EXPECT_FALSE(button->interactable);

  auto* layout = widget->GetComponent<RectTransform>();
  layout->anchoredPosition = {-340, 12};
  // A vector is read in two steps: the member gives a Value, and x is then a member of that.
  const auto position = GetMember(Value(layout), "anchoredPosition");
  ASSERT_TRUE(position.ok()) << position.error();
  EXPECT_DOUBLE_EQ(GetMember(position.value(), "x").value().AsDouble(), -340);
}

TEST_F(BindUiTest, RawImageTextureReadsAsNoneOrItsName) {
  auto* raw = widget->AddComponent<RawImage>();
  EXPECT_TRUE(GetMember(Value(raw), "texture").value().IsNone());
  // The third argument is the name, and that text is what a read of the texture gives.
  raw->texture = std::make_shared<Texture2D>(4, 2, "promo-banner");
  EXPECT_EQ(GetMember(Value(raw), "texture").value().AsString(), "promo-banner");
}

TEST_F(BindUiTest, ClickCallsTheBoundOperationWithConvertedArguments) {
  auto* desk = GameObject::Create("Desk")->AddComponent<DeliveryDesk>();
  auto* button = widget->AddComponent<Button>();
  button->onClick.AddBinding(desk, "Deliver", {"3", "margherita"});
  button->onClick.AddBinding(desk, "Deliver", {"many", "pepperoni"});  // refused: not an int
  button->onClick.AddBinding(desk, "Deliver", {"1", "funghi"});

  // The refused binding doesn't stop the press: Click is still true, the third binding runs, and
  // the bad argument leaves a single log line.
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(desk->orders, (std::vector<std::string>{"3 margherita", "1 funghi"}));
  EXPECT_EQ(log->CountContaining("many"), 1);
}

}  // namespace
}  // namespace engine
