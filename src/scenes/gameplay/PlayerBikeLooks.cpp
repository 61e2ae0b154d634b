/*
 * Describes five motorbikes as sets of measures and colours, and builds their wheels, steering and
 * bodywork from primitive shapes. BikeLookNumber hands out a look; the placing functions turn its
 * measures into points in the model's frame, and the Add functions hang parts on those points. The
 * front end follows from the front hub, the rake and the fork's length, so changing one of these
 * also moves the tank, the headlight, the grips and any fairing. The rack follows the seat
 * instead.
 */
#include "scenes/gameplay/PlayerBikeLooks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/Transform.h"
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

// Sets only the colours and keeps BikeLook's default measures, so changing a default reshapes this
// bike and any other that doesn't override it.
BikeLook Standard() {
  BikeLook look;
  look.kind = BikeKind::Standard;
  look.paint = pal::kBikePaints[0];
  look.trim = pal::kBikeTrims[0];
  look.helmet = pal::kCarBodies[1];
  return look;
}

BikeLook Scrambler() {
  BikeLook look;
  look.kind = BikeKind::Scrambler;
  look.paint = pal::kBikePaints[1];
  look.trim = pal::kBikeTrims[1];
  look.helmet = pal::kBikePaints[1];
  look.wheelRadius = 0.35f;
  look.frontTyre = 0.16f;
  look.rearTyre = 0.17f;
  look.rake = 24;
  look.forkLength = 0.86f;
  look.barBack = 0.08f;
  look.barHalfWidth = 0.4f;
  look.seatTop = 0.92f;
  look.seatLength = 0.7f;
  look.seatAt = -0.2f;
  look.tank = {0.3f, 0.2f, 0.36f};
  return look;
}

BikeLook Tourer() {
  BikeLook look;
  look.kind = BikeKind::Tourer;
  look.paint = pal::kBikePaints[2];
  look.trim = pal::kBikeTrims[2];
  look.helmet = pal::kBikeTrims[3];
  look.wheelRadius = 0.33f;
  look.frontTyre = 0.14f;
  look.rearTyre = 0.16f;
  look.rake = 27;
  look.forkLength = 0.78f;
  look.barRise = 0.16f;
  look.barBack = 0.22f;
  look.barHalfWidth = 0.36f;
  look.seatTop = 0.88f;
  look.seatLength = 0.66f;
  look.tank = {0.42f, 0.24f, 0.42f};
  return look;
}

BikeLook Sport() {
  BikeLook look;
  look.kind = BikeKind::Sport;
  look.paint = pal::kBikePaints[3];
  look.trim = pal::kBikeTrims[3];
  look.helmet = pal::kBikePaints[3];
  look.wheelRadius = 0.31f;
  look.frontTyre = 0.13f;
  look.rearTyre = 0.19f;
  look.rake = 23;
  look.forkLength = 0.74f;
  look.barRise = 0.0f;
  look.barBack = 0.06f;
  look.barHalfWidth = 0.3f;
  look.seatTop = 0.92f;
  look.seatLength = 0.42f;
  look.seatAt = -0.3f;
  look.tank = {0.36f, 0.24f, 0.42f};
  return look;
}

BikeLook Chopper() {
  BikeLook look;
  look.kind = BikeKind::Chopper;
  look.paint = pal::kBikePaints[4];
  look.trim = pal::kBikeTrims[4];
  look.helmet = pal::kDanger;
  look.wheelRadius = 0.34f;
  look.frontTyre = 0.1f;
  look.rearTyre = 0.22f;
  look.rake = 38;
  look.forkLength = 1.0f;
  look.barRise = 0.36f;
  look.barBack = 0.3f;
  look.barHalfWidth = 0.38f;
  look.seatTop = 0.76f;
  look.seatLength = 0.5f;
  look.seatAt = -0.36f;
  // The long, flat fork carries its top 0.62 back from the hub. With the hub at 0.86 the top lies
  // at 0.24; at the default 0.67 it would lie at 0.05 and leave too little room for the tank.
  look.frontHubAhead = 0.86f;
  look.tank = {0.28f, 0.2f, 0.44f};
  return look;
}

