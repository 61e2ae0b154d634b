// The cameras of the gameplay scene: the chase rig behind the player's bike
// and the map camera high over the town.
#pragma once

#include "platform/engine/GameObject.h"
#include "scenes/city/CityLayout.h"

namespace engine {
class MotorbikeController;
}

namespace scenes {

// "BikeCamera" with the ChaseCamera on the bike, already in place behind it,
// and its child "MainCamera" (tagged so) holding the lens.
engine::GameObject* BuildBikeCamera(engine::MotorbikeController& bike);

// "Map": a camera looking straight down on the whole play area.
engine::GameObject* BuildMapCamera(const CityLayout& city);

}  // namespace scenes
