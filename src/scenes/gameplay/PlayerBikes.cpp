#include "scenes/gameplay/PlayerBikes.h"

#include <array>
#include <string>

#include "gameplay/BikeComponents.h"
#include "platform/engine/Log.h"
#include "platform/kits/BikeModel.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/gameplay/ScenePart.h"
#include "state/PrefKeys.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveShape;
using engine::Vector3;

constexpr float kBikeMass = 160.0f;  // bike and rider, kilograms
// The body's box ends well above the road so it never drags on it.
const Vector3 kBodySize{0.6f, 1.0f, 2.0f};
const Vector3 kBodyCenter{0, 0.3f, 0};
// Local heights: the origin rides this far above the road.
constexpr float kRoad = -0.6f;
constexpr float kWheelRadius = 0.32f;

const std::array<Color, engine::BikeModel::kCount> kPaint{{{0.80f, 0.15f, 0.10f},
                                                           {0.95f, 0.50f, 0.10f},
                                                           {0.45f, 0.08f, 0.12f},
                                                           {0.15f, 0.55f, 0.25f},
                                                           {0.12f, 0.12f, 0.14f}}};
const Color kTyre{0.08f, 0.08f, 0.08f};
const Color kChrome{0.75f, 0.75f, 0.78f};
const Color kBoxRed{0.85f, 0.12f, 0.10f};
const Color kSignWhite{0.95f, 0.95f, 0.92f};
const Color kPizzaBox{0.78f, 0.62f, 0.40f};
const Color kLamp{1.0f, 0.95f, 0.7f};
const Color kJacket{0.15f, 0.25f, 0.55f};
const Color kHelmet{0.95f, 0.85f, 0.15f};
const Color kArrow{0.25f, 1.0f, 0.2f};  // opaque: a see-through one reads as a ghost

// Limp only when something throws the rider off (BikeComponents).
GameObject* AddRider(GameObject* model) {
  GameObject* rider = AddPoint(model, "Driver", {0, 0.15f, -0.15f});
  rider->AddComponent<engine::Rigidbody>()->isKinematic = true;
  auto* limbs = rider->AddComponent<engine::CapsuleCollider>();
  limbs->radius = 0.25f;
  limbs->height = 1.2f;
  limbs->center = {0, 0.55f, 0};
  limbs->SetEnabled(false);
  AddPart(rider, "Body", PrimitiveShape::Capsule, {0, 0.45f, 0}, {0.45f, 0.8f, 0.4f}, kJacket);
  AddPart(rider, "Arms", PrimitiveShape::Cube, {0, 0.6f, 0.3f}, {0.6f, 0.12f, 0.5f}, kJacket);
  AddPart(rider, "Helmet", PrimitiveShape::Sphere, {0, 1.05f, 0.02f}, {0.32f, 0.32f, 0.34f}, kHelmet);
  return rider;
}

// Children in the order the trigger sequences count them (see the header).
GameObject* AddModel(GameObject* bike, Color paint) {
  GameObject* model = AddPoint(bike, "Model", {0, 0, 0});
  const float hub = kRoad + kWheelRadius;
  AddPart(model, "Frame", PrimitiveShape::Cube, {0, -0.05f, 0}, {0.22f, 0.35f, 1.3f}, paint);
  AddPart(model, "FrontWheel", PrimitiveShape::Cylinder, {0, hub, 0.65f}, {kWheelRadius * 2, 0.12f, kWheelRadius * 2},
          kTyre, {0, 0, 90});
  AddPart(model, "RearWheel", PrimitiveShape::Cylinder, {0, hub, -0.65f}, {kWheelRadius * 2, 0.14f, kWheelRadius * 2},
          kTyre, {0, 0, 90});
  AddPart(model, "Seat", PrimitiveShape::Cube, {0, 0.2f, -0.15f}, {0.3f, 0.1f, 0.55f}, kTyre);
  AddPart(model, "DeliveryBox", PrimitiveShape::Cube, {0, 0.45f, -0.75f}, {0.5f, 0.45f, 0.5f}, kBoxRed);
  AddPart(model, "Handlebar", PrimitiveShape::Cube, {0, 0.45f, 0.5f}, {0.7f, 0.05f, 0.05f}, kChrome);
  AddPart(model, "Headlight", PrimitiveShape::Sphere, {0, 0.25f, 0.72f}, {0.15f, 0.15f, 0.1f}, kLamp);
  AddPart(model, "Tank", PrimitiveShape::Cube, {0, 0.2f, 0.25f}, {0.3f, 0.2f, 0.4f}, paint);
  AddPart(model, "Exhaust", PrimitiveShape::Cylinder, {0.2f, -0.2f, -0.45f}, {0.08f, 0.6f, 0.08f}, kChrome, {90, 0, 0});
  AddRider(model);
  AddPoint(model, "SitPoint", {0, 0.25f, -0.15f});
  AddPart(model, "BoxSign", PrimitiveShape::Cube, {0, 0.78f, -0.75f}, {0.3f, 0.2f, 0.04f}, kSignWhite);
  AddPart(model, "PizzaInHand", PrimitiveShape::Cube, {0.4f, 0.75f, 0.1f}, {0.4f, 0.06f, 0.4f}, kPizzaBox)
      ->SetActive(false);
  AddPart(model, "PillionSeat", PrimitiveShape::Cube, {0, 0.3f, -0.6f}, {0.3f, 0.08f, 0.35f}, kTyre)->SetActive(false);
  AddPart(model, "FootPegs", PrimitiveShape::Cube, {0, -0.25f, -0.45f}, {0.6f, 0.04f, 0.06f}, kChrome)
      ->SetActive(false);
  return model;
}

