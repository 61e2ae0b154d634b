#include "scenes/gameplay/PlayerBikes.h"

#include <array>
#include <string>

#include "gameplay/BikeComponents.h"
#include "gameplay/BikeMotion.h"
#include "gameplay/Ragdoll.h"
#include "gameplay/RiderRagdoll.h"
#include "platform/engine/Log.h"
#include "platform/kits/BikeModel.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/ArtPalette.h"
#include "scenes/PersonFigure.h"
#include "scenes/gameplay/PlayerBikeLooks.h"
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
// The origin rides this far above the road; the model's origin is on it.
constexpr float kRoad = -0.6f;

const Color kArrow{0.25f, 1.0f, 0.2f};   // opaque: a see-through one reads as a ghost
constexpr float kSeatToDriver = -0.15f;  // the rider's seat point along the bike: behind its centre
constexpr float kRagdollSwing = 60;      // degrees a thrown rider's joints bend at most
constexpr float kThrownHips = 1.1f;      // the thrown rider's hips above the bike's origin

namespace pal = palette;

PersonLook RiderLook() { return {pal::kCourierJacket, pal::kTrousers[0], pal::kSkinTones[0], pal::kHair[0]}; }

// The rider in the saddle: limp only when something throws it off for good
// (BikeComponents); the throw of a crash is the thrown figure's.
GameObject* AddRider(GameObject* model, const BikeLook& look) {
  const Vector3 seat(0, look.seatTop, look.seatAt + 0.05f);
  GameObject* rider = AddPoint(model, "Driver", seat);
  rider->AddComponent<engine::Rigidbody>()->isKinematic = true;
  auto* limbs = rider->AddComponent<engine::CapsuleCollider>();
  limbs->radius = 0.25f;
  limbs->height = 1.2f;
  limbs->center = {0, 0.4f, 0.05f};
  limbs->SetEnabled(false);
  const Vector3 grip = Grip(look, 1) - seat;
  const Vector3 pegs(0.2f, 0.38f - look.seatTop, look.seatAt + 0.35f - seat.z);
  AddSeatedRider(rider, RiderLook(), look.helmet, grip.z, grip.y, pegs);
  return rider;
}

// A limb of the thrown figure: its own body, a collider that wakes with the
// throw, and its look hanging from the joint.
GameObject* AddThrownLimb(GameObject* owner, const char* name, const Vector3& joint, float length, float thickness,
                          Color color, float mass) {
  GameObject* limb = AddPoint(owner, name, joint);
  auto* body = limb->AddComponent<engine::Rigidbody>();
  body->isKinematic = true;
  body->mass = mass;
  auto* capsule = limb->AddComponent<engine::CapsuleCollider>();
  capsule->radius = thickness * 0.5f;
  capsule->height = length;
  capsule->center = {0, -length * 0.5f, 0};
  capsule->SetEnabled(false);
  AddPart(limb, "Mesh", PrimitiveShape::Cube, {0, -length * 0.5f, 0}, {thickness, length, thickness}, color);
  return limb;
}

// The rider as it flies off in a crash: torso, head and limbs tied by joints,
// held over the saddle in a dive, out of the bike body's way.
GameObject* AddThrownRider(GameObject* bike, const BikeLook& look) {
  const PersonLook person = RiderLook();
  // Hips over the seat, diving forward, low enough to look thrown from the
  // saddle and high enough to clear the bike's body.
  GameObject* figure = AddPoint(bike, "ThrownRider", {0, kThrownHips, -0.05f});
  figure->transform()->SetLocalEulerAngles({75, 0, 0});
  auto* body = figure->AddComponent<engine::Rigidbody>();
  body->isKinematic = true;
  body->mass = 35;
  auto* torso = figure->AddComponent<engine::CapsuleCollider>();
  torso->radius = 0.2f;
  torso->height = 0.6f;
  torso->center = {0, 0.3f, 0};
  torso->SetEnabled(false);
  AddPart(figure, "Torso", PrimitiveShape::Cube, {0, 0.29f, 0}, {0.42f, 0.58f, 0.26f}, person.top);
  GameObject* head = AddPoint(figure, "Head", {0, 0.6f, 0});
  head->AddComponent<engine::Rigidbody>()->isKinematic = true;
  head->GetComponent<engine::Rigidbody>()->mass = 5;
  auto* skull = head->AddComponent<engine::SphereCollider>();
  skull->radius = 0.16f;
  skull->SetEnabled(false);
  AddPart(head, "Helmet", PrimitiveShape::LowSphere, {0, 0.16f, 0}, {0.31f, 0.31f, 0.33f}, look.helmet);
  AddPart(head, "Visor", PrimitiveShape::Cube, {0, 0.15f, 0.14f}, {0.23f, 0.09f, 0.07f}, pal::kGlass);
  for (float side : {1.0f, -1.0f}) {
    AddThrownLimb(figure, side > 0 ? "LeftArm" : "RightArm", {0.26f * side, 0.54f, 0}, 0.6f, 0.12f, person.top, 4);
    AddThrownLimb(figure, side > 0 ? "LeftLeg" : "RightLeg", {0.11f * side, 0, 0}, 0.86f, 0.16f, person.trousers, 9);
  }
  Ragdoll::Rig(figure, kRagdollSwing);
  figure->SetActive(false);  // until a crash throws it
  return figure;
}

