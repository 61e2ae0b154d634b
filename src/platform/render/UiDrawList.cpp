/*
 * Flattens the current engine's object tree into triangles, afresh on each Build. Collect walks
 * down from the roots and lists the active objects that sit under a canvas, a stable sort puts the
 * canvases in order, and Emit turns the objects one by one into shapes through painter_, which is
 * constructed over vertices_ and batches_. Later triangles cover earlier ones, so the order of
 * calls is the layering. Emit sets fade_ before anything reads it through Faded; AddImage and
 * AddFilled receive a fill colour already faded and fade only the edge colour themselves.
 */
#include "platform/render/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/TextWrap.h"
#include "platform/render/UiIcons.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFade.h"

namespace engine {

namespace {

// One object to emit, with the order of its nearest canvas copied in so the sort need not climb
// the tree. The pointer is borrowed and the list dies with Build.
struct DrawItem {
  int sortingOrder;
  GameObject* object;
};

// Adds a parent before its children, so children draw over it. An inactive object or a disabled
// canvas ends the walk there, dropping the whole subtree, even enabled canvases further down. A
// nested canvas replaces the outer one for everything below it; objects with no canvas above are
// skipped but their children are still visited.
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
  // Only a direct child of an enabled slider counts, matched by its name. The left edge stays put:
  // a 400 wide rect at value 0.25 becomes 100 wide.
  const GameObject* parent = object->parent();
  const Slider* slider = parent ? Enabled<Slider>(parent) : nullptr;
  if (slider && object->name() == "Fill") rect.width *= slider->normalizedValue();
  return rect;
}

// Where a ray from origin inside the rect leaves it.
Vector2 RayToEdge(Vector2 origin, Vector2 direction, const Rect& rect) {
  // The nearest side along the ray wins: from (0, 0) in a 100 by 50 rect at 45 degrees, the right
  // side is 141 away and the top 71, so the point is (50, 50).
  float t = 1e9f;
  // The threshold matters when origin lies on a side. The float cosine of 90 degrees is about
  // -4e-8, which would otherwise count as heading left, hit the left side at distance 0 and
  // collapse the point onto origin.
  if (std::abs(direction.x) > 1e-6f)
    t = std::min(t, ((direction.x > 0 ? rect.xMax() : rect.xMin()) - origin.x) / direction.x);
  if (std::abs(direction.y) > 1e-6f)
    t = std::min(t, ((direction.y > 0 ? rect.yMax() : rect.yMin()) - origin.y) / direction.y);
  return origin + direction * std::max(t, 0.0f);
}

// Whether object is the button or lies under it (its caption, its icon).
bool Within(const GameObject* object, const Button* button) {
  if (!button) return false;
  for (const GameObject* at = object; at; at = at->parent())
    if (at == button->gameObject()) return true;
  return false;
}

Rect Grown(Rect rect, float by) { return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by}; }

}  // namespace

void UiDrawList::Build(const Button* pressed, const Button* focused) {
  vertices_.clear();
  batches_.clear();
  std::vector<DrawItem> items;
  // Starting from parentless objects only, as Collect reaches the rest through their parents.
  for (const auto& object : Engine::Current().objects())
    if (!object->parent()) Collect(object.get(), nullptr, items);
  // Must be stable: objects of equal sortingOrder keep the hierarchy order Collect gave them.
  std::stable_sort(items.begin(), items.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.sortingOrder < b.sortingOrder; });
  for (const DrawItem& item : items) Emit(item.object, pressed, focused);
}

