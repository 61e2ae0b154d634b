/*
 * Finds the trigger volumes a rider can be sent to and turns one into a goal to stop at.
 * ParkingVolumes filters the engine's live components through IsParkingVolume, and GoalVolume
 * picks the nearest of them for GoalIn to read. The list is built afresh on each call and holds
 * plain pointers into the scene, which own nothing.
 */
#include "app/AutoplayTargets.h"

#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/physics/Collider.h"

namespace app {

namespace {

float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

bool IsParkingVolume(const engine::GameObject& object) {
  if (!object.activeInHierarchy() || object.IsDestroyed()) return false;
  if (object.tag() != "Customer" && object.tag() != "ReachPoint") return false;
  for (const engine::Collider* collider : object.GetComponents<engine::Collider>())
    if (collider->isTrigger && collider->enabled()) return true;
  return false;
}

std::vector<engine::GameObject*> ParkingVolumes() {
  std::vector<engine::GameObject*> volumes;
  engine::Engine* current = engine::Engine::TryCurrent();
  if (!current) return volumes;
  for (engine::Component* component : current->LiveComponents()) {
    auto* collider = dynamic_cast<engine::Collider*>(component);
    if (!collider || !collider->isTrigger) continue;
    engine::GameObject* object = collider->gameObject();
    // Comparing with the last entry keeps an object whose trigger colliders follow one another
    // from being listed once for each.
    if (IsParkingVolume(*object) && (volumes.empty() || volumes.back() != object)) volumes.push_back(object);
  }
  return volumes;
}

engine::GameObject* GoalVolume(const engine::MotorbikeController& bike) {
  const engine::Transform* target = bike.target.get();
  const engine::Vector3 near = target ? target->position() : bike.transform()->position();
  engine::GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (engine::GameObject* volume : ParkingVolumes()) {
    const float distance = FlatDistance(volume->transform()->position(), near);
    if (distance < bestDistance) best = volume, bestDistance = distance;
  }
  return best;
}

AutoplayGoal GoalIn(const engine::GameObject& volume, bool keepRight) {
  const engine::GameObject* pose = volume.childCount() > 0 ? volume.GetChild(0) : nullptr;
  const engine::Transform* at = pose ? pose->transform() : volume.transform();
  const engine::Vector3 forward = at->forward();
  const float length = std::hypot(forward.x, forward.z);
  AutoplayGoal goal;
  goal.point = at->position();
  // The pose's forward is flattened and scaled back to length 1: x 0.3 and z 0.4 have length 0.5
  // and give (0.6, 0, 0.8). Without a pose, or with one pointing straight up or down, the goal
  // keeps its default heading.
  if (pose && length > 0) goal.heading = {forward.x / length, 0, forward.z / length};
  goal.keepRight = keepRight;
  return goal;
}

}  // namespace app
