/*
 * Checks which button a canvas point hits when several overlap. The fixture builds one canvas with
 * two overlapping buttons, and the tests add more buttons or canvases or change their state, then
 * ask HitTestButton again. Hierarchy order decides within a canvas and sorting order between
 * canvases, while buttons that can't fire let the point through to what lies under them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiObjects.h"

namespace engine {
namespace {

constexpr Vector2 kCentre{960, 540};
constexpr Vector2 kCorner{20, 20};

class HitTestTest : public uitest::UiFixture {
 protected:
  // A full-canvas Back button with a 200x200 Front button drawn over its centre.
  HitTestTest() {
    canvas = CreateUiObject("Canvas");
    canvas->AddComponent<Canvas>();
    back = AddButton("Back", canvas, {0, 0}, {1, 1}, {0, 0});
    // Front must be added after Back, because the later sibling is the one on top.
    front = AddButton("Front", canvas, {.5f, .5f}, {.5f, .5f}, {200, 200});
  }

  // The size is added to the span between the anchors: {0,0}..{1,1} with size {0,0} covers the
  // parent, while two equal anchors make the size the button's own.
  static Button* AddButton(const char* name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 size) {
    GameObject* object = CreateUiObject(name, parent);
    auto* layout = object->GetComponent<RectTransform>();
    layout->anchorMin = anchorMin;
    layout->anchorMax = anchorMax;
    layout->sizeDelta = size;
    return object->AddComponent<Button>();
  }

  GameObject* canvas;
  Button* back;
  Button* front;
};

TEST_F(HitTestTest, TheLaterButtonIsOnTop) {
  EXPECT_EQ(HitTestButton(kCentre), front);
  // Front spans 860..1060 by 440..640, so the corner point meets Back alone.
  EXPECT_EQ(HitTestButton(kCorner), back);
  EXPECT_EQ(HitTestButton({-5, 540}), nullptr);    // on a letterbox bar
  EXPECT_EQ(HitTestButton({1920, 540}), nullptr);  // the right edge is outside
}

TEST_F(HitTestTest, ButtonsThatWouldNotFireAreSkipped) {
  const struct {
    const char* what;
    std::function<void(Button*)> spoil;
  } cases[] = {
      {"not interactable", [](Button* b) { b->interactable = false; }},
      {"inactive", [](Button* b) { b->gameObject()->SetActive(false); }},
      {"disabled", [](Button* b) { b->SetEnabled(false); }},
      {"destroyed", [](Button* b) { Destroy(b->gameObject()); }},
  };
  for (const auto& c : cases) {
    Button* top = AddButton(c.what, canvas, {.5f, .5f}, {.5f, .5f}, {400, 400});
    ASSERT_EQ(HitTestButton(kCentre), top) << c.what;
    c.spoil(top);
    // Spoiled buttons from earlier cases stay over the centre, so Front is found only if they are
    // all still skipped. No frame runs after Destroy, so a destroyed button has to drop out at
    // once.
    EXPECT_EQ(HitTestButton(kCentre), front) << c.what;
  }
}

TEST_F(HitTestTest, HigherSortingOrderWinsOverHierarchyOrder) {
  GameObject* overlay = CreateUiObject("Overlay");
  overlay->AddComponent<Canvas>()->sortingOrder = -1;
  Button* under = AddButton("Under", overlay, {.5f, .5f}, {.5f, .5f}, {50, 50});
  EXPECT_EQ(HitTestButton(kCentre), front);

  canvas->GetComponent<Canvas>()->sortingOrder = -2;
  EXPECT_EQ(HitTestButton(kCentre), under);
  // Under covers just 935..985 across, so at the corner the point still falls through to the lower
  // canvas.
  EXPECT_EQ(HitTestButton(kCorner), back);
}

TEST_F(HitTestTest, ButtonsNeedAnEnabledCanvasAbove) {
  GameObject* loose = CreateUiObject("Loose");
  GameObject* nested = CreateUiObject("Nested", loose);
  nested->AddComponent<Canvas>()->sortingOrder = 3;
  Button* inNested = AddButton("InNested", nested, {0, 0}, {1, 1}, {0, 0});
  // The button is made under Loose and then moved to the root, which leaves it with no canvas
  // above.
  AddButton("NoCanvas", loose, {0, 0}, {1, 1}, {0, 0})->gameObject()->SetParent(nullptr);
  EXPECT_EQ(HitTestButton(kCorner), inNested);  // a canvas below a plain root counts

  nested->GetComponent<Canvas>()->SetEnabled(false);
  canvas->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(HitTestButton(kCorner), nullptr);  // and the root NoCanvas button never does
}

}  // namespace
}  // namespace engine