GameObject* AddGuideArrow(GameObject* bike) {
  GameObject* arrow = AddPoint(bike, "GuideArrow", {0, 1.9f, 0});
  // Round and fat enough that the chase camera, only a little above it,
  // reads its outline whichever way it turns, straight ahead included.
  AddPart(arrow, "Arrow", PrimitiveShape::Arrow, {0, 0, 0}, {0.8f, 0.6f, 1.5f}, kArrow);
  arrow->SetActive(false);  // shown once the level gives the bike a target
  return arrow;
}

engine::MotorbikeController* AddController(GameObject* bike, int number, const BikeWiring& wiring) {
  auto* controller = bike->AddComponent<engine::MotorbikeController>();
  controller->ApplyModel(engine::BikeModel::Number(number));
  controller->guideArrow = bike->GetChild(kBikeGuideArrowChild);
  controller->controls = wiring.controls;
  controller->leanPivot = bike->GetChild(kBikeModelChild)->transform();
  controller->roadPoints = wiring.roadPoints;
  return controller;
}

void AddRiderLink(GameObject* bike, engine::MotorbikeController* controller) {
  GameObject* model = bike->GetChild(kBikeModelChild);
  GameObject* rider = model->GetChild(kBikeDriver);
  auto* parts = bike->AddComponent<BikeComponents>();
  parts->handleTrigger = model->FindChild("Handlebar")->transform();
  parts->sitPoint = model->GetChild(kBikeSitPoint)->transform();
  parts->driver = rider->transform();
  parts->forcePoint = rider->GetComponent<engine::Rigidbody>();
  parts->bikeControl = controller;
  parts->player = rider;
}

}  // namespace

GameObject* BuildBike(GameObject* parent, int number, const BikeWiring& wiring) {
  const engine::BikeModel& model = engine::BikeModel::Number(number);
  GameObject* bike = GameObject::Create("Bike " + std::to_string(number) + " " + model.name, parent);
  bike->SetTag("Player");
  auto* body = bike->AddComponent<engine::Rigidbody>();
  body->mass = kBikeMass;
  auto* box = bike->AddComponent<engine::BoxCollider>();
  box->size = kBodySize;
  box->center = kBodyCenter;
  AddModel(bike, kPaint[static_cast<size_t>(number - 1) % kPaint.size()]);
  AddGuideArrow(bike);
  auto* controller = AddController(bike, number, wiring);
  body->drag = controller->normalDrag;
  AddRiderLink(bike, controller);
  return bike;
}

std::vector<GameObject*> BikeInternalParts(const GameObject* bike) {
  std::vector<GameObject*> parts;
  const GameObject* model = bike ? bike->GetChild(kBikeModelChild) : nullptr;
  if (!model) return parts;
  for (int index : {kBikeDeliveryBox, kBikeBoxSign, kBikePillionSeat, kBikeFootPegs})
    if (GameObject* part = model->GetChild(index)) parts.push_back(part);
  return parts;
}

int SelectedBikeNumber() {
  const int selected = engine::PlayerPrefs::GetInt(PrefKeys::kSelectedCar, PrefKeys::kDefaultSelectedCar);
  if (selected >= 1 && selected <= engine::BikeModel::kCount) return selected;
  engine::Debug::LogWarning("Selected_Car is " + std::to_string(selected) +
                            ", which is no bike of the garage; riding bike 1");
  return 1;
}

}  // namespace scenes
