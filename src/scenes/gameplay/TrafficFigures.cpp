#include "scenes/gameplay/TrafficFigures.h"

#include "gameplay/DestroyGameObject.h"
#include "platform/kits/PathMover.h"
#include "platform/kits/Vehicle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/gameplay/ScenePart.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveShape;
using engine::Vector3;

const Color kGlass{0.25f, 0.35f, 0.45f};
const Color kTyre{0.08f, 0.08f, 0.08f};
const Color kSkin{0.86f, 0.67f, 0.52f};
const Color kPoliceBlue{0.10f, 0.20f, 0.60f};
const Color kSiren{0.9f, 0.1f, 0.1f};
constexpr float kWheelRadius = 0.35f;
constexpr float kRideClearance = 0.25f;  // body bottom above the road
// Colliders end this far above the road: resting on it, they would keep a
// contact with the ground alive that no rule ever reads.
constexpr float kColliderClearance = 0.15f;

// The traffic manager's count of this object goes down when it goes.
void AddCleanUp(GameObject* object, bool vehicle, bool human, bool chase) {
  auto* cleanUp = object->AddComponent<DestroyGameObject>();
  cleanUp->myRoot = object;
  cleanUp->myBody = object->GetComponent<engine::Rigidbody>();
  cleanUp->vehicle = vehicle;
  cleanUp->human = human;
  cleanUp->PoliceChase = chase;
}

// Moved by code only; it still pushes what it drives into.
void AddKinematicBox(GameObject* object, const Vector3& size, const Vector3& center) {
  auto* body = object->AddComponent<engine::Rigidbody>();
  body->isKinematic = true;
  body->useGravity = false;
  body->mass = 1200;
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->size = size;
  box->center = center;
}

Vector3 BoxAboveRoad(const Vector3& size) { return {size.x, size.y - kColliderClearance, size.z}; }

void AddCarBody(GameObject* car, const Vector3& size, Color paint) {
  const float bodyHeight = size.y * 0.55f, cabinHeight = size.y - bodyHeight - kRideClearance * 0.5f;
  AddPart(car, "Body", PrimitiveShape::Cube, {0, kRideClearance + bodyHeight * 0.5f, 0}, {size.x, bodyHeight, size.z},
          paint);
  AddPart(car, "Cabin", PrimitiveShape::Cube, {0, kRideClearance + bodyHeight + cabinHeight * 0.5f, -size.z * 0.08f},
          {size.x * 0.9f, cabinHeight, size.z * 0.5f}, kGlass);
  const float x = size.x * 0.5f - 0.1f, z = size.z * 0.5f - 0.7f;
  for (Vector3 at : {Vector3(-x, kWheelRadius, z), Vector3(x, kWheelRadius, z), Vector3(-x, kWheelRadius, -z),
                     Vector3(x, kWheelRadius, -z)})
    AddPart(car, "Wheel", PrimitiveShape::Cylinder, at, {kWheelRadius * 2, 0.25f, kWheelRadius * 2}, kTyre, {0, 0, 90});
}

}  // namespace

GameObject* BuildCarTemplate(GameObject* holder, const CarLook& look) {
  GameObject* car = GameObject::Create(look.name, holder);
  car->SetTag("Vehicle");
  AddKinematicBox(car, BoxAboveRoad(look.size), {0, (look.size.y + kColliderClearance) * 0.5f, 0});
  auto* mover = car->AddComponent<engine::PathMover>();
  mover->speed = look.speed;
  mover->turnSpeed = 120;
  car->AddComponent<engine::Vehicle>()->vehicleStatus = engine::VehicleStatus::AI;
  AddCleanUp(car, true, false, false);
  AddCarBody(car, look.size, look.paint);
  return car;
}

GameObject* BuildPedestrianTemplate(GameObject* holder, const std::string& name, Color clothes) {
  GameObject* walker = GameObject::Create(name, holder);
  auto* body = walker->AddComponent<engine::Rigidbody>();
  body->isKinematic = true;
  body->useGravity = false;
  auto* capsule = walker->AddComponent<engine::CapsuleCollider>();
  capsule->radius = 0.3f;
  capsule->height = 1.75f - kColliderClearance;
  capsule->center = {0, (1.75f + kColliderClearance) * 0.5f, 0};
  auto* mover = walker->AddComponent<engine::PathMover>();
  mover->speed = 1.4f;
  mover->turnSpeed = 270;
  AddCleanUp(walker, false, true, false);
  AddPart(walker, "Body", PrimitiveShape::Capsule, {0, 0.75f, 0}, {0.5f, 1.5f, 0.4f}, clothes);
  AddPart(walker, "Head", PrimitiveShape::Sphere, {0, 1.6f, 0}, {0.28f, 0.3f, 0.28f}, kSkin);
  return walker;
}

GameObject* BuildPoliceCarTemplate(GameObject* holder) {
  const Vector3 size{1.9f, 1.5f, 4.6f};
  GameObject* car = GameObject::Create("PoliceCar", holder);
  car->SetTag("Vehicle");
  AddKinematicBox(car, BoxAboveRoad(size), {0, (size.y + kColliderClearance) * 0.5f, 0});
  auto* chase = car->AddComponent<engine::Vehicle>();
  chase->vehicleStatus = engine::VehicleStatus::ChasePlayer;
  chase->chaseSpeed = 9;  // slower than every bike: a rider who keeps going gets away
  chase->chaseStopDistance = 8;
  AddCleanUp(car, false, false, true);
  AddCarBody(car, size, kPoliceBlue);
  AddPart(car, "Siren", PrimitiveShape::Cube, {0, size.y + 0.1f, -0.3f}, {0.8f, 0.15f, 0.25f}, kSiren);
  return car;
}

}  // namespace scenes