void UiDrawList::Emit(GameObject* object, const Button* pressed, const Button* focused) {
  Rect rect = SliderFillRect(object, CanvasRectOf(object));
  // Off the canvas (a scrolled strip's far cards) nothing of it shows.
  const Rect canvas = Grown(Canvas::FullRect(), kFocusWidth + 2);
  // The canvas is grown by 6 units, the reach of the focus ring, so a button just past the edge
  // still shows its ring.
  if (rect.xMin() > canvas.xMax() || rect.xMax() < canvas.xMin() || rect.yMin() > canvas.yMax() ||
      rect.yMax() < canvas.yMin())
    return;
  fade_ = UiFade::AlphaOf(object);
  if (fade_ <= 0) return;
  const Button* button = object->GetComponent<Button>();
  const bool down = Within(object, pressed);
  // y runs up, so subtracting drops. Each object under the button shifts its own copy of the rect,
  // so the drop is applied once per object, however deep it lies.
  if (down) rect.y -= kPressedDrop;
  // Only the button's own image and raw image darken; objects under it drop but keep their
  // colours.
  const float tint = button && button == pressed ? kPressedShade : 1.0f;
  const Image* image = Enabled<Image>(object);
  if (image) AddImage(*image, rect, Faded(Tinted(image->color, tint)));
  // Grown by 6 with a width of 4, the ring leaves a gap of 2 around the button. Its radius grows
  // by the same 6 (16 becomes 22) to keep the curves concentric. A button both pressed and focused
  // gets no ring.
  if (button && button == focused && button != pressed)
    painter_.RoundedRing(Grown(rect, kFocusWidth + 2), (image ? image->cornerRadius : 0) + kFocusWidth + 2, kFocusWidth,
                         Faded(kFocusColor));
  if (const RawImage* raw = Enabled<RawImage>(object); raw && raw->texture)
    painter_.Quad(rect, {0, 0}, {1, 1}, Faded(Tinted(raw->color, tint)), UiTexture::Raw, raw->texture.get());
  if (const Icon* icon = Enabled<Icon>(object))
    PaintIcon(painter_, icon->shape, rect, Faded(icon->color), Faded(icon->outline));
  if (const Text* text = Enabled<Text>(object)) AddText(*text, rect);
}

void UiDrawList::AddImage(const Image& image, Rect rect, Color color) {
  const Color edgeColor = Faded(image.edgeColor);
  if (color.a <= 0 && edgeColor.a <= 0) return;
  const float fill = image.type == Image::Type::Filled ? image.fillAmount() : 1.0f;
  // A ring that is not of type Filled also goes this way, with its share fixed at 1.
  if (image.type == Image::Type::Filled || image.ringWidth > 0) return AddFilled(image, rect, color, fill);
  if (image.topColor.a > 0 && image.cornerRadius < 0.5f) {
    // color.a already holds the image's alpha times the fade, so the top follows both: 0.5 against
    // 0.4 gives 0.2.
    const Color top{image.topColor.r, image.topColor.g, image.topColor.b, image.topColor.a * color.a};  // faded with it
    const UiVertex a{rect.min(), {0, 0}, color}, b{{rect.xMax(), rect.yMin()}, {1, 0}, color};
    const UiVertex c{{rect.xMax(), rect.yMax()}, {1, 1}, top}, d{{rect.xMin(), rect.yMax()}, {0, 1}, top};
    painter_.Triangle(a, b, c);
    return painter_.Triangle(a, c, d);
  }
  const float edge = edgeColor.a > 0 ? image.edgeWidth : 0;
  // The body is inset by the edge and its radius shrinks equally, 12 with an edge of 3 becoming 9,
  // so the two meet without overlapping.
  if (edge > 0) {
    painter_.RoundedRing(rect, image.cornerRadius, edge, edgeColor);
    rect = Grown(rect, -edge);
  }
  if (color.a > 0) painter_.RoundedRect(rect, image.cornerRadius - edge, color);
}

// A ring's edge colour is its track, drawn whole under the filled share.
void UiDrawList::AddFilled(const Image& image, Rect rect, Color color, float fill) {
  const bool radial =
      image.fillMethod != Image::FillMethod::Horizontal && image.fillMethod != Image::FillMethod::Vertical;
  // Arcs start at the top (90 degrees) and run clockwise: a fill of 0.25 sweeps -90 and ends at
  // the right.
  if (image.ringWidth > 0 && radial) {
    const float radius = std::min(rect.width, rect.height) / 2;
    if (image.edgeColor.a > 0) painter_.Arc(rect.center(), radius, image.ringWidth, 90, -360, Faded(image.edgeColor));
    if (fill > 0) painter_.Arc(rect.center(), radius, image.ringWidth, 90, -360 * fill, color);
    return;
  }
  // Also keeps a zero sweep from AddFan, which divides by it.
  if (fill <= 0 || color.a <= 0) return;
  switch (image.fillMethod) {
    case Image::FillMethod::Horizontal:
      rect.width *= fill;
      if (image.cornerRadius > 0) return painter_.RoundedRect(rect, image.cornerRadius, color);
      // The texture coordinates stop at the fill too, so the picture is cropped rather than
      // squeezed.
      return painter_.Quad(rect, {0, 0}, {fill, 1}, color);
    case Image::FillMethod::Vertical:
      rect.height *= fill;
      if (image.cornerRadius > 0) return painter_.RoundedRect(rect, image.cornerRadius, color);
      return painter_.Quad(rect, {0, 0}, {1, fill}, color);
    case Image::FillMethod::Radial90: return AddFan(rect.min(), rect, 90, -90 * fill, color);
    // Pivots on the middle of the bottom side, from left over the top to the right; half full ends
    // pointing straight up.
    case Image::FillMethod::Radial180: return AddFan({rect.center().x, rect.yMin()}, rect, 180, -180 * fill, color);
    case Image::FillMethod::Radial360:
      // The fan's outline has square corners, so a full image takes the rounded shape instead.
      if (fill >= 1) return painter_.RoundedRect(rect, image.cornerRadius, color);
      return AddFan(rect.center(), rect, 90, -360 * fill, color);
  }
}

