#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiObjects.h"

namespace engine {
namespace {

class UiDrawListTest : public uitest::UiFixture {
 protected:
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
  static float Area(const UiDrawList& list) {
    float area = 0;
    const auto& v = list.vertices();
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
      const Vector2 ab = v[i + 1].position - v[i].position, ac = v[i + 2].position - v[i].position;
      area += std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
    }
    return area;
  }
  static Color FirstColor(const UiDrawList& list) { return list.vertices().front().color; }

  UiDrawList list{nullptr};
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
};

TEST_F(UiDrawListTest, CanvasesDrawInSortingOrderThenHierarchyOrder) {
  GameObject* top = AddCanvas(5);
  GameObject* bottom = AddCanvas(0);
  AddImage(top, red);
  AddImage(bottom, blue);
  AddImage(bottom, Color{0, 1, 0, 1});
  list.Build();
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
    image->SetFillAmount(0.25f);
    list.Build();
    // A radial fan's share of a rectangle is not its angle's share; the
    // quarter turns of a centred full circle are, and the bars are exact.
    const float area = Area(list);
    if (method == Image::FillMethod::Radial90)
      EXPECT_GT(area, 0);
    else
      EXPECT_NEAR(area, 0.25f * 200 * 100, 1) << static_cast<int>(method);
    engine.DestroyImmediately(canvas);
  }
}

TEST_F(UiDrawListTest, ASliderFillCoversTheValueShareOfItsTrack) {
  GameObject* canvas = AddCanvas(0);
  Image* track = AddImage(canvas, blue, "Track");
  GameObject* fill = CreateUiObject("Fill", track->gameObject());
  auto* layout = fill->GetComponent<RectTransform>();
  layout->anchorMin = {0, 0};
  layout->anchorMax = {1, 1};
  layout->sizeDelta = {0, 0};
  fill->AddComponent<Image>()->color = red;
  auto* slider = track->gameObject()->AddComponent<Slider>();
  slider->SetMaxValue(100);
  slider->SetValue(30);
  list.Build();
  EXPECT_FLOAT_EQ(Area(list), 200 * 100 + 0.3f * 200 * 100);
  float right = -1e9f;
  for (size_t i = 6; i < list.vertices().size(); ++i) right = std::max(right, list.vertices()[i].position.x);
  EXPECT_FLOAT_EQ(right, 860 + 60) << "the fill ends 30% along the track from its left edge (860)";
}

TEST_F(UiDrawListTest, ThePressedButtonDrawsDarker) {
  GameObject* canvas = AddCanvas(0);
  Image* image = AddImage(canvas, red);
  auto* button = image->gameObject()->AddComponent<Button>();
  list.Build(button);
  EXPECT_LT(FirstColor(list).r, 1);
  list.Build(nullptr);
  EXPECT_EQ(FirstColor(list), red);
}

TEST_F(UiDrawListTest, TextIsLaidOutInsideItsRectWithTheGlyphAtlas) {
  const auto glyphs = GlyphAtlas::Load(GlyphAtlas::DefaultFont(), 32);
  ASSERT_NE(glyphs, nullptr);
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
  EXPECT_EQ(withText.vertices().size(), 7u * 6) << "seven glyphs, the space draws nothing";
  Vector2 low(1e9f), high(-1e9f);
  for (const auto& v : withText.vertices()) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  EXPECT_NEAR((low.x + high.x) / 2, 960, 4) << "centred";
  EXPECT_NEAR((low.y + high.y) / 2, 540, 12);
  EXPECT_LT(high.y - low.y, 60);

  text->text = "Play now, then deliver every pizza before it gets cold";  // wraps to several lines
  withText.Build();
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
