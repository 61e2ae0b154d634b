/*
 * Each tilt is a single tween request: a target x angle and a duration in seconds.
 */
#include "gameplay/TiltLever.h"

#include "platform/kits/Tween.h"

void TiltLever::RotateTo45() { engine::Tween::RotateTo(gameObject(), {{"x", kTiltDegrees}, {"time", kTiltSeconds}}); }

void TiltLever::RotateTo0() { engine::Tween::RotateTo(gameObject(), {{"x", 0.0f}, {"time", kReleaseSeconds}}); }
