/*
 * Turns touches and the left mouse button into button presses, slider drags and releases. Each
 * AfterUpdate first settles the holds of earlier frames, then hit-tests new presses, which may add
 * to holds_, and updates navigator_ last. The router is hooked into the engine for its whole life,
 * so the engine must outlive it.
 */
#include "platform/ui/PointerRouter.h"

#include <algorithm>
#include <cstddef>

#include "platform/ui/Canvas.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

// A null widget matches nothing, so two holds whose widgets are gone do not count as the same.
template <typename HoldT>
bool SameWidget(const HoldT& a, const HoldT& b) {
  return (a.button && a.button == b.button.get()) || (a.slider && a.slider == b.slider.get());
}

}  // namespace

PointerRouter::PointerRouter(Engine& engine) : engine_(engine) { engine_.AddHook(this); }

PointerRouter::~PointerRouter() { engine_.RemoveHook(this); }

void PointerRouter::AfterUpdate() {
  // Ahead of the new presses, so a lifted pointer's release fires before the same button can be
  // pressed again.
  FollowHolds();
  // Copied: a press may change what the next frame sees, never this list.
  const auto touches = engine_.input().touches;
  for (const auto& touch : touches)
    if (touch.phase == TouchPhase::Began) Press(Pointer{false, touch.fingerId}, touch.position);
  if (Input::GetMouseButtonDown(0)) Press(Pointer{true, 0}, Input::mousePosition());
  navigator_.Update();
}

// No value means the pointer no longer presses: the mouse button is up, the touch ended or was
// cancelled, or its id is missing from this frame's touches.
std::optional<Vector2> PointerRouter::PositionOf(const Pointer& pointer) const {
  if (pointer.mouse) return Input::GetMouseButton(0) ? std::optional(Input::mousePosition()) : std::nullopt;
  for (const auto& touch : engine_.input().touches)
    if (touch.fingerId == pointer.fingerId)
      return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled ? std::nullopt
                                                                                     : std::optional(touch.position);
  return std::nullopt;
}

std::optional<Vector2> PointerRouter::ToCanvas(Vector2 screenPoint) const {
  const auto& app = engine_.app();
  const Vector2 screen(static_cast<float>(app.screenWidth), static_cast<float>(app.screenHeight));
  return ScreenToCanvas(screenPoint, screen);
}

void PointerRouter::FollowHolds() {
  // Letting go runs game code, which may press nothing but may hide things:
  // the holds are settled first, their releases fired after.
  std::vector<Hold> released;
  std::erase_if(holds_, [&](const Hold& hold) {
    if (StillHolds(hold)) return false;
    released.push_back(hold);
    return true;
  });
  for (size_t i = 0; i < released.size(); ++i) {
    // Two fingers leaving one button in the same frame must fire one release. LetGo cannot tell,
    // as both holds have already left holds_, so the second is matched against the first here.
    const bool firedAlready = std::any_of(released.begin(), released.begin() + static_cast<std::ptrdiff_t>(i),
                                          [&](const Hold& earlier) { return SameWidget(earlier, released[i]); });
    if (!firedAlready) LetGo(released[i]);
  }
}

// Not a pure test: a slider still held is also dragged to the pointer. A button's hold ends once
// the pointer leaves its rect, while a slider's has no such check and survives the finger straying
// off.
bool PointerRouter::StillHolds(const Hold& hold) {
  const auto screenPoint = PositionOf(hold.pointer);
  const auto point = screenPoint ? ToCanvas(*screenPoint) : std::nullopt;
  if (!point) return false;
  if (Button* button = hold.button.get())
    return button->NotClickableReason().empty() && CanvasRectOf(button->gameObject()).Contains(*point);
  Slider* slider = hold.slider.get();
  if (!slider || slider->IsDestroyed() || !slider->enabled() || !slider->gameObject()->activeInHierarchy())
    return false;
  slider->DragTo(*point);
  return true;
}

void PointerRouter::Press(const Pointer& pointer, Vector2 screenPoint) {
  navigator_.ClearFocus();
  // A finger id comes back for a new touch once the old one has lifted.
  std::vector<Hold> stale;
  std::erase_if(holds_, [&](const Hold& hold) {
    if (!(hold.pointer == pointer)) return false;
    stale.push_back(hold);
    return true;
  });
  // Fired before the hit test, because release listeners run game code that may change what lies
  // under the pointer.
  for (const Hold& hold : stale) LetGo(hold);

  auto canvasPoint = ToCanvas(screenPoint);
  if (!canvasPoint) return;
  const PointerTarget target = HitTestPointer(*canvasPoint);
  // A hold is recorded only when the click fired, so a refused press gets no release.
  if (target.button && target.button->Click()) holds_.push_back({pointer, target.button, nullptr});
  if (target.slider) {
    holds_.push_back({pointer, nullptr, target.slider});
    target.slider->DragTo(*canvasPoint);
  }
}

// With two fingers on one button, lifting the first finds the second in holds_ and stays silent.
// The hold passed in must already be out of holds_, or it would find itself.
void PointerRouter::LetGo(const Hold& hold) {
  const bool heldElsewhere =
      std::any_of(holds_.begin(), holds_.end(), [&](const Hold& other) { return SameWidget(other, hold); });
  if (heldElsewhere) return;
  if (Button* button = hold.button.get()) button->Release();
  if (Slider* slider = hold.slider.get(); slider && !slider->IsDestroyed()) slider->onRelease.Invoke();
}

}  // namespace engine
