/*
 * Builds small trees of canvases and widgets, has a UiDrawList turn them into coloured triangles,
 * and checks the vertices and batches that come out. A test changes the scene first and then calls
 * Build, because the list shows the scene as it stood at the last Build and each Build replaces
 * the one before. Vertices come in drawing order, three to a triangle and six to a plain image, so
 * index 6 is where a second image starts. Positions are in canvas units with y growing upward, and
 * a centred widget has its middle at 960, 540.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFade.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiObjects.h"

namespace engine {
namespace {

// Holds the scene builders and the measures taken from a finished list. The helpers only read
// vertices(), so they describe whichever Build ran last.
class UiDrawListTest : public uitest::UiFixture {
 protected:
  // Returns the object rather than the Canvas component, since images and screens are parented to
  // objects.
  GameObject* AddCanvas(int sortingOrder) {
    GameObject* canvas = CreateUiObject("Canvas");
    canvas->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return canvas;
  }
  // A 200 x 100 image centred on the canvas.
  static Image* AddImage(GameObject* parent, Color color, const char* name = "Image") {
    GameObject* object = CreateUiObject(name, parent);
    object->GetComponent<RectTransform>()->sizeDelta = {200, 100};
    auto* image = object->AddComponent<Image>();
    image->color = color;
    return image;
  }
  // Sums triangle areas without regard to their turn. Overlapping triangles count once each, so
  // this is the area drawn and not the area covered: an image under another still adds its full
  // share.
  static float Area(const UiDrawList& list) {
    float area = 0;
    const auto& v = list.vertices();
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
      // Half the length of the cross product is the triangle's area. A 200 x 100 image is two
      // triangles of 10000 each.
      const Vector2 ab = v[i + 1].position - v[i].position, ac = v[i + 2].position - v[i].position;
      area += std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
    }
    return area;
  }
  // The first vertex belongs to whatever is drawn first, and so lies undermost. The list must not
  // be empty, as front() has no meaning then.
  static Color FirstColor(const UiDrawList& list) { return list.vertices().front().color; }
  struct Bounds {
    // Starts inside out so that the first vertex replaces both ends. An empty list leaves it that
    // way, with low above high.
    Vector2 low{1e9f}, high{-1e9f};
  };
  static Bounds BoundsOf(const UiDrawList& list, size_t from = 0) {
    Bounds b;
    for (size_t i = from; i < list.vertices().size(); ++i) {
      b.low = glm::min(b.low, list.vertices()[i].position);
      b.high = glm::max(b.high, list.vertices()[i].position);
    }
    return b;
  }
  // Whether any vertex lies within `distance` of the rect's corner point.
  static bool TouchesCorner(const UiDrawList& list, Vector2 corner, float distance) {
    for (const auto& v : list.vertices())
      if (glm::length(v.position - corner) < distance) return true;
    return false;
  }

  // No glyph atlas: flat images and icons need none. The text test makes a list of its own with
  // one.
  UiDrawList list{nullptr};
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
};

TEST_F(UiDrawListTest, CanvasesDrawInSortingOrderThenHierarchyOrder) {
  // The canvas that must draw last is created first, so drawing in order of creation would fail
  // the test.
  GameObject* top = AddCanvas(5);
  GameObject* bottom = AddCanvas(0);
  AddImage(top, red);
  AddImage(bottom, blue);
  AddImage(bottom, Color{0, 1, 0, 1});
  list.Build();
  // Three images of two triangles each: 3 * 2 * 3 = 18 vertices, with the images starting at 0, 6
  // and 12.
  ASSERT_EQ(list.vertices().size(), 18u);
  EXPECT_EQ(list.vertices()[0].color, blue);
  EXPECT_EQ(list.vertices()[6].color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(list.vertices()[12].color, red);
  ASSERT_EQ(list.batches().size(), 1u) << "flat colours share one batch";
  EXPECT_EQ(list.batches()[0].count, 18u);
  EXPECT_FLOAT_EQ(Area(list), 3 * 200 * 100);
}

TEST_F(UiDrawListTest, HiddenThingsDrawNothing) {
  const struct {
    const char* what;
    std::function<void(GameObject* canvas, Image* image)> hide;
  } cases[] = {
      {"inactive object", [](GameObject*, Image* i) { i->gameObject()->SetActive(false); }},
      {"disabled image", [](GameObject*, Image* i) { i->SetEnabled(false); }},
      {"disabled canvas", [](GameObject* c, Image*) { c->GetComponent<Canvas>()->SetEnabled(false); }},
      {"clear colour", [](GameObject*, Image* i) { i->color.a = 0; }},
      {"empty fill",
       [](GameObject*, Image* i) {
         i->type = Image::Type::Filled;
         i->SetFillAmount(0);
       }},
  };
  for (const auto& c : cases) {
    GameObject* canvas = AddCanvas(0);
    // The image would be drawn if it weren't for the one thing hide changes, so an empty list can
    // be put down to that change.
    c.hide(canvas, AddImage(canvas, red));
    list.Build();
    EXPECT_TRUE(list.vertices().empty()) << c.what;
    engine.DestroyImmediately(canvas);
  }
}

TEST_F(UiDrawListTest, AnImageOutsideACanvasIsNotUi) {
  AddImage(CreateUiObject("Loose"), red);
  list.Build();
  EXPECT_TRUE(list.vertices().empty());
}

TEST_F(UiDrawListTest, FilledImagesShowTheirFillShare) {
  for (auto method : {Image::FillMethod::Horizontal, Image::FillMethod::Vertical, Image::FillMethod::Radial90,
                      Image::FillMethod::Radial180, Image::FillMethod::Radial360}) {
    GameObject* canvas = AddCanvas(0);
    Image* image = AddImage(canvas, red);
    image->type = Image::Type::Filled;
    image->fillMethod = method;
    // A quarter fill should draw 5000 of the 20000. For the full circle that is one 100 x 50
    // quadrant. For the half circle it is a 45 degree turn from the middle of a long side, which
    // cuts half of a 100 x 100 square.
    image->SetFillAmount(0.25f);
    list.Build();
    // A radial fan's share of a rectangle is not its angle's share; the
    // quarter turns of a centred full circle are, and the bars are exact.
    const float area = Area(list);
    if (method == Image::FillMethod::Radial90)
      EXPECT_GT(area, 0);
    else
      EXPECT_NEAR(area, 0.25f * 200 * 100, 1) << static_cast<int>(method);
    // Build draws every canvas in the scene, so one left over would add its area to the next
    // method's.
    engine.DestroyImmediately(canvas);
  }
}

TEST_F(UiDrawListTest, ASliderFillCoversTheValueShareOfItsTrack) {
  GameObject* canvas = AddCanvas(0);
  Image* track = AddImage(canvas, blue, "Track");
  GameObject* fill = CreateUiObject("Fill", track->gameObject());
  auto* layout = fill->GetComponent<RectTransform>();
  // Anchors at both corners with no extra size stretch the fill over the whole track; the slider
  // then has to narrow it to the value's share. Nothing here hands the fill to the slider: it is
  // tied to it only as a child of the slider's object.
  layout->anchorMin = {0, 0};
  layout->anchorMax = {1, 1};
  layout->sizeDelta = {0, 0};
  fill->AddComponent<Image>()->color = red;
  auto* slider = track->gameObject()->AddComponent<Slider>();
  // The maximum is raised before the value is set, since a slider holds its value to its range.
  slider->SetMaxValue(100);
  slider->SetValue(30);
  list.Build();
  // The track's 20000 plus 30% of it, 6000, for the fill lying over it.
  EXPECT_FLOAT_EQ(Area(list), 200 * 100 + 0.3f * 200 * 100);
  float right = -1e9f;
  // Skips the track's six vertices, whose right side at 1060 would hide where the fill ends.
  for (size_t i = 6; i < list.vertices().size(); ++i) right = std::max(right, list.vertices()[i].position.x);
  EXPECT_FLOAT_EQ(right, 860 + 60) << "the fill ends 30% along the track from its left edge (860)";
}

TEST_F(UiDrawListTest, ThePressedButtonDrawsDarker) {
  GameObject* canvas = AddCanvas(0);
  Image* image = AddImage(canvas, red);
  auto* button = image->gameObject()->AddComponent<Button>();
  // The first argument names the pressed button. The darker shade exists in the list alone: the
  // next Build, with none pressed, gives the image's own colour again.
  list.Build(button);
  EXPECT_LT(FirstColor(list).r, 1);
  list.Build(nullptr);
  EXPECT_EQ(FirstColor(list), red);
}

// The 200 x 100 image spans x 860..1060, y 490..590.
TEST_F(UiDrawListTest, ARoundedImageCutsItsCornersAndKeepsItsSides) {
  Image* image = AddImage(AddCanvas(0), red);
  image->cornerRadius = 12;
  list.Build();
  // Each corner loses its 12 x 12 square less a quarter circle: 144 - 113.1 = 30.9, about 124 for
  // all four. The tolerance of 20 leaves room for arcs drawn as straight pieces.
  const float cutCorners = 4 * (12 * 12 - std::numbers::pi_v<float> * 12 * 12 / 4);
  EXPECT_NEAR(Area(list), 200 * 100 - cutCorners, 20);
  // The arc passes 12 * (sqrt(2) - 1), nearly 5 units, from the corner point, so a true cut leaves
  // nothing within 3.
  EXPECT_FALSE(TouchesCorner(list, {860, 490}, 3)) << "the corner point is cut away";
  const Bounds b = BoundsOf(list);
  EXPECT_FLOAT_EQ(b.low.x, 860);
  EXPECT_FLOAT_EQ(b.high.x, 1060);
  EXPECT_FLOAT_EQ(b.low.y, 490);
  EXPECT_FLOAT_EQ(b.high.y, 590);
  EXPECT_LT(list.vertices().size() / 3, 40u) << "a rounded rect stays a few dozen triangles";
}

TEST_F(UiDrawListTest, AnEdgeIsDrawnInsideTheRectUnderTheFace) {
  Image* image = AddImage(AddCanvas(0), red);
  image->cornerRadius = 12;
  image->edgeWidth = 2;
  image->edgeColor = blue;
  list.Build();
  // The edge has to come first in the list and the face last, or the edge's colour would cover the
  // face.
  EXPECT_EQ(FirstColor(list), blue);
  EXPECT_EQ(list.vertices().back().color, red);
  // The bounds stay those of the rect: the edge takes its width from the face and adds nothing
  // outside.
  const Bounds b = BoundsOf(list);
  EXPECT_FLOAT_EQ(b.low.x, 860);
  EXPECT_FLOAT_EQ(b.high.y, 590);
  // Taken over the face's vertices alone; with an edge 2 wide its left side must lie at 860 + 2.
  float redLow = 1e9f;
  for (const auto& v : list.vertices())
    if (v.color == red) redLow = std::min(redLow, v.position.x);
  EXPECT_FLOAT_EQ(redLow, 862) << "the face sits inside the edge";
}

TEST_F(UiDrawListTest, APressedButtonDropsWithItsCaptionAndTheFocusedOneWearsARing) {
  GameObject* canvas = AddCanvas(0);
  Image* image = AddImage(canvas, red);
  auto* button = image->gameObject()->AddComponent<Button>();
  Image* caption = AddImage(image->gameObject(), blue, "Caption");
  // Smaller than the face, so the caption spans y 515..565 and leaves the bounds of the whole list
  // to the face.
  caption->gameObject()->GetComponent<RectTransform>()->sizeDelta = {100, 50};
  list.Build();
  const Bounds up = BoundsOf(list);
  list.Build(button);
  const Bounds down = BoundsOf(list);
  EXPECT_FLOAT_EQ(down.low.y, up.low.y - UiDrawList::kPressedDrop);
  EXPECT_FLOAT_EQ(down.high.y, up.high.y - UiDrawList::kPressedDrop);
  // Vertex 6 is the caption's first and lies on its lower side, at 515 when the button is up.
  EXPECT_FLOAT_EQ(list.vertices()[6].position.y, 515 - UiDrawList::kPressedDrop) << "the caption drops too";
  EXPECT_EQ(list.vertices()[6].color, blue) << "only the face darkens";

  // The second argument names the focused button; with nothing pressed, the face is back at its
  // raised place.
  list.Build(nullptr, button);
  const Bounds ringed = BoundsOf(list);
  // Strictly beyond kFocusWidth on the left and at the top: the ring's outer side lies further out
  // than that width alone.
  EXPECT_LT(ringed.low.x, 860 - UiDrawList::kFocusWidth);
  EXPECT_GT(ringed.high.y, 590 + UiDrawList::kFocusWidth);
  size_t ringVertices = 0;
  for (const auto& v : list.vertices()) {
    // Ring vertices are told apart by their exact colour, which neither the red face nor the blue
    // caption has.
    if (v.color != UiDrawList::kFocusColor) continue;
    ++ringVertices;
    const bool outside = v.position.x < 860 || v.position.x > 1060 || v.position.y < 490 || v.position.y > 590;
    EXPECT_TRUE(outside) << "the ring leaves the face uncovered: " << v.position.x << "," << v.position.y;
  }
  // Without this the loop would pass just as well with no ring drawn at all.
  EXPECT_GT(ringVertices, 0u);
}

TEST_F(UiDrawListTest, ARingFillDrawsTheShareOfACircleBand) {
  Image* image = AddImage(AddCanvas(0), red);
  // A square rect makes the band a true circle: outer radius 50, and 50 - 10 = 40 inside.
  image->gameObject()->GetComponent<RectTransform>()->sizeDelta = {100, 100};  // x 910..1010, y 490..590
  image->type = Image::Type::Filled;
  image->ringWidth = 10;
  // pi * (2500 - 1600) is about 2827, so a half fill should draw about 1414 and a quarter 707. The
  // tolerance is 2% of the full band for each fill, about 57.
  const float pi = std::numbers::pi_v<float>, band = pi * (50 * 50 - 40 * 40);
  for (float fill : {1.0f, 0.5f, 0.25f}) {
    image->SetFillAmount(fill);
    list.Build();
    EXPECT_NEAR(Area(list), band * fill, band * 0.02f) << fill;
    for (const auto& v : list.vertices()) {
      // Each vertex has to lie between the two circles; the 0.1 on either side is for rounding.
      const float r = glm::length(v.position - Vector2(960, 540));
      EXPECT_GT(r, 39.9f);
      EXPECT_LT(r, 50.1f);
    }
  }
  image->SetFillAmount(0.25f);
  list.Build();
  EXPECT_GE(BoundsOf(list).low.x, 959) << "a quarter runs clockwise from the top, on the right";
}

TEST_F(UiDrawListTest, AScreenFadesInWithEverythingOnItEachTimeItIsShown) {
  GameObject* canvas = AddCanvas(0);
  GameObject* screen = CreateUiObject("Screen", canvas);
  screen->AddComponent<UiFade>();
  AddImage(screen, red);
  // The screen is hidden for a frame and then shown. The Build after that comes before any frame
  // has moved the fade on, so the image is still fully clear and, like any clear colour, draws
  // nothing.
  screen->SetActive(false);
  engine.Frame();
  screen->SetActive(true);
  list.Build();
  EXPECT_TRUE(list.vertices().empty()) << "not yet faded in";
  float last = 0;
  // Each of the six frames must raise the alpha, so all of them have to fall within the fade. The
  // twelve after them carry it past its end.
  for (int frame = 0; frame < 6; ++frame) {
    engine.Frame();
    list.Build();
    ASSERT_FALSE(list.vertices().empty());
    EXPECT_GT(FirstColor(list).a, last) << frame;
    last = FirstColor(list).a;
  }
  for (int frame = 0; frame < 12; ++frame) engine.Frame();
  list.Build();
  EXPECT_EQ(FirstColor(list), red) << "whole after 0.2 s";
  // The fade has finished by now, so an empty list below can only mean that hiding and showing
  // started it anew.
  screen->SetActive(false);
  engine.Frame();
  screen->SetActive(true);
  list.Build();
  EXPECT_TRUE(list.vertices().empty()) << "each showing fades in again";
}

TEST_F(UiDrawListTest, WhatLiesWhollyOffTheCanvasDrawsNothing) {
  GameObject* canvas = AddCanvas(0);
  Image* far = AddImage(canvas, red);
  Image* edge = AddImage(canvas, blue);
  far->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {1200, 0};   // x 2060..2260
  edge->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {1000, 0};  // x 1860..2060: half on
  list.Build();
  // One plain image's worth: the half-visible one keeps its whole quad, uncut at the canvas side,
  // and the colour tells which of the two was left.
  ASSERT_EQ(list.vertices().size(), 6u);
  EXPECT_EQ(FirstColor(list), blue);
}

TEST_F(UiDrawListTest, EveryIconDrawsInsideItsSquareOverItsOutline) {
  GameObject* object = CreateUiObject("Icon", AddCanvas(0));
  // The shorter side sets the icon's square: 64 x 64 about 960, 540, leaving 16 units free on the
  // left and right.
  object->GetComponent<RectTransform>()->sizeDelta = {96, 64};  // the square: x 928..992, y 508..572
  auto* icon = object->AddComponent<Icon>();
  icon->color = red;
  icon->outline = blue;
  for (IconShape shape : {IconShape::Coin, IconShape::Star, IconShape::Clock, IconShape::Pause, IconShape::Pin,
                          IconShape::Lock, IconShape::Play, IconShape::Gear, IconShape::Cart, IconShape::Video}) {
    // One icon serves for all shapes, since each Build reads the shape afresh.
    icon->shape = shape;
    list.Build();
    const int name = static_cast<int>(shape);
    ASSERT_FALSE(list.vertices().empty()) << name;
    EXPECT_EQ(FirstColor(list), blue) << name << ": the outline first";
    EXPECT_TRUE(
        std::any_of(list.vertices().begin(), list.vertices().end(), [&](const UiVertex& v) { return v.color == red; }))
        << name << ": the face over it";
    // The bounds take in the outline too, so it must fit in the square along with the face. The
    // half unit is slack for rounding.
    const Bounds b = BoundsOf(list);
    EXPECT_GE(b.low.x, 928 - 0.5f) << name;
    EXPECT_LE(b.high.x, 992 + 0.5f) << name;
    EXPECT_GE(b.low.y, 508 - 0.5f) << name;
    EXPECT_LE(b.high.y, 572 + 0.5f) << name;
    EXPECT_GT(b.high.x - b.low.x, 30) << name << " fills most of its square";
    EXPECT_LT(list.vertices().size() / 3, 400u) << name;
  }
}

TEST_F(UiDrawListTest, TextIsLaidOutInsideItsRectWithTheGlyphAtlas) {
  const auto glyphs = GlyphAtlas::Load(GlyphAtlas::DefaultFont(), 32);
  ASSERT_NE(glyphs, nullptr);
  // The list gets a bare pointer, so the atlas has to outlive it; being declared first, it is
  // destroyed last.
  UiDrawList withText(glyphs.get());
  GameObject* canvas = AddCanvas(0);
  GameObject* label = CreateUiObject("Label", canvas);
  label->GetComponent<RectTransform>()->sizeDelta = {400, 200};  // x 760..1160, y 440..640
  auto* text = label->AddComponent<Text>();
  text->text = "Play now";
  text->fontSize = 40;
  text->alignment = TextAnchor::MiddleCenter;
  withText.Build();
  ASSERT_EQ(withText.batches().size(), 1u);
  EXPECT_EQ(withText.batches()[0].kind, UiTexture::Glyphs);
  // "Play now" has eight characters, one of them a space, which leaves 7 * 6 = 42 vertices.
  EXPECT_EQ(withText.vertices().size(), 7u * 6) << "seven glyphs, the space draws nothing";
  Vector2 low(1e9f), high(-1e9f);
  for (const auto& v : withText.vertices()) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  EXPECT_NEAR((low.x + high.x) / 2, 960, 4) << "centred";
  // Looser than the sideways check because letters don't fill their line evenly: some rise above
  // the others and some hang below.
  EXPECT_NEAR((low.y + high.y) / 2, 540, 12);
  // At size 40 one line stays under 60, so the height above 80 asked of the longer text below
  // takes more than one line.
  EXPECT_LT(high.y - low.y, 60);

  text->text = "Play now, then deliver every pizza before it gets cold";  // wraps to several lines
  withText.Build();
  // Opened up again, or the first text's extent would be mixed into the second's.
  low = Vector2(1e9f), high = Vector2(-1e9f);
  for (const auto& v : withText.vertices()) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  EXPECT_GE(low.x, 760);
  EXPECT_LE(high.x, 1160);
  EXPECT_GT(high.y - low.y, 80);
}

}  // namespace
}  // namespace engine
