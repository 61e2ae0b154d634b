// scenes/city: the gameplay scene's town. It is first pure data, generated
// from a fixed seed (GenerateCity), then turned into scene objects
// (BuildCityObjects).
//
// The whole city as data: roads, blocks, traffic routes, where bikes start
// and customers wait, and the mission and driving-test layouts.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"
#include "scenes/city/CityBox.h"
#include "scenes/city/CityPose.h"
#include "scenes/city/CustomerSite.h"
#include "scenes/city/RoadGraph.h"
#include "scenes/city/StreetFurniture.h"

namespace scenes {

// The road between two neighbouring junctions.
struct RoadSegment {
  int from = -1;  // junction nodes at both ends
  int to = -1;
  std::vector<int> nodes;  // from, the nodes along it, to
  std::vector<int> edges;  // edge k joins nodes[k] and nodes[k + 1]
  int lanesPerDirection = 1;
  float laneWidth = 3.5f;
  CityBox carriageway;  // between the junctions' squares

  bool operator==(const RoadSegment&) const = default;
};

struct RoadJunction {
  int node = -1;
  CityBox square;
  bool operator==(const RoadJunction&) const = default;
};

struct CityBlock {
  int column = 0;  // 0 at the west edge
  int row = 0;     // 0 at the south edge
  CityBox lot;     // inside the sidewalks
  bool park = false;
  bool operator==(const CityBlock&) const = default;
};

// A closed loop in one lane, right-hand traffic. waypoints[k] is the lane
// point beside nodes[k]; the last one leads back to the first.
struct TrafficRoute {
  std::vector<int> nodes;
  std::vector<engine::Vector3> waypoints;
  int lane = 0;  // 0 is the kerb lane
  bool operator==(const TrafficRoute&) const = default;
};

// A closed walk around one block on its sidewalk.
struct PedestrianLoop {
  std::vector<engine::Vector3> waypoints;
  int block = -1;
  bool operator==(const PedestrianLoop&) const = default;
};

struct MissionCustomer {
  CustomerSite pickUp;   // "Customer" volume
  CustomerSite dropOff;  // "ReachPoint" volume
  bool operator==(const MissionCustomer&) const = default;
};

struct MissionLayout {
  CityPose start;  // child 0: the bike during the telephone call
  std::vector<MissionCustomer> customers;
  engine::Vector3 returnTarget{0, 0, 0};  // the guide arrow's first target

  bool IsUsed() const { return !customers.empty(); }
  bool operator==(const MissionLayout&) const = default;
};

// A lane marked out on the roads by hurdles on both sides.
struct DrivingTestLayout {
  CityPose start;                       // child 0
  std::vector<engine::Vector3> course;  // centre line: start, each turn, end
  float laneWidth = 0;                  // between the hurdles' inner faces
  std::vector<CityBox> hurdles;         // "Vehicleee" volumes
  CityBox finish;                       // "ReachPoint" volume at the end of the lane
  CityPose finishPose;                  // its child 0

  bool IsUsed() const { return !course.empty(); }
  bool operator==(const DrivingTestLayout&) const = default;
};

// The harbour on the north edge (see Waterfront.h); unused when the config
// has none.
struct Waterfront {
  std::vector<RoadSegment> roads;       // the quay road's stretches, then the streets down to it
  std::vector<RoadJunction> junctions;  // where those streets meet the quay road
  CityBox quay;                         // the walk from the quay road's kerb to the edge, its top at street level
  float waterLine = 0;                  // height of the still water, below street level
  CityBox sea;                          // the water's extent out from the quay; its top face is the water line
  std::vector<StreetItem> furniture;    // lamps and benches along the quay's edge

  bool IsUsed() const { return !roads.empty(); }
  bool operator==(const Waterfront&) const = default;
};

struct CityLayout {
  uint32_t seed = 0;
  CityBox playArea;         // leaving it fails the level
  CityBox ground;           // top face at street level, wider than the play area
  float sidewalkWidth = 0;  // round every block, between the kerb and the lot

  RoadGraph roads;
  std::vector<RoadSegment> segments;
  std::vector<RoadJunction> junctions;
  std::vector<CityBlock> blocks;
  std::vector<CityBox> buildings;

  std::vector<TrafficRoute> carRoutes;
  std::vector<PedestrianLoop> pedestrianLoops;

  std::vector<CityPose> bikeStarts;             // in kerb lanes around the pizzeria
  std::vector<CityPose> bikeStartsTurned;       // bikeStarts[k] the other way: the far kerb lane
  std::vector<CustomerSite> customerSpawns;     // free-ride customers appear at these figures
  std::vector<MissionLayout> missions;          // kMissionSlots entries, entry 0 unused
  std::vector<DrivingTestLayout> drivingTests;  // kDrivingTestSlots entries, entry 0 unused
  std::vector<StreetItem> furniture;            // lamps, trees, benches, bins, bus stops
  Waterfront waterfront;

  // Every parking, destination and hurdle volume (the play area aside).
  std::vector<CityBox> TriggerVolumes() const;
  bool operator==(const CityLayout&) const = default;
};

}  // namespace scenes
