// Menu focus without a pointer, on a small canvas of five buttons:
//
//   A (400,800)      B (960,800)      C (1500,800)
//          D (700,400)        E (1300,400)
//                             [off the canvas below E, at y -200]
//
// plus a hidden button near the centre, which nothing may reach.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiNavigator.h"
#include "platform/ui/UiObjects.h"

namespace engine {
namespace {

const Vector2 kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};

class UiNavigatorTest : public uitest::UiFixture {
 protected:
  UiNavigatorTest() {
    canvas = CreateUiObject("Canvas");
    canvas->AddComponent<Canvas>();
    for (const auto& [name, centre] : std::map<std::string, Vector2>{{"A", {400, 800}},
                                                                     {"B", {960, 800}},
                                                                     {"C", {1500, 800}},
                                                                     {"D", {700, 400}},
                                                                     {"E", {1300, 400}},
                                                                     {"Hidden", {960, 600}},
                                                                     {"Off", {1300, -200}}})
      Add(name, centre);
    Named("Hidden")->gameObject()->SetActive(false);
  }

  void Add(const std::string& name, Vector2 centre) {
    GameObject* object = CreateUiObject(name, canvas);
    auto* layout = object->GetComponent<RectTransform>();
    layout->anchorMin = layout->anchorMax = {0, 0};
    layout->anchoredPosition = centre;
    layout->sizeDelta = {200, 100};
    auto* button = object->AddComponent<Button>();
    button->onClick.AddListener([this, name] { clicked += name; });
  }

  static Button* Named(const std::string& name) {
    GameObject* object = FindByPath("/Canvas/" + name);
    return object ? object->GetComponent<Button>() : nullptr;
  }
  static std::string NameOf(const Button* button) { return button ? button->gameObject()->name() : "none"; }

  std::string Press(KeyCode key) {
    Input::PostKeyPress(key);
    engine.Frame();
    return NameOf(UiNavigator::FocusedButton());
  }

