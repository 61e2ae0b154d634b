#include "scenes/gameplay/TrafficFigures.h"

#include "gameplay/DestroyGameObject.h"
#include "gameplay/LightBar.h"
#include "platform/kits/PathMover.h"
#include "platform/kits/Vehicle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/ArtPalette.h"
#include "scenes/PersonFigure.h"
#include "scenes/gameplay/ScenePart.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveShape;
using engine::Vector3;

namespace pal = palette;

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

// The glass house on the body: where it sits along the car and how long it
// is, as shares of the car's length; a van's is a short cab at the front.
struct Cabin {
  float centre;
  float length;
};

Cabin CabinOf(CarBody body) {
  switch (body) {
    case CarBody::Hatchback: return {-0.12f, 0.62f};
    case CarBody::Van: return {0.27f, 0.24f};
    case CarBody::Saloon:
    case CarBody::Taxi:
    case CarBody::Police: break;
  }
  return {-0.05f, 0.46f};
}

void AddWheelsAndLights(GameObject* car, const Vector3& size, float beltLine) {
  const float x = size.x * 0.5f - 0.1f, z = size.z * 0.5f - 0.75f;
  for (Vector3 at : {Vector3(-x, kWheelRadius, z), Vector3(x, kWheelRadius, z), Vector3(-x, kWheelRadius, -z),
                     Vector3(x, kWheelRadius, -z)})
    AddPart(car, "Wheel", PrimitiveShape::LowCylinder, at, {kWheelRadius * 2, 0.25f, kWheelRadius * 2}, pal::kTyre,
            {0, 0, 90});
  const float lamps = beltLine - 0.14f, front = size.z * 0.5f + 0.01f;
  for (float side : {1.0f, -1.0f})
    AddPart(car, "Headlight", PrimitiveShape::Cube, {side * (size.x * 0.5f - 0.3f), lamps, front},
            {0.34f, 0.13f, 0.04f}, pal::kHeadlight);
  AddPart(car, "TailLights", PrimitiveShape::Cube, {0, lamps, -front}, {size.x - 0.3f, 0.11f, 0.04f}, pal::kTailLight);
}

// Body up to the belt line in paint, the glass house on it and a roof over
// that; a van's load box stands behind its cab. Returns the roof's height.
float AddCarBody(GameObject* car, const Vector3& size, Color paint, CarBody body) {
  const bool van = body == CarBody::Van;
  const float beltLine = kRideClearance + (van ? 0.8f : (size.y - kRideClearance) * 0.5f);
  const float roof = size.y - 0.06f;
  AddPart(car, "Body", PrimitiveShape::Cube, {0, (kRideClearance + beltLine) * 0.5f, 0},
          {size.x, beltLine - kRideClearance, size.z}, paint);
  const Cabin cabin = CabinOf(body);
  const float glassHeight = (van ? 0.6f : roof - beltLine);
  AddPart(car, "Cabin", PrimitiveShape::Cube, {0, beltLine + glassHeight * 0.5f, size.z * cabin.centre},
          {size.x * 0.9f, glassHeight, size.z * cabin.length}, pal::kGlass);
  AddPart(car, "Roof", PrimitiveShape::Cube, {0, beltLine + glassHeight + 0.03f, size.z * cabin.centre},
          {size.x * 0.92f, 0.06f, size.z * cabin.length + 0.04f}, paint);
  if (van) {
    const float box = size.z * 0.72f;
    AddPart(car, "LoadBox", PrimitiveShape::Cube, {0, (beltLine + size.y) * 0.5f, -size.z * 0.5f + box * 0.5f},
            {size.x, size.y - beltLine, box}, paint);
  }
  AddWheelsAndLights(car, size, beltLine);
  return van ? size.y : beltLine + glassHeight + 0.06f;
}

void AddTaxiSign(GameObject* car, const Vector3& size, float roof) {
  AddPart(car, "TaxiSign", PrimitiveShape::Cube, {0, roof + 0.08f, -size.z * 0.05f}, {0.55f, 0.16f, 0.22f},
          pal::kLanePaint);
  AddPart(car, "Chequers", PrimitiveShape::Cube, {0, kRideClearance + 0.35f, 0}, {size.x + 0.02f, 0.1f, size.z * 0.7f},
          pal::kTyre);
}

// The bar over the roof: a dark base with a red and a blue lamp that
// flash in turn (LightBar).
void AddLightBar(GameObject* car, const Vector3& size, float roof) {
  const float z = -size.z * 0.05f;
  AddPart(car, "Siren", PrimitiveShape::Cube, {0, roof + 0.04f, z}, {size.x * 0.66f, 0.08f, 0.3f}, pal::kTyre);
  auto* bar = car->AddComponent<LightBar>();
  bar->redLamp = AddPart(car, "RedLamp", PrimitiveShape::Cube, {size.x * 0.17f, roof + 0.13f, z},
                         {size.x * 0.3f, 0.12f, 0.26f}, pal::kSirenRed)
                     ->GetComponent<engine::MeshRenderer>();
  bar->blueLamp = AddPart(car, "BlueLamp", PrimitiveShape::Cube, {-size.x * 0.17f, roof + 0.13f, z},
                          {size.x * 0.3f, 0.12f, 0.26f}, pal::kSirenBlue)
                      ->GetComponent<engine::MeshRenderer>();
  AddPart(car, "DoorStripe", PrimitiveShape::Cube, {0, kRideClearance + 0.38f, 0},
          {size.x + 0.02f, 0.16f, size.z * 0.45f}, pal::kLanePaint);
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
  const float roof = AddCarBody(car, look.size, look.paint, look.body);
  if (look.body == CarBody::Taxi) AddTaxiSign(car, look.size, roof);
  return car;
}

GameObject* BuildPedestrianTemplate(GameObject* holder, const std::string& name, Color clothes, int number) {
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
  const PersonLook look = PersonLookNumber(number, clothes);
  const PersonLimbs limbs = AddStandingBody(walker, look);  // parts of its own: each object counts
  AddStandingHead(walker, look);
  AddFigureMotion(walker, limbs, false);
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
  AddLightBar(car, size, AddCarBody(car, size, pal::kPolice, CarBody::Police));
  return car;
}

}  // namespace scenes
