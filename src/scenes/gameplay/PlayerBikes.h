// The garage's five bikes as the gameplay scene holds them: every one is a
// complete rideable bike tagged "Player", and the spawner shows the one the
// player chose. The child layout below is what the trigger sequences index:
//
//   0 "Model", the part that leans into turns; its children by index:
//      0 Frame, 1 FrontWheel, 2 RearWheel, 3 Seat, 4 DeliveryBox, 5 Handlebar,
//      6 Headlight, 7 Tank, 8 Exhaust, 9 Driver (the rider, a ragdoll in
//      waiting), 10 SitPoint, 11 BoxSign, 12 PizzaInHand (hidden),
//      13 PillionSeat (hidden), 14 FootPegs (hidden)
//   1 "GuideArrow", turned towards the controller's target, hidden without one
//
// At a drop-off the rider hands the pizza over (4 and 11 hidden, 12 shown);
// at a pick-up the customer climbs on behind (the box parts 4 and 11 give way
// to the pillion parts 13 and 14: the four `bikeinternal` parts).
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace scenes {

inline constexpr int kBikeModelChild = 0;
inline constexpr int kBikeGuideArrowChild = 1;
inline constexpr int kBikeDeliveryBox = 4;
inline constexpr int kBikeDriver = 9;
inline constexpr int kBikeSitPoint = 10;
inline constexpr int kBikeBoxSign = 11;
inline constexpr int kBikePizzaInHand = 12;
inline constexpr int kBikePillionSeat = 13;
inline constexpr int kBikeFootPegs = 14;

// What every bike is wired to.
struct BikeWiring {
  engine::GameObject* controls = nullptr;                  // the on-screen driving controls
  std::vector<engine::Ref<engine::Transform>> roadPoints;  // where a reset may put the bike
};

// Bike `number` (1..5), active, at the parent's origin. Its body stands on
// its wheels: place its origin at MotorbikeController::rideHeight above the road.
engine::GameObject* BuildBike(engine::GameObject* parent, int number, const BikeWiring& wiring);

// The pick-up's four parts of a bike, in `bikeinternal` order: the delivery
// box and its sign (hidden while a customer rides along), then the pillion
// seat and foot pegs (shown meanwhile). Missing parts are left out.
std::vector<engine::GameObject*> BikeInternalParts(const engine::GameObject* bike);

// The bike number the player chose ("Selected_Car"); a number outside the
// garage rides bike 1, as the bike's controller does.
int SelectedBikeNumber();

}  // namespace scenes
