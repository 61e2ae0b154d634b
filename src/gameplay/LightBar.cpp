/*
 * Swaps two lamps between full and dimmed colour, using the colours they had at Start.
 */
#include "gameplay/LightBar.h"

#include <cmath>

#include "platform/engine/Time.h"

namespace {

engine::Color Dimmed(engine::Color c) {
  return {c.r * LightBar::kDimmed, c.g * LightBar::kDimmed, c.b * LightBar::kDimmed, c.a};
}

}  // namespace

// A cycle lasts 0.4 s: at 0.1 s the fraction is 0.25 and red is lit, at 0.3 s it is 0.75 and blue
// is.
bool LightBar::RedLit(float seconds) { return std::fmod(seconds * kFlashesPerSecond, 1.0f) < 0.5f; }

void LightBar::Start() {
  if (redLamp) red = redLamp->color;
  if (blueLamp) blue = blueLamp->color;
}

void LightBar::Update() {
  const bool redLit = RedLit(engine::Time::time());
  if (redLamp) redLamp->color = redLit ? red : Dimmed(red);
  if (blueLamp) blueLamp->color = redLit ? Dimmed(blue) : blue;
}