  GameObject* canvas;
  std::string clicked;
};

TEST_F(UiNavigatorTest, AMoveLandsOnTheNearestButtonThatWay) {
  const struct {
    const char* from;  // "" for no focus yet
    Vector2 direction;
    const char* to;
  } moves[] = {
      {"", kRight, "B"},    {"", kDown, "B"},  // from nothing: nearest the centre (the hidden one is nearer)
      {"D", kRight, "E"},   {"D", kUp, "B"},      {"E", kUp, "C"},      {"B", kDown, "D"},
      {"B", kLeft, "A"},    {"C", kLeft, "B"},    {"E", kLeft, "D"},    {"C", kDown, "E"},
      {"D", kLeft, "A"},    {"E", kRight, "C"},                          // ahead, if well above
      {"A", kLeft, "none"}, {"D", kDown, "none"}, {"E", kDown, "none"},  // the button off the canvas is out of reach
  };
  const auto buttons = ClickableButtons();
  for (const auto& move : moves) {
    const Button* from = *move.from ? Named(move.from) : nullptr;
    EXPECT_EQ(NameOf(UiNavigator::Neighbour(buttons, from, move.direction)), move.to)
        << "from " << (*move.from ? move.from : "nothing") << " towards " << move.direction.x << ","
        << move.direction.y;
  }
}

TEST_F(UiNavigatorTest, ArrowsAndTheStickMoveTheFocusReturnAndSouthPressIt) {
  PointerRouter router(engine);
  EXPECT_EQ(NameOf(UiNavigator::FocusedButton()), "none");
  EXPECT_EQ(Press(KeyCode::Return), "none");
  EXPECT_EQ(clicked, "") << "nothing focused, nothing pressed";
  EXPECT_EQ(Press(KeyCode::RightArrow), "B");
  EXPECT_EQ(Press(KeyCode::RightArrow), "C");
  EXPECT_EQ(Press(KeyCode::DownArrow), "E");
  EXPECT_EQ(Press(KeyCode::DownArrow), "E") << "nothing further that way";
  Press(KeyCode::Return);
  EXPECT_EQ(clicked, "E");

  // A held stick moves once per push.
  Input::PostGamepadAxis(GamepadAxis::LeftX, -0.9f);
  engine.Frame();
  engine.Frame();
  EXPECT_EQ(NameOf(UiNavigator::FocusedButton()), "D");
  Input::PostGamepadAxis(GamepadAxis::LeftX, -0.1f);  // back in the dead zone
  engine.Frame();
  Input::PostGamepadAxis(GamepadAxis::LeftX, -0.9f);
  engine.Frame();
  EXPECT_EQ(NameOf(UiNavigator::FocusedButton()), "A");
  Input::PostGamepadButton(GamepadButton::South, true);
  engine.Frame();
  EXPECT_EQ(clicked, "EA");

  // A focus that leaves the screen is gone; the next move starts afresh.
  Named("A")->gameObject()->SetActive(false);
  EXPECT_EQ(NameOf(UiNavigator::FocusedButton()), "none");
  Input::PostGamepadAxis(GamepadAxis::LeftX, 0);
  EXPECT_EQ(Press(KeyCode::UpArrow), "B");

  // A pointer takes over.
  Input::PostKeyPress(KeyCode::Mouse0);
  engine.Frame();
  EXPECT_EQ(NameOf(UiNavigator::FocusedButton()), "none");
}

// Navigators live as long as their pointer routers, which need not go in
// the order they came: the newest still standing is the one drawn.
TEST_F(UiNavigatorTest, TheNewestNavigatorStandingIsTheOneShown) {
  auto first = std::make_unique<UiNavigator>();
  first->SetFocus(Named("A"));
  auto middle = std::make_unique<UiNavigator>();
  middle->SetFocus(Named("B"));
  auto newest = std::make_unique<UiNavigator>();
  newest->SetFocus(Named("C"));
  EXPECT_EQ(NameOf(UiNavigator::FocusedButton()), "C");
  middle.reset();
  EXPECT_EQ(NameOf(UiNavigator::FocusedButton()), "C");
  newest.reset();
  EXPECT_EQ(NameOf(UiNavigator::FocusedButton()), "A");
  first.reset();
  EXPECT_EQ(NameOf(UiNavigator::FocusedButton()), "none");
}

TEST_F(UiNavigatorTest, ABikeWithItsControlsShownKeepsTheArrowsAndTheConfirm) {
  PointerRouter router(engine);
  EXPECT_EQ(Press(KeyCode::UpArrow), "B");
  GameObject* bike = GameObject::Create("Bike");
  GameObject* controls = CreateUiObject("BikeControlBtns", canvas);
  bike->AddComponent<MotorbikeController>()->controls = controls;
  EXPECT_EQ(Press(KeyCode::LeftArrow), "none") << "riding hides the focus";
  EXPECT_EQ(Press(KeyCode::LeftArrow), "none");
  EXPECT_EQ(Press(KeyCode::Return), "none");
  EXPECT_EQ(clicked, "");

  controls->SetActive(false);  // a screen over the level took the controls away
  EXPECT_EQ(Press(KeyCode::LeftArrow), "B");
  EXPECT_EQ(Press(KeyCode::LeftArrow), "A");
  controls->SetActive(true);
  bike->SetActive(false);  // the garage's bikes stand in the menu
  EXPECT_EQ(Press(KeyCode::RightArrow), "B");
}

// A full-screen ad's card over the menu: its blocker takes every tap, so the
// keys may reach only the card's own button.
TEST_F(UiNavigatorTest, AButtonOverTheWholeCanvasHidesEverythingUnderIt) {
  PointerRouter router(engine);
  EXPECT_EQ(Press(KeyCode::UpArrow), "B");
  GameObject* card = CreateUiObject("Card");
  card->AddComponent<Canvas>()->sortingOrder = 100;
  GameObject* blocker = CreateUiObject("Blocker", card);
  auto* cover = blocker->GetComponent<RectTransform>();
  cover->anchorMin = {0, 0};
  cover->anchorMax = {1, 1};
  blocker->AddComponent<Button>();
  EXPECT_TRUE(ClickableButtons().empty());
  EXPECT_EQ(Press(KeyCode::RightArrow), "B") << "the old focus stays, but moves nowhere";
  Named("B")->gameObject()->SetActive(false);
  EXPECT_EQ(Press(KeyCode::RightArrow), "none");

  GameObject* close = CreateUiObject("Close", card);
  close->GetComponent<RectTransform>()->sizeDelta = {100, 100};
  close->AddComponent<Button>();
  EXPECT_EQ(Press(KeyCode::LeftArrow), "Close");
  card->SetActive(false);
  EXPECT_EQ(ClickableButtons().size(), 5u) << "A, C, D, E and the one off the canvas";
}

}  // namespace
}  // namespace engine
