// The objects the spawner and the trigger rules index by number: mission
// layouts, driving-test courses and the customer figures in them.
//
// A customer figure's children, by the index the hand-over sequences use:
//   0 "RiderPoses": 0 unused, 1..5 the customer riding pillion on bike 1..5,
//     6 the pizza box on the rack (all hidden until a pick-up)
//   1 "Body", 3 "Head": the figure as it waits
//   2 "PizzaInHands", 4 "Cash": shown when a pizza is handed over (hidden)
//   5 the parking volume ("Customer" or "ReachPoint"): child 0 the pose the
//     bike is put in, child 1 the marking on the road
// The volume comes last so that destroying it moves no other index.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "scenes/city/CityLayout.h"

namespace scenes {

inline constexpr int kFigureVolumeChild = 5;
inline constexpr int kRiderPoseCount = 7;

// A figure at the site, tagged `tag` ("Customer" or "ReachPoint") like its
// trigger volume. Built at CustomerSite::AtFigure(CityPose{}, laneWidth) it
// is a free-ride customer template.
engine::GameObject* BuildCustomerFigure(engine::GameObject* parent, const std::string& name, const std::string& tag,
                                        const CustomerSite& site, engine::Color clothes);

// "Mission n", inactive: child 0 "StartPose"; then per customer its figure
// "Customer k" (tagged "Customer", the pick-up) and "Destination k" (tagged
// "ReachPoint", the drop-off); last "ReturnTarget", the guide arrow's first
// target. The spawner counts the tagged direct children.
engine::GameObject* BuildMissionLayout(engine::GameObject* parent, int number, const MissionLayout& mission);

// "DrivingTest n", inactive: child 0 "StartPose", child 1 "Hurdles" (each a
// "Vehicleee" trigger), child 2 "Finish" whose child 0 is the "ReachPoint"
// volume with the bike's pose as its child 0.
engine::GameObject* BuildDrivingTest(engine::GameObject* parent, int number, const DrivingTestLayout& test);

}  // namespace scenes
