// The gameplay scene's harbour: the city's waterfront objects, and the sea's
// mirror of the town and sky seen through the main camera, on or off and
// sized as the quality preset says.
#pragma once

#include "platform/engine/GameObject.h"
#include "scenes/city/CityLayout.h"

namespace scenes {

// The "Waterfront" root, or none when the city has no waterfront.
engine::GameObject* BuildHarbour(const CityLayout& city, engine::GameObject* mainCamera);

}  // namespace scenes
