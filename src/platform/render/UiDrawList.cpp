#include "platform/render/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/TextWrap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

struct DrawItem {
  int sortingOrder;
  GameObject* object;
};

void Collect(GameObject* object, const Canvas* canvas, std::vector<DrawItem>& items) {
  if (object->IsDestroyed() || !object->activeInHierarchy()) return;
  if (const auto* own = object->GetComponent<Canvas>()) {
    if (!own->enabled()) return;
    canvas = own;
  }
  if (canvas) items.push_back({canvas->sortingOrder, object});
  for (GameObject* child : object->children()) Collect(child, canvas, items);
}

template <typename T>
const T* Enabled(const GameObject* object) {
  const T* component = object->GetComponent<T>();
  return component && component->enabled() ? component : nullptr;
}

Color Tinted(Color color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }

// A slider's "Fill" child covers the value's share of the track, as the
// phone's slider drives its fill rect.
Rect SliderFillRect(const GameObject* object, Rect rect) {
  const GameObject* parent = object->parent();
  const Slider* slider = parent ? Enabled<Slider>(parent) : nullptr;
  if (slider && object->name() == "Fill") rect.width *= slider->normalizedValue();
  return rect;
}

// Where a ray from origin inside the rect leaves it.
Vector2 RayToEdge(Vector2 origin, Vector2 direction, const Rect& rect) {
  float t = 1e9f;
  if (std::abs(direction.x) > 1e-6f)
    t = std::min(t, ((direction.x > 0 ? rect.xMax() : rect.xMin()) - origin.x) / direction.x);
  if (std::abs(direction.y) > 1e-6f)
    t = std::min(t, ((direction.y > 0 ? rect.yMax() : rect.yMin()) - origin.y) / direction.y);
  return origin + direction * std::max(t, 0.0f);
}

}  // namespace

void UiDrawList::Build(const Button* pressed) {
  vertices_.clear();
  batches_.clear();
  std::vector<DrawItem> items;
  for (const auto& object : Engine::Current().objects())
    if (!object->parent()) Collect(object.get(), nullptr, items);
  std::stable_sort(items.begin(), items.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.sortingOrder < b.sortingOrder; });
  for (const DrawItem& item : items) Emit(item.object, pressed);
}

void UiDrawList::Emit(GameObject* object, const Button* pressed) {
  const Rect rect = SliderFillRect(object, CanvasRectOf(object));
  const Button* button = object->GetComponent<Button>();
  const float tint = button && button == pressed ? 0.75f : 1.0f;
  if (const Image* image = Enabled<Image>(object)) AddImage(*image, rect, Tinted(image->color, tint));
  if (const RawImage* raw = Enabled<RawImage>(object); raw && raw->texture)
    AddQuad(rect, {0, 0}, {1, 1}, Tinted(raw->color, tint), UiTexture::Raw, raw->texture.get());
  if (const Text* text = Enabled<Text>(object)) AddText(*text, rect);
}

void UiDrawList::AddImage(const Image& image, Rect rect, Color color) {
  if (color.a <= 0) return;
  const float fill = image.type == Image::Type::Filled ? image.fillAmount() : 1.0f;
  if (fill <= 0) return;
  if (fill >= 1) return AddQuad(rect, {0, 0}, {1, 1}, color, UiTexture::White, nullptr);
  switch (image.fillMethod) {
    case Image::FillMethod::Horizontal:
      rect.width *= fill;
      return AddQuad(rect, {0, 0}, {fill, 1}, color, UiTexture::White, nullptr);
    case Image::FillMethod::Vertical:
      rect.height *= fill;
      return AddQuad(rect, {0, 0}, {1, fill}, color, UiTexture::White, nullptr);
    case Image::FillMethod::Radial90: return AddFan(rect.min(), rect, 90, -90 * fill, color);
    case Image::FillMethod::Radial180: return AddFan({rect.center().x, rect.yMin()}, rect, 180, -180 * fill, color);
    case Image::FillMethod::Radial360: return AddFan(rect.center(), rect, 90, -360 * fill, color);
  }
}

