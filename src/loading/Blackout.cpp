/*
 * Covers the screen and uncovers it through two coroutines: FadeOut keeps the timetable and
 * CrossFadeAlpha moves the alpha frame by frame. Awake stores the image and its alpha, which
 * OnEnable restores before each run.
 */
#include "loading/Blackout.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void Blackout::Awake() {
  blackImg = gameObject()->GetComponent<engine::Image>();
  if (auto* image = blackImg.get()) opaqueAlpha_ = image->color.a;
}

void Blackout::OnEnable() {
  auto* image = blackImg.get();
  if (!image) return;
  // Shown again at full cover: a finished fade left the alpha at 0.
  image->gameObject()->SetActive(true);
  image->SetEnabled(true);
  image->color.a = opaqueAlpha_;
  StartCoroutine(FadeOut());
}

engine::Routine Blackout::FadeOut() {
  co_await engine::WaitForSeconds{kOpaqueSeconds};
  StartCoroutine(CrossFadeAlpha(0, kFadeSeconds));
  // Counted from the start of the fade, not its end, so the cover goes 1 s after the alpha is due
  // at 0.
  co_await engine::WaitForSeconds{kRemoveAfterFadeStart};
  if (auto* image = blackImg.get()) image->gameObject()->SetActive(false);
}

engine::Routine Blackout::CrossFadeAlpha(float target, double seconds) {
  auto* image = blackImg.get();
  if (!image) co_return;
  const float from = image->color.a;
  double elapsed = 0;
  while (elapsed < seconds) {
    co_await engine::NextFrame{};
    // Looked up again after each suspension, since the image may have been destroyed meanwhile.
    image = blackImg.get();
    if (!image) co_return;
    elapsed += engine::Time::deltaTime();
    // Capped at 1 so that a long last frame cannot overshoot the target.
    const double share = std::min(1.0, elapsed / seconds);
    image->color.a = static_cast<float>(from + (target - from) * share);
  }
}
