#include "platform/ui/UiNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

Ref<UiNavigator>& Newest() {
  static Ref<UiNavigator> newest;
  return newest;
}

// Whoever holds the arrows and the confirm key for itself this frame.
std::vector<Ref<Identity>>& Suspenders() {
  static std::vector<Ref<Identity>> suspenders;
  return suspenders;
}

constexpr float kStickPushed = 0.5f;  // further than this counts as a push
constexpr float kSidewaysWeight = 2;

bool Reachable(const Rect& rect) {
  return rect.width > 0 && rect.height > 0 && Canvas::FullRect().Contains(rect.center());
}

Vector2 ArrowPush() {
  if (Input::GetKeyDown(KeyCode::UpArrow)) return {0, 1};
  if (Input::GetKeyDown(KeyCode::DownArrow)) return {0, -1};
  if (Input::GetKeyDown(KeyCode::LeftArrow)) return {-1, 0};
  if (Input::GetKeyDown(KeyCode::RightArrow)) return {1, 0};
  return {0, 0};
}

// The stick's main direction as a unit step, or zero inside the dead zone.
Vector2 StickDirection() {
  const float x = Input::GetGamepadAxis(GamepadAxis::LeftX), y = Input::GetGamepadAxis(GamepadAxis::LeftY);
  if (std::max(std::abs(x), std::abs(y)) < kStickPushed) return {0, 0};
  return std::abs(x) >= std::abs(y) ? Vector2(x > 0 ? 1 : -1, 0) : Vector2(0, y > 0 ? 1 : -1);
}

float Score(Vector2 offset, Vector2 direction) {
  const float ahead = glm::dot(offset, direction);
  const float sideways = std::abs(offset.x * direction.y - offset.y * direction.x);
  return ahead + kSidewaysWeight * sideways;
}

}  // namespace

UiNavigator::UiNavigator() : previous_(Newest()) { Newest() = this; }

// Navigators need not go in the order they came: this one leaves the chain
// wherever it stands in it, so every link stays a live navigator.
UiNavigator::~UiNavigator() {
  if (Newest() == this) {
    Newest() = previous_;
    return;
  }
  for (UiNavigator* newer = Newest().get(); newer; newer = newer->previous_.get())
    if (newer->previous_ == this) {
      newer->previous_ = previous_;
      return;
    }
}

const Button* UiNavigator::FocusedButton() { return Newest() ? Newest()->focused() : nullptr; }

Button* UiNavigator::focused() const {
  Button* button = focus_.get();
  return button && button->NotClickableReason().empty() ? button : nullptr;
}

// Called every frame by a ridden bike: the list changes only when the answer does.
void UiNavigator::SuspendNavigation(Identity* holder, bool suspended) {
  auto& suspenders = Suspenders();
  std::erase_if(suspenders, [](const Ref<Identity>& s) { return !s; });
  const auto held = std::find_if(suspenders.begin(), suspenders.end(),
                                 [holder](const Ref<Identity>& s) { return s.get() == holder; });
  if (suspended == (held != suspenders.end()) || !holder) return;
  if (suspended)
    suspenders.emplace_back(holder);
  else
    suspenders.erase(held);
}

bool UiNavigator::NavigationSuspended() {
  for (const auto& suspender : Suspenders())
    if (suspender) return true;
  return false;
}

// A held stick moves the focus once, when it leaves the centre or turns.
Vector2 UiNavigator::StickPush() {
  const Vector2 direction = StickDirection();
  const bool fresh = direction != stickLast_;
  stickLast_ = direction;
  return fresh ? direction : Vector2(0, 0);
}

void UiNavigator::Update() {
  Vector2 push = ArrowPush();
  const Vector2 stick = StickPush();
  if (push == Vector2(0, 0)) push = stick;
  const bool confirm = Input::GetKeyDown(KeyCode::Return) || Input::GetGamepadButtonDown(GamepadButton::South);
  // The scene is searched only when there is something to do: most frames
  // have no focus and no navigation key.
  const bool moved = push != Vector2(0, 0);
  if (!moved && !confirm && !focused()) return;
  if (NavigationSuspended()) {
    ClearFocus();
    return;
  }
  if (moved)
    if (Button* next = Neighbour(ClickableButtons(), focused(), push)) focus_ = next;
  if (Button* button = focused(); button && confirm) button->Click();
}

Button* UiNavigator::Neighbour(const std::vector<Button*>& buttons, const Button* from, Vector2 direction) {
  const Vector2 origin = from ? CanvasRectOf(from->gameObject()).center() : Canvas::FullRect().center();
  Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Button* button : buttons) {
    const Rect rect = CanvasRectOf(button->gameObject());
    if (button == from || !Reachable(rect)) continue;
    const Vector2 offset = rect.center() - origin;
    // From nowhere every way leads to the centre's nearest; from a button
    // only what lies ahead counts.
    const float score = from ? Score(offset, direction) : glm::length(offset);
    if (from && glm::dot(offset, direction) < 1) continue;
    if (score < bestScore) {
      best = button;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace engine
