// Turns the city's waterfront into scene objects: the quay road and its
// streets (drawn as the town's roads are), the quay, the boats, the
// breakwater and the sea, whose surface is drawn by the ocean's own shader.
// Nothing here is solid: the ground carries the quay road and stops at the
// quay's edge, so a rider who goes over it drops into the sea and out of the
// play area. Call while a scene is being built.
#pragma once

#include "platform/engine/GameObject.h"
#include "scenes/city/CityLayout.h"

namespace scenes {

// Never drawn into a reflection (MirrorReflection leaves layer 4 out): the
// sea itself.
inline constexpr int kWaterLayer = 4;

struct WaterfrontObjects {
  engine::GameObject* root = nullptr;  // "Waterfront"; none when the city has no waterfront
  engine::GameObject* sea = nullptr;   // "Sea", on kWaterLayer, its material the ocean's
};

WaterfrontObjects BuildWaterfrontObjects(const CityLayout& city);

}  // namespace scenes
