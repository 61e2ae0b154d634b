// Where the level wants the rider: the parking volumes that are live in the
// scene ("Customer" pick-ups, "ReachPoint" destinations) and the one the
// bike's guide arrow leads to.
#pragma once

#include <vector>

#include "app/AutoplayDriver.h"
#include "platform/engine/GameObject.h"

namespace engine {
class MotorbikeController;
}

namespace app {

// Active, tagged "Customer" or "ReachPoint" and a trigger.
bool IsParkingVolume(const engine::GameObject& object);
std::vector<engine::GameObject*> ParkingVolumes();
// The volume nearest the guide arrow's target, or without a target the one
// nearest the bike; nullptr when there is none.
engine::GameObject* GoalVolume(const engine::MotorbikeController& bike);
// Where to stop in it: its hand-over pose (child 0) when it has one.
AutoplayGoal GoalIn(const engine::GameObject& volume, bool keepRight);

}  // namespace app