void UiDrawList::AddText(const Text& text, Rect rect) {
  if (!glyphs_ || text.text.empty() || text.color.a <= 0 || text.fontSize <= 0) return;
  const float scale = static_cast<float>(text.fontSize) / glyphs_->pixelHeight();
  const auto lines =
      WrapLines(text.text, rect.width / scale, [this](std::string_view line) { return glyphs_->LineWidth(line); });
  const float lineHeight = (glyphs_->ascent() - glyphs_->descent()) * scale;
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
  const float top = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + blockHeight / 2 : rect.yMin() + blockHeight;
  float baseline = top - glyphs_->ascent() * scale;
  for (std::string_view line : lines) {
    const float width = glyphs_->LineWidth(line) * scale;
    const float left = column == 0 ? rect.xMin() : column == 1 ? rect.center().x - width / 2 : rect.xMax() - width;
    for (const GlyphQuad& q : glyphs_->LayoutLine(line)) {
      const Rect quad{left + q.min.x * scale, baseline + q.min.y * scale, (q.max.x - q.min.x) * scale,
                      (q.max.y - q.min.y) * scale};
      // The atlas's v runs down from its top row while the quad's y runs up.
      AddQuad(quad, {q.uvMin.x, q.uvMax.y}, {q.uvMax.x, q.uvMin.y}, text.color, UiTexture::Glyphs, nullptr);
    }
    baseline -= lineHeight;
  }
}

void UiDrawList::AddQuad(Rect rect, Vector2 uvMin, Vector2 uvMax, Color color, UiTexture kind,
                         const Texture2D* texture) {
  const UiVertex a{rect.min(), uvMin, color};
  const UiVertex b{{rect.xMax(), rect.yMin()}, {uvMax.x, uvMin.y}, color};
  const UiVertex c{{rect.xMax(), rect.yMax()}, uvMax, color};
  const UiVertex d{{rect.xMin(), rect.yMax()}, {uvMin.x, uvMax.y}, color};
  AddTriangle(a, b, c, kind, texture);
  AddTriangle(a, c, d, kind, texture);
}

// A pie slice of the rect around origin, from startDegrees (0 = right,
// 90 = up) sweeping by sweepDegrees (negative: clockwise). The rect's corners
// inside the sweep are points of the fan, so its edges stay straight.
void UiDrawList::AddFan(Vector2 origin, Rect rect, float startDegrees, float sweepDegrees, Color color) {
  constexpr float kRadians = std::numbers::pi_v<float> / 180;
  std::vector<float> shares;  // of the sweep, 0..1
  const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweepDegrees) / 6)));
  for (int step = 0; step <= steps; ++step) shares.push_back(static_cast<float>(step) / static_cast<float>(steps));
  for (Vector2 corner : {rect.min(), Vector2(rect.xMax(), rect.yMin()), Vector2(rect.xMax(), rect.yMax()),
                         Vector2(rect.xMin(), rect.yMax())}) {
    const Vector2 d = corner - origin;
    if (glm::length(d) < 1e-3f) continue;
    // The corner's angle measured from the start in the sweep's direction.
    float turned = std::atan2(d.y, d.x) / kRadians - startDegrees;
    if (sweepDegrees < 0) turned = -turned;
    turned = std::fmod(std::fmod(turned, 360.0f) + 360.0f, 360.0f);
    const float share = turned / std::abs(sweepDegrees);
    if (share > 0 && share < 1) shares.push_back(share);
  }
  std::sort(shares.begin(), shares.end());
  auto edgeAt = [&](float share) {
    const float radians = (startDegrees + sweepDegrees * share) * kRadians;
    return RayToEdge(origin, {std::cos(radians), std::sin(radians)}, rect);
  };
  const UiVertex centre{origin, {0.5f, 0.5f}, color};
  for (size_t i = 0; i + 1 < shares.size(); ++i)
    AddTriangle(centre, {edgeAt(shares[i]), {0.5f, 0.5f}, color}, {edgeAt(shares[i + 1]), {0.5f, 0.5f}, color},
                UiTexture::White, nullptr);
}

void UiDrawList::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c, UiTexture kind,
                             const Texture2D* texture) {
  if (batches_.empty() || batches_.back().kind != kind || batches_.back().texture != texture)
    batches_.push_back({kind, texture, static_cast<uint32_t>(vertices_.size()), 0});
  vertices_.insert(vertices_.end(), {a, b, c});
  batches_.back().count += 3;
}

}  // namespace engine