Color Shade(Color c, float share) { return {c.r * share, c.g * share, c.b * share, c.a}; }

// A point given in the steering holder's frame (tilted back by the rake),
// seen in the model's.
Vector3 AlongSteering(const BikeLook& look, const Vector3& local) {
  // The same turn AddModel gives the "Handlebar" holder, minus the rake about x, so points worked
  // out here meet the parts hung there. For the standard bike, 0.8 along a 25 degree axis lands
  // 0.725 above the hub and 0.338 behind it.
  const float rake = glm::radians(look.rake);
  return FrontHub(look) + Vector3(local.x, local.y * std::cos(rake) + local.z * std::sin(rake),
                                  -local.y * std::sin(rake) + local.z * std::cos(rake));
}

// Measured from the front hub along the steering axis, not up from the road: 0.8 + 0.12 = 0.92 for
// the standard bike.
float BarHeight(const BikeLook& look) { return look.forkLength + look.barRise; }

bool HasFairing(const BikeLook& look) { return look.kind == BikeKind::Tourer || look.kind == BikeKind::Sport; }

void AddTourerParts(GameObject* model, const BikeLook& look) {
  // The fairing hangs on the model, not on the steering holder, so it stays still when the bars
  // turn.
  const Vector3 top = ForkTop(look);
  AddPart(model, "Fairing", PrimitiveShape::Cube, top + Vector3(0, -0.08f, 0.2f), {0.72f, 0.42f, 0.26f}, look.paint,
          {-12, 0, 0});
  AddPart(model, "Windscreen", PrimitiveShape::Cube, top + Vector3(0, 0.26f, 0.16f), {0.56f, 0.38f, 0.04f}, pal::kGlass,
          {-28, 0, 0});
  // The panniers' undersides come to 0.33 + 0.28 - 0.18 = 0.43, clear of the low exhaust at 0.32.
  for (float side : {1.0f, -1.0f})
    AddPart(model, side > 0 ? "LeftPannier" : "RightPannier", PrimitiveShape::Cube,
            {0.27f * side, look.wheelRadius + 0.28f, -0.58f}, {0.2f, 0.36f, 0.52f}, look.paint);
}

void AddSportParts(GameObject* model, const BikeLook& look) {
  const Vector3 top = ForkTop(look);
  AddPart(model, "Nose", PrimitiveShape::Cube, top + Vector3(0, -0.14f, 0.16f), {0.5f, 0.36f, 0.5f}, look.paint,
          {-24, 0, 0});
  AddPart(model, "Screen", PrimitiveShape::Cube, top + Vector3(0, 0.08f, 0.22f), {0.36f, 0.2f, 0.04f}, pal::kGlass,
          {-50, 0, 0});
  AddPart(model, "BellyPan", PrimitiveShape::Cube, {0, 0.42f, 0.06f}, {0.42f, 0.32f, 0.72f}, look.trim);
  // Reaches 0.05 forward of the seat's rear edge, before its tilt, so no gap shows between the
  // two.
  AddPart(model, "TailHump", PrimitiveShape::Cube,
          {0, look.seatTop + 0.06f, look.seatAt - look.seatLength * 0.5f - 0.12f}, {0.28f, 0.18f, 0.34f}, look.paint,
          {-10, 0, 0});
}

void AddScramblerParts(GameObject* model, const BikeLook& look) {
  for (float side : {1.0f, -1.0f})
    AddPart(model, side > 0 ? "LeftPlate" : "RightPlate", PrimitiveShape::Cube,
            {0.17f * side, look.seatTop - 0.16f, look.seatAt - 0.12f}, {0.03f, 0.2f, 0.3f}, pal::kLanePaint);
}

