// Pointers holding widgets: what each frame's presses and lifts make the
// buttons and sliders hear. The screen is the canvas's own size, so screen
// pixels are canvas units.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiObjects.h"

namespace engine {
namespace {

constexpr Vector2 kGoButton{1700, 200};
constexpr Vector2 kLeftButton{200, 200};
constexpr Vector2 kNowhere{960, 700};

// Both anchors sit at the parent's bottom-left corner, so under a canvas the position is simply
// the widget's centre in canvas units. Go, at {1700, 200} and 200x200, covers 1600..1800 by
// 100..300.
GameObject* Place(const char* name, GameObject* parent, Vector2 centre, Vector2 size) {
  GameObject* object = CreateUiObject(name, parent);
  auto* layout = object->GetComponent<RectTransform>();
  layout->anchorMin = layout->anchorMax = {0, 0};
  layout->anchoredPosition = centre;
  layout->sizeDelta = size;
  return object;
}

// The members are public because the script steps are lambdas that reach them through a Fixture
// reference, which protected access would not allow.
class PointerRouterTest : public uitest::UiFixture {
 public:
  PointerRouterTest() {
    canvas = CreateUiObject("Canvas");
    canvas->AddComponent<Canvas>();
    go = Watched("Go", kGoButton);
    left = Watched("Left", kLeftButton);
  }

  // Records a press as the name with "+" and a release as the name with "-". The listeners keep
  // the bare name pointer, so pass a string literal or something else that outlives the button.
  Button* Watched(const char* name, Vector2 centre) {
    auto* button = Place(name, canvas, centre, {200, 200})->AddComponent<Button>();
    button->onClick.AddListener([this, name] { heard.push_back(std::string(name) + "+"); });
    button->onRelease.AddListener([this, name] { heard.push_back(std::string(name) + "-"); });
    return button;
  }

  // What the widgets heard during one frame, space separated.
  std::string Frame() {
    // Clearing first limits the result to this one frame. Input posted beforehand is what the
    // frame acts on, so post first and call this afterwards.
    heard.clear();
    engine.Frame();
    std::string joined;
    for (const auto& event : heard) joined += (joined.empty() ? "" : " ") + event;
    return joined;
  }

  void Post(InputState::Event::Kind kind, Vector2 at = {0, 0}, int finger = 0) {
    engine.input().Post({kind, KeyCode::None, at, finger});
  }
  void MouseMove(Vector2 at) { Post(InputState::Event::MouseMove, at); }
  void MouseDown(Vector2 at) {
    // The move comes first so that the press happens at the new position and not where the mouse
    // was before.
    MouseMove(at);
    Input::PostKeyDown(KeyCode::Mouse0);
  }
  void MouseUp() { Input::PostKeyUp(KeyCode::Mouse0); }
  void TouchDown(int finger, Vector2 at) { Post(InputState::Event::TouchDown, at, finger); }
  // The lift carries {0, 0} and not the finger's last position, so the finger number alone has to
  // tell which hold ends.
  void TouchUp(int finger) { Post(InputState::Event::TouchUp, {0, 0}, finger); }
  void TouchMove(int finger, Vector2 to) { Post(InputState::Event::TouchMove, to, finger); }

