/*
 * Advances a screen's fade and combines nested fades into one opacity.
 */
#include "platform/ui/UiFade.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace engine {

// A 0.05 s frame adds 0.25, so four reach full opacity.
void UiFade::Update() { alpha_ = std::min(1.0f, alpha_ + Time::unscaledDeltaTime() / kSeconds); }

float UiFade::AlphaOf(const GameObject* object) {
  float alpha = 1;
  // A disabled fade counts as opaque.
  for (const GameObject* at = object; at; at = at->parent())
    if (const auto* fade = at->GetComponent<UiFade>(); fade && fade->enabled()) alpha *= fade->alpha();
  return alpha;
}

}  // namespace engine