void AddChopperParts(GameObject* model, const BikeLook& look) {
  const float back = look.seatAt - look.seatLength * 0.5f;
  AddBetween(model, "SissyBar", PrimitiveShape::Cube, {0, look.seatTop - 0.04f, back},
             {0, look.seatTop + 0.42f, back - 0.08f}, 0.05f, look.trim);
  // Runs parallel to the exhaust AddModel places at 0.32, 0.14 above it.
  AddPart(model, "SecondExhaust", PrimitiveShape::LowCylinder, {0.2f, 0.46f, -0.42f}, {0.09f, 0.95f, 0.09f}, look.trim,
          {92, 0, 0});
  // The sign both shifts and tilts each cylinder, so the pair opens upwards as a V.
  for (float lean : {1.0f, -1.0f})
    AddPart(model, lean > 0 ? "FrontCylinder" : "RearCylinder", PrimitiveShape::LowCylinder,
            {0, 0.62f, 0.02f + 0.12f * lean}, {0.2f, 0.3f, 0.2f}, look.trim, {28 * lean, 0, 0});
}

}  // namespace

const BikeLook& BikeLookNumber(int number) {
  // Built once, on the first call, so the returned reference stays valid while the program runs.
  // The order is the bikes' numbering: 5 gives index 4, while 0 or 6 falls back to index 0. The
  // array's size and the upper limit must change together.
  static const std::array<BikeLook, 5> looks{Standard(), Scrambler(), Tourer(), Sport(), Chopper()};
  return looks[static_cast<size_t>(number >= 1 && number <= 5 ? number - 1 : 0)];
}

// The hub is one wheel radius up, which rests the tyre on the road at height 0.
Vector3 FrontHub(const BikeLook& look) { return {0, look.wheelRadius, look.frontHubAhead}; }

Vector3 RearHub(const BikeLook& look) { return {0, look.wheelRadius, -kBikeRearHubBehind}; }

Vector3 ForkTop(const BikeLook& look) { return AlongSteering(look, {0, look.forkLength, 0}); }

// The 0.06 inset matches the grips AddSteering draws; AddRider reaches for this point, so change
// both together.
Vector3 Grip(const BikeLook& look, float side) {
  return AlongSteering(look, {(look.barHalfWidth - 0.06f) * side, BarHeight(look), -look.barBack});
}

Vector3 TankSize(const BikeLook& look) {
  // The room from just behind the fork's top to the seat's front edge, held between 0.2 and the
  // look's own tank length, which must therefore be at least 0.2. The scrambler has only 0.28 -
  // 0.15 = 0.13, so its tank is 0.2 long and runs 0.07 over the seat.
  const float room = ForkTop(look).z - 0.04f - (look.seatAt + look.seatLength * 0.5f);
  return {look.tank.x, look.tank.y, std::clamp(room, 0.2f, look.tank.z)};
}

Vector3 TankCentre(const BikeLook& look) {
  // Placed from the front end, with the same 0.04 gap as in TankSize, so a shortened tank draws
  // away from the seat and not from the fork.
  const float front = ForkTop(look).z - 0.04f;
  return {0, look.seatTop + 0.04f, front - TankSize(look).z * 0.5f};
}

// The 0.24 is half the rack's depth, so the rack begins exactly where the seat ends.
Vector3 RackTop(const BikeLook& look) {
  return {0, look.seatTop + 0.02f, look.seatAt - look.seatLength * 0.5f - 0.24f};
}

// The faired offsets follow the sizes of "Fairing" and "Nose"; resizing those means moving the
// light too.
Vector3 HeadlightAt(const BikeLook& look) {
  const Vector3 top = ForkTop(look);
  if (look.kind == BikeKind::Tourer) return top + Vector3(0, -0.1f, 0.34f);
  if (look.kind == BikeKind::Sport) return top + Vector3(0, -0.2f, 0.42f);
  return top + Vector3(0, -0.12f, 0.12f);
}

GameObject* AddWheel(GameObject* wheel, const BikeLook& look, float width) {
  const float r = look.wheelRadius;
  // The tyre's own quarter turn stays on the part below, leaving this holder unrotated for the
  // rolling. AddMotion finds it by the name "Spin".
  GameObject* spin = AddPoint(wheel, "Spin", {0, 0, 0});
  // Turned on its side, the cylinder's height becomes the tyre's width along the axle.
  AddPart(spin, "Tyre", PrimitiveShape::LowCylinder, {0, 0, 0}, {r * 2, width, r * 2}, pal::kTyre, {0, 0, 90});
  for (float turn : {0.0f, 90.0f})
    AddPart(spin, "Spoke", PrimitiveShape::Cube, {0, 0, 0}, {width + 0.03f, r * 1.5f, 0.05f}, pal::kChrome,
            {turn, 0, 0});
  return spin;
}