  // The engine lives in the base class, so it is built before the router and destroyed after it.
  PointerRouter router{engine};
  GameObject* canvas;
  Button* go;
  Button* left;
  // All watched buttons share this list, so the order of events between buttons is checked as
  // well.
  std::vector<std::string> heard;
};

using Fixture = PointerRouterTest;

// One frame of a script: the change is made, the frame runs, and what was heard must match
// exactly. An empty string means that nothing may fire.
struct Step {
  std::function<void(Fixture&)> before;  // input posted (or a change made) before the frame
  const char* heard;                     // what the frame's presses and releases were
};

// Scripts run one after another on the same fixture, so each must end with no pointer held and
// with any change to the buttons undone.
struct Script {
  const char* what;
  std::vector<Step> steps;
};

TEST_F(PointerRouterTest, PointersHoldButtonsUntilTheyLiftOrSlideOff) {
  const Script scripts[] = {
      {"the mouse holds until its button comes up",
       {{[](Fixture& f) { f.MouseDown(kGoButton); }, "Go+"},
        {[](Fixture&) {}, ""},
        {[](Fixture& f) { f.MouseUp(); }, "Go-"}}},
      {"two fingers hold a button each and let go one by one",
       {{[](Fixture& f) {
           // The expected text follows the order in which the touches are posted, Go before Left.
           f.TouchDown(1, kGoButton);
           f.TouchDown(2, kLeftButton);
         },
         "Go+ Left+"},
        {[](Fixture& f) { f.TouchUp(1); }, "Go-"},
        {[](Fixture&) {}, ""},
        {[](Fixture& f) { f.TouchUp(2); }, "Left-"}}},
      {"a finger and the mouse hold at once",
       {{[](Fixture& f) { f.TouchDown(7, kLeftButton); }, "Left+"},
        {[](Fixture& f) { f.MouseDown(kGoButton); }, "Go+"},
        {[](Fixture& f) { f.MouseUp(); }, "Go-"},
        {[](Fixture& f) { f.TouchUp(7); }, "Left-"}}},
      {"sliding off lets go, and sliding back presses nothing",
       {{[](Fixture& f) { f.MouseDown(kGoButton); }, "Go+"},
        {[](Fixture& f) { f.MouseMove(kGoButton + Vector2(60, 60)); }, ""},  // still on it
        {[](Fixture& f) { f.MouseMove(kNowhere); }, "Go-"},
        {[](Fixture& f) { f.MouseMove(kGoButton); }, ""},
        {[](Fixture& f) { f.MouseUp(); }, ""}}},
      {"a tap (a scenario's input touch) lets go the frame after",
       {{[](Fixture&) { Input::PostTap(kGoButton); }, "Go+"}, {[](Fixture&) {}, "Go-"}, {[](Fixture&) {}, ""}}},
      {"two fingers on one button let go when the last lifts",
       {{[](Fixture& f) {
           // Each finger's press is heard, but the release is heard once, when the last finger has
           // gone.
           f.TouchDown(1, kGoButton);
           f.TouchDown(2, kGoButton + Vector2(50, 0));
         },
         "Go+ Go+"},
        {[](Fixture& f) { f.TouchUp(2); }, ""},
        {[](Fixture& f) { f.TouchUp(1); }, "Go-"}}},
      {"a button hidden under the finger lets go at once",
       {{[](Fixture& f) { f.TouchDown(3, kGoButton); }, "Go+"},
        {[](Fixture& f) { f.go->gameObject()->SetActive(false); }, "Go-"},
        {[](Fixture& f) {
           // The lift is posted before the frame that sees the button again, and reactivating Go
           // is needed by the scripts that follow.
           f.TouchUp(3);
           f.go->gameObject()->SetActive(true);
         },
         ""}}},
      {"a finger sliding off lets go, as the mouse does",
       {{[](Fixture& f) { f.TouchDown(5, kGoButton); }, "Go+"},
        {[](Fixture& f) { f.TouchMove(5, kNowhere); }, "Go-"},
        {[](Fixture& f) { f.TouchUp(5); }, ""}}},
      {"a press beside every button holds nothing, even moved onto one",
       {{[](Fixture& f) { f.MouseDown(kNowhere); }, ""},
        {[](Fixture& f) { f.MouseMove(kGoButton); }, ""},
        {[](Fixture& f) { f.MouseUp(); }, ""}}},
  };
  for (const Script& script : scripts) {
    for (size_t i = 0; i < script.steps.size(); ++i) {
      script.steps[i].before(*this);
      EXPECT_EQ(Frame(), script.steps[i].heard) << script.what << ", frame " << i + 1;
    }
    // One more frame without input catches a release that comes late or twice.
    EXPECT_EQ(Frame(), "") << script.what << ": nothing more";
  }
}

TEST_F(PointerRouterTest, ADraggableSliderFollowsItsPointerAndHearsTheLift) {
  // 400 wide, x 760..1160, over the Go button's row.
  auto* slider = Place("Steering", canvas, {960, 200}, {400, 100})->AddComponent<Slider>();
  // With the range at -1..1 the value is -1 + 2 * (x - 760) / 400, so x 860 gives -0.5 and x 1110
  // gives 0.75.
  slider->SetMinValue(-1);
  // Without this the slider is only a display that pointers pass through, as the progress bar test
  // below shows.
  slider->draggable = true;
  int releases = 0;
  slider->onRelease.AddListener([&] {
    ++releases;
    // A lift must be heard after the last drag update, or the dragged value would overwrite this
    // 0.
    slider->SetValue(0);  // the steering slider's spring
  });

  MouseDown({860, 200});
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), -0.5f) << "a quarter of the way along";
  // The slider's rect spans y 150..250, so y 900 is well off it; only x still counts during the
  // drag.
  MouseMove({1110, 900});  // a drag keeps hold off the slider's rect
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  MouseMove({3000, 200});
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 1) << "beyond the end is the end";
  EXPECT_EQ(releases, 0);
  MouseUp();
  Frame();
  EXPECT_EQ(releases, 1);
  EXPECT_FLOAT_EQ(slider->value(), 0);

  // A finger, while the mouse holds a button elsewhere (the touch first: a
  // touch also moves the mouse's position).
  TouchDown(4, {1160 - 50, 200});
  // The slider has no watched listeners, so this frame's text names Go alone while both pointers
  // hold something.
  MouseDown(kGoButton);
  EXPECT_EQ(Frame(), "Go+");
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  TouchMove(4, {760, 900});  // the thumb slides to the left end, off the rect
  EXPECT_EQ(Frame(), "");
  EXPECT_FLOAT_EQ(slider->value(), -1);
  // The drag must leave the touch readable by other code in its usual phase.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  TouchUp(4);
  // Go stays silent because the mouse still holds it; the slider's release shows in the counter
  // instead.
  EXPECT_EQ(Frame(), "");
  EXPECT_EQ(releases, 2);
  EXPECT_FLOAT_EQ(slider->value(), 0);
  MouseUp();
  EXPECT_EQ(Frame(), "Go-");
}

TEST_F(PointerRouterTest, AProgressBarIsNoControlAndDoesNotShieldTheButtonUnderIt) {
  // The bar is added after Go and lies across its middle, so it would take the press if it counted
  // as a control.
  auto* bar = Place("Progress", canvas, kGoButton, {400, 100})->AddComponent<Slider>();
  bar->SetValueWithoutNotify(0.3f);
  // The bar spans x 1500..1900, so following this press at x 1720 would set it to 220 / 400 =
  // 0.55. Staying at 0.3 shows that it ignored the pointer.
  MouseDown(kGoButton + Vector2(20, 0));
  EXPECT_EQ(Frame(), "Go+");
  EXPECT_FLOAT_EQ(bar->value(), 0.3f);
  MouseUp();
  EXPECT_EQ(Frame(), "Go-");
}

}  // namespace
}  // namespace engine
