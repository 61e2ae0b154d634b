// The cameras of the gameplay scene: the chase rig behind the player's bike
// and the map camera high over the town.
#pragma once

#include "platform/engine/GameObject.h"
#include "scenes/city/CityLayout.h"

namespace engine {
class MotorbikeController;
}

namespace scenes {

// "BikeCamera" with the ChaseCamera and its child "MainCamera" (tagged so)
// holding the lens. Built before the level controller, whose set-up reaches
// the main camera; FollowBike then puts it behind the bike.
engine::GameObject* BuildBikeCamera();
void FollowBike(engine::GameObject* rig, engine::MotorbikeController& bike);

// "Map": a camera looking straight down on the whole play area.
engine::GameObject* BuildMapCamera(const CityLayout& city);

}  // namespace scenes
