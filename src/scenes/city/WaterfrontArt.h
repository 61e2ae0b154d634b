// The harbour's look as meshes in world metres (docs/art-style.md, Harbour):
// the quay with its wall and bollards, the boats moored below it, and the
// breakwater across the basin with its warehouses and lighthouse.
#pragma once

#include <memory>

#include "platform/engine/Mesh.h"
#include "scenes/city/CityLayout.h"

namespace scenes {

// How near the boats have to be to be drawn, in metres.
inline constexpr float kBoatReach = 160;

std::shared_ptr<engine::Mesh> QuayMesh(const Waterfront& front);
std::shared_ptr<engine::Mesh> BoatsMesh(const Waterfront& front);
std::shared_ptr<engine::Mesh> BreakwaterMesh(const Waterfront& front);

}  // namespace scenes
