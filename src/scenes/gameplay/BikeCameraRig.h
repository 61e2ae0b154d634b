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

// "Map": a camera looking straight down on the whole play area, drawing
// only the map's own layer: the town's plan, the bikes' markers and the mark
// over `ridden`'s guide target.
engine::GameObject* BuildMapCamera(const CityLayout& city, engine::MotorbikeController* ridden);

}  // namespace scenes