// Children in the order the trigger sequences count them (see the header);
// the parts nothing counts come after them.
GameObject* AddModel(GameObject* bike, const BikeLook& look) {
  GameObject* model = AddPoint(bike, "Model", {0, kRoad, 0});
  const Vector3 top = ForkTop(look), rack = RackTop(look), tank = TankCentre(look);
  AddBetween(model, "Frame", PrimitiveShape::Cube, top + Vector3(0, -0.06f, -0.04f), {0, 0.5f, -0.22f}, 0.09f,
             look.paint);
  GameObject* front = AddPoint(model, "FrontWheel", FrontHub(look));
  AddWheel(front, look, look.frontTyre);
  if (look.kind != BikeKind::Scrambler)
    AddPart(front, "Fender", PrimitiveShape::Cube, {0, look.wheelRadius + 0.05f, 0.02f},
            {look.frontTyre + 0.06f, 0.04f, 0.42f}, look.trim);
  AddWheel(AddPoint(model, "RearWheel", RearHub(look)), look, look.rearTyre);
  const Color leather = look.kind == BikeKind::Tourer || look.kind == BikeKind::Chopper ? pal::kTrunk : pal::kTyre;
  AddPart(model, "Seat", PrimitiveShape::Cube, {0, look.seatTop - 0.05f, look.seatAt}, {0.3f, 0.1f, look.seatLength},
          leather);
  AddPart(model, "DeliveryBox", PrimitiveShape::Cube, rack + Vector3(0, 0.13f, 0), {0.46f, 0.26f, 0.46f},
          pal::kPizzaBox);
  GameObject* handlebar = AddPoint(model, "Handlebar", FrontHub(look));
  handlebar->transform()->SetLocalEulerAngles({-look.rake, 0, 0});
  AddSteering(handlebar, look);
  AddPart(model, "Headlight", PrimitiveShape::LowSphere, HeadlightAt(look), {0.18f, 0.18f, 0.12f}, pal::kHeadlight);
  AddPart(model, "Tank", PrimitiveShape::Cube, tank, TankSize(look), look.paint);
  const bool high = look.kind == BikeKind::Scrambler;
  AddPart(model, "Exhaust", PrimitiveShape::LowCylinder, {0.2f, high ? 0.72f : 0.32f, -0.4f}, {0.09f, 0.72f, 0.09f},
          pal::kChrome, {high ? 80.0f : 92.0f, 0, 0});
  AddRider(model, look);
  AddPoint(model, "SitPoint", {0, look.seatTop, kSeatToDriver});
  AddPart(model, "BoxSign", PrimitiveShape::Cube, rack + Vector3(0, 0.27f, 0), {0.3f, 0.02f, 0.3f},
          pal::kCourierJacket);
  AddPart(model, "PizzaInHand", PrimitiveShape::Cube, {0.4f, look.seatTop + 0.5f, 0.1f}, {0.4f, 0.06f, 0.4f},
          pal::kPizzaBox)
      ->SetActive(false);
  AddPart(model, "PillionSeat", PrimitiveShape::Cube, rack + Vector3(0, 0.04f, 0.1f), {0.3f, 0.08f, 0.35f}, pal::kTyre)
      ->SetActive(false);
  AddPart(model, "FootPegs", PrimitiveShape::Cube, {0, 0.35f, -0.45f}, {0.6f, 0.04f, 0.06f}, pal::kChrome)
      ->SetActive(false);
  AddRunningGear(model, look);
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

void AddMotion(GameObject* bike, engine::MotorbikeController* controller, const BikeLook& look) {
  GameObject* model = bike->GetChild(kBikeModelChild);
  auto* motion = bike->AddComponent<BikeMotion>();
  motion->bike = controller;
  motion->wheelRadius = look.wheelRadius;
  GameObject* front = model->FindChild("FrontWheel");
  motion->frontSteer = front->transform();
  motion->frontSpin = front->FindChild("Spin")->transform();
  motion->rearSpin = model->FindChild("RearWheel/Spin")->transform();
  motion->handlebar = model->FindChild("Handlebar")->transform();
  auto* crash = bike->AddComponent<RiderRagdoll>();
  crash->bike = controller;
  crash->seated = model->GetChild(kBikeDriver);
  crash->thrown = bike->FindChild("ThrownRider");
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
  const BikeLook& look = BikeLookNumber(number);
  AddModel(bike, look);
  AddGuideArrow(bike);
  AddThrownRider(bike, look);
  auto* controller = AddController(bike, number, wiring);
  body->drag = controller->normalDrag;
  AddRiderLink(bike, controller);
  AddMotion(bike, controller, look);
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
