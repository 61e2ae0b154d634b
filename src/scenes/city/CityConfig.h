// What the city generator makes, as settings with defaults.
#pragma once

#include <cstdint>
#include <vector>

namespace scenes {

// The seed of the game's own city.
inline constexpr uint32_t kCitySeed = 20260318u;
// Mission and driving-test arrays are indexed by number; entry 0 is unused.
inline constexpr int kMissionSlots = 20;
inline constexpr int kDrivingTestSlots = 4;
inline constexpr int kMaxMissionCustomers = 4;

struct CityConfig {
  uint32_t seed = kCitySeed;

  // Road grid: blocksPerSide x blocksPerSide blocks between straight roads.
  int blocksPerSide = 10;
  float blockPitch = 60;  // centre line to centre line
  int avenueEvery = 5;    // every n-th line, the outer ring included, is an avenue
  int avenueLanes = 2;    // per direction
  int streetLanes = 1;
  float laneWidth = 3.5f;
  float sidewalkWidth = 3.0f;
  float nodeSpacing = 15;     // road nodes along a stretch between junctions
  float playAreaMargin = 20;  // open ground between the ring road and the city edge
  float groundMargin = 70;    // ground beyond the city edge, so leaving it is visible
  float playAreaHeight = 150;
  float playAreaDepth = 30;  // below street level: a rider dropping through stays inside a while
  int closedStreets = 8;     // street stretches turned into plazas

  // The harbour on the north edge: a quay road joined to the ring road by
  // streets down from these grid lines.
  bool waterfront = true;
  std::vector<int> quayStreetLines{1, 5, 9};
  float quayRoadGap = 20;  // from the ring road's centre line to the quay road's
  float waterDrop = 1.2f;  // from street level down to the water

  // Blocks.
  float parkShare = 0.08f;
  float buildingSetback = 0.5f;  // from the sidewalk
  float alleyWidth = 3.0f;
  float storeyHeight = 3.0f;
  float yardShare = 0.12f;  // building plots left empty

  // Traffic.
  int carLoops = 10;  // besides the ring road in both directions
  int maxLoopBlocks = 4;

  // Bikes and customers.
  int bikeStarts = 8;
  float bikeStartRadius = 100;   // around the pizzeria at the centre
  int customerSpawnRegions = 4;  // one free-ride spawn point per region, regions^2 in all

  // Missions: every tour must fit the mission's countdown at a brisk ride.
  std::vector<float> missionSeconds;  // entry n - 1 for mission n; missing ones count as 100
  float riderSpeed = 12;              // m/s through town
  float stopSeconds = 9;              // parking gauge and hand-over at each stop
  float spareSeconds = 10;
  float firstLegShare = 0.4f;  // of the distance budget, for the ride from the start point
  float minLeg = 60;           // metres of road between successive stops

  // Driving tests 1 to 3: turns and lane width of each course.
  std::vector<int> courseTurns{0, 1, 3, 5};
  std::vector<float> courseWidths{0, 5.0f, 4.2f, 3.4f};
  float hurdleLength = 2.0f;
  float hurdleGap = 1.0f;
  float hurdleThickness = 0.4f;
  float hurdleHeight = 1.0f;
};

// The game's city: the fixed seed and the missions' countdowns.
CityConfig GameCityConfig();

}  // namespace scenes
