// How each of the garage's five bikes looks: its own kind of motorbike (a
// standard, a scrambler, a tourer, a sport bike and a chopper), paint and
// trim. Heights are in the "Model" child's frame, whose origin lies on the
// road under the bike's centre, so that the lean turns the bike about its
// tyres' contact with the road.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace scenes {

enum class BikeKind { Standard, Scrambler, Tourer, Sport, Chopper };

struct BikeLook {
  BikeKind kind = BikeKind::Standard;
  engine::Color paint;
  engine::Color trim;
  engine::Color helmet;
  float wheelRadius = 0.32f;
  float frontTyre = 0.12f;  // widths
  float rearTyre = 0.14f;
  float rake = 25;          // degrees the steering axis leans back
  float forkLength = 0.8f;  // front hub to the top of the fork, along the axis
  float barRise = 0.12f;    // the bars above the fork's top
  float barBack = 0.12f;    // and pulled back towards the rider
  float barHalfWidth = 0.34f;
  float seatTop = 0.86f;
  float seatLength = 0.55f;
  float seatAt = -0.25f;        // the seat's centre along the bike
  float frontHubAhead = 0.67f;  // the front hub from the bike's centre
  engine::Vector3 tank{0.32f, 0.2f, 0.42f};
};

inline constexpr float kBikeRearHubBehind = 0.67f;  // the rear hub from the bike's centre

// Bike `number` (1..5; another number gets bike 1's look).
const BikeLook& BikeLookNumber(int number);

// Where the steering axis meets the front hub and the fork's top, and where
// the grips are, in the model's frame.
engine::Vector3 FrontHub(const BikeLook& look);
engine::Vector3 ForkTop(const BikeLook& look);
engine::Vector3 Grip(const BikeLook& look, float side);
engine::Vector3 RearHub(const BikeLook& look);
// The tank's centre and size: between the fork's top and the seat.
engine::Vector3 TankCentre(const BikeLook& look);
engine::Vector3 TankSize(const BikeLook& look);
// The top of the rack behind the seat, where the pizza box rides.
engine::Vector3 RackTop(const BikeLook& look);
// The headlight's place: on the fork, or in a fairing's nose.
engine::Vector3 HeadlightAt(const BikeLook& look);

// A wheel under `wheel` (its hub): the tyre and two spokes on a spinning
// holder, which is returned.
engine::GameObject* AddWheel(engine::GameObject* wheel, const BikeLook& look, float width);
// The fork, its yoke, the bar and grips under the steering holder.
void AddSteering(engine::GameObject* handlebar, const BikeLook& look);
// The parts of the bike's kind that no other has, appended to the model.
void AddKindParts(engine::GameObject* model, const BikeLook& look);
// Engine, swingarm, rack, fenders and tail light, appended to the model.
void AddRunningGear(engine::GameObject* model, const BikeLook& look);

}  // namespace scenes