void AddSteering(GameObject* handlebar, const BikeLook& look) {
  const float bar = BarHeight(look);
  for (float side : {1.0f, -1.0f})
    AddPart(handlebar, "Fork", PrimitiveShape::Cube, {0.085f * side, look.forkLength * 0.5f, 0},
            {0.06f, look.forkLength, 0.06f}, pal::kChrome);
  // Skipped when the bar sits almost on the fork's top, where the riser would have next to no
  // length.
  if (look.barRise > 0.04f || look.barBack > 0.04f)
    AddBetween(handlebar, "Riser", PrimitiveShape::Cube, {0, look.forkLength, 0}, {0, bar, -look.barBack}, 0.05f,
               pal::kChrome);
  const Color barColor = look.kind == BikeKind::Sport ? pal::kStreetMetal : pal::kChrome;
  AddPart(handlebar, "Bar", PrimitiveShape::Cube, {0, bar, -look.barBack}, {look.barHalfWidth * 2, 0.045f, 0.045f},
          barColor);
  for (float side : {1.0f, -1.0f})
    AddPart(handlebar, "Grip", PrimitiveShape::Cube, {(look.barHalfWidth - 0.06f) * side, bar, -look.barBack},
            {0.13f, 0.065f, 0.065f}, pal::kTyre);
  // AddModel leaves out the low fender for this kind.
  if (look.kind == BikeKind::Scrambler)  // the high fender under the yoke
    AddPart(handlebar, "HighFender", PrimitiveShape::Cube, {0, look.wheelRadius + 0.14f, 0.04f},
            {look.frontTyre + 0.07f, 0.04f, 0.5f}, look.paint);
}

void AddKindParts(GameObject* model, const BikeLook& look) {
  // Without a default case, the compiler can warn when a new kind is not handled.
  switch (look.kind) {
    case BikeKind::Standard: break;
    case BikeKind::Scrambler: AddScramblerParts(model, look); break;
    case BikeKind::Tourer: AddTourerParts(model, look); break;
    case BikeKind::Sport: AddSportParts(model, look); break;
    case BikeKind::Chopper: AddChopperParts(model, look); break;
  }
}

// Call it after the model's counted children are in place: others are fetched by index, and parts
// added earlier would shift them.
void AddRunningGear(GameObject* model, const BikeLook& look) {
  const Vector3 pivot(0, 0.46f, -0.2f), rear = RearHub(look), tank = TankCentre(look), rack = RackTop(look);
  // The chopper's two cylinders stand in for this block.
  if (look.kind != BikeKind::Chopper)
    AddPart(model, "Engine", PrimitiveShape::Cube, {0, 0.44f, 0.06f}, {0.3f, 0.34f, 0.44f}, pal::kStreetMetal);
  AddBetween(model, "Swingarm", PrimitiveShape::Cube, pivot + Vector3(0.1f, 0, 0), rear + Vector3(0.1f, 0, 0), 0.07f,
             Shade(look.paint, 0.6f));
  // Centred on the tank's top face, so half its thickness shows above the paint.
  AddPart(model, "TankStripe", PrimitiveShape::Cube, tank + Vector3(0, TankSize(look).y * 0.5f, 0),
          {0.1f, 0.012f, TankSize(look).z * 0.94f}, look.trim);
  AddPart(model, "Rack", PrimitiveShape::Cube, rack + Vector3(0, -0.015f, 0), {0.4f, 0.03f, 0.48f}, pal::kStreetMetal);
  AddPart(model, "RearFender", PrimitiveShape::Cube, rear + Vector3(0, look.wheelRadius + 0.05f, 0.05f),
          {look.rearTyre + 0.06f, 0.04f, 0.56f}, HasFairing(look) ? look.paint : look.trim, {-8, 0, 0});
  AddPart(model, "TailLight", PrimitiveShape::Cube, rack + Vector3(0, -0.08f, -0.25f), {0.16f, 0.06f, 0.04f},
          pal::kTailLight);
  AddKindParts(model, look);
}

}  // namespace scenes
