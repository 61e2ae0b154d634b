/*
 * Checks how a RectTransform turns anchors, pivot, position and size into a rectangle. The table
 * tests RectIn against a given parent rectangle with no game objects involved. The chain tests
 * then build a hierarchy and check that CanvasRect and CanvasRectOf carry the result down from the
 * canvas through each parent.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiObjects.h"

namespace engine {
namespace {

// Failures are reported at these lines whichever case caused them, so the label is what identifies
// the case.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
  EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
  EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
  EXPECT_FLOAT_EQ(actual.width, expected.width) << what;
  EXPECT_FLOAT_EQ(actual.height, expected.height) << what;
}

TEST(RectTransformTest, LaysOutByAnchorsPivotAndOffsets) {
  const Rect canvas = Canvas::FullRect();
  const struct {
    const char* what;
    Rect parent;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;
  } cases[] = {
      {"centred default", canvas, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {910, 490, 100, 100}},
      {"bottom-left corner", canvas, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 50}, {10, 20, 200, 50}},
      {"top-right corner", canvas, {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 50}, {1710, 1010, 200, 50}},
      {"stretched with insets", canvas, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -40}, {20, 20, 1880, 1040}},
      {"top bar", canvas, {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 100}, {0, 980, 1920, 100}},
      {"bottom strip, left pivot", canvas, {0, 0}, {1, 0}, {0, 0}, {10, 5}, {-100, 80}, {10, 5, 1820, 80}},
      {"top-left pivot", canvas, {.5f, .5f}, {.5f, .5f}, {0, 1}, {100, -50}, {300, 200}, {1060, 290, 300, 200}},
      {"offset parent, partial stretch",
       {100, 200, 400, 300},
       {.25f, .5f},
       {.75f, .5f},
       {.5f, .5f},
       {10, 0},
       {0, 60},
       {210, 320, 200, 60}},
  };
  for (const auto& c : cases) {
    RectTransform layout;
    layout.anchorMin = c.anchorMin;
    layout.anchorMax = c.anchorMax;
    layout.pivot = c.pivot;
    layout.anchoredPosition = c.anchoredPosition;
    layout.sizeDelta = c.sizeDelta;
    // Size is the anchor span plus sizeDelta, and the pivot picks both the point between the
    // anchors and the point of the rectangle placed there. In the last case the width is 400 * 0.5
    // + 0 = 200, the anchor point is x 300, and 300 + 10 - 200 * 0.5 gives 210.
    ExpectRect(layout.RectIn(c.parent), c.expected, c.what);
  }
}

using RectChainTest = uitest::UiFixture;

TEST_F(RectChainTest, CanvasRectComposesThroughTheParents) {
  GameObject* canvas = CreateUiObject("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->GetComponent<RectTransform>()->sizeDelta = {5, 5};  // a canvas always covers the canvas
  GameObject* panel = CreateUiObject("Panel", canvas);
  auto* panelLayout = panel->GetComponent<RectTransform>();
  panelLayout->anchorMin = {0, 0};
  panelLayout->anchorMax = {1, 1};
  // Spread over two sides, -200 leaves an inset of 100 on each, hence 1720x880.
  panelLayout->sizeDelta = {-200, -200};
  // An object without a layout must hand its parent's rectangle on, or the button below would lose
  // the panel's inset.
  GameObject* group = GameObject::Create("Group", panel);  // no layout of its own
  GameObject* button = CreateUiObject("Button", group);
  auto* buttonLayout = button->GetComponent<RectTransform>();
  // The button hangs from the panel's bottom-right corner at (1820, 100). Moving by {-10, 10} puts
  // its right edge at 1810, and its width of 200 puts the left edge at 1610.
  buttonLayout->anchorMin = buttonLayout->anchorMax = buttonLayout->pivot = {1, 0};
  buttonLayout->anchoredPosition = {-10, 10};
  buttonLayout->sizeDelta = {200, 100};

  ExpectRect(CanvasRectOf(canvas), Canvas::FullRect(), "canvas");
  ExpectRect(panelLayout->CanvasRect(), {100, 100, 1720, 880}, "panel");
  ExpectRect(CanvasRectOf(group), {100, 100, 1720, 880}, "plain object");
  ExpectRect(buttonLayout->CanvasRect(), {1610, 110, 200, 100}, "button");
}

TEST_F(RectChainTest, UiObjectWithoutCanvasLaysOutInTheFullCanvas) {
  GameObject* root = CreateUiObject("Loose");
  // The default layout is 100x100 and centred, so x is 960 + 100 - 50 = 1010.
  root->GetComponent<RectTransform>()->anchoredPosition = {100, 0};
  ExpectRect(CanvasRectOf(root), {1010, 490, 100, 100}, "loose root");
}

}  // namespace
}  // namespace engine