void UiDrawList::AddText(const Text& text, Rect rect) {
  if (!glyphs_ || text.text.empty() || text.color.a <= 0 || text.fontSize <= 0) return;
  const FontFace face = text.face;
  // The atlas measures in its own pixels; scale turns those into canvas units. Wrapping happens in
  // atlas pixels, hence the division: size 24 from a 48 pixel face gives 0.5, and a 300 wide rect
  // wraps at 600.
  const float scale = static_cast<float>(text.fontSize) / glyphs_->pixelHeight(face);
  const auto lines = WrapLines(text.text, rect.width / scale,
                               [this, face](std::string_view line) { return glyphs_->LineWidth(line, face); });
  const float lineHeight = (glyphs_->ascent(face) - glyphs_->descent(face)) * scale;
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  // Relies on the alignment values running row by row from the top left, three to a row: 5 gives
  // column 2 and row 1, right and middle.
  const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
  const float top = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + blockHeight / 2 : rect.yMin() + blockHeight;
  float baseline = top - glyphs_->ascent(face) * scale;
  for (std::string_view line : lines) {
    const float width = glyphs_->LineWidth(line, face) * scale;
    const float left = column == 0 ? rect.xMin() : column == 1 ? rect.center().x - width / 2 : rect.xMax() - width;
    for (const GlyphQuad& q : glyphs_->LayoutLine(line, face)) {
      const Rect quad{left + q.min.x * scale, baseline + q.min.y * scale, (q.max.x - q.min.x) * scale,
                      (q.max.y - q.min.y) * scale};
      // The atlas's v runs down from its top row while the quad's y runs up.
      painter_.Quad(quad, {q.uvMin.x, q.uvMax.y}, {q.uvMax.x, q.uvMin.y}, Faded(text.color), UiTexture::Glyphs);
    }
    // Empty lines move the baseline down as well, so blank lines in the text keep their height.
    baseline -= lineHeight;
  }
}

// A pie slice of the rect around origin, from startDegrees (0 = right,
// 90 = up) sweeping by sweepDegrees (negative: clockwise). The rect's corners
// inside the sweep are points of the fan, so its edges stay straight.
void UiDrawList::AddFan(Vector2 origin, Rect rect, float startDegrees, float sweepDegrees, Color color) {
  constexpr float kRadians = std::numbers::pi_v<float> / 180;
  std::vector<float> shares;  // of the sweep, 0..1
  // At most 6 degrees a step: a sweep of -45 takes 8 steps.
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
    // For a square pivoting on its bottom left, the top right corner is 45 degrees clockwise from
    // up. In a -90 sweep its share is 0.5 and it joins the fan; in a -30 sweep it is 1.5 and stays
    // out.
    const float share = turned / std::abs(sweepDegrees);
    if (share > 0 && share < 1) shares.push_back(share);
  }
  // Corners were appended after the even steps; neighbours must be in sweep order or the triangles
  // would overlap.
  std::sort(shares.begin(), shares.end());
  auto edgeAt = [&](float share) {
    const float radians = (startDegrees + sweepDegrees * share) * kRadians;
    return RayToEdge(origin, {std::cos(radians), std::sin(radians)}, rect);
  };
  const UiVertex centre{origin, {0.5f, 0.5f}, color};
  for (size_t i = 0; i + 1 < shares.size(); ++i)
    painter_.Triangle(centre, {edgeAt(shares[i]), {0.5f, 0.5f}, color}, {edgeAt(shares[i + 1]), {0.5f, 0.5f}, color});
}

}  // namespace engine
