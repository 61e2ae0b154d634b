// Turns a generated city into scene objects: ground, roads, blocks,
// buildings, the play-area volume, the start and spawn points, and the
// mission and driving-test layouts. Call while a scene is being built.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "scenes/city/CityLayout.h"

namespace scenes {

// The objects later wiring attaches components to. Valid while the scene
// lives; keep engine::Ref handles to hold one beyond the build.
struct CityObjects {
  engine::GameObject* root = nullptr;             // "City", parent of everything below
  engine::GameObject* ground = nullptr;           // solid box, top face at street level
  engine::GameObject* roads = nullptr;            // road and junction surfaces
  engine::GameObject* blocks = nullptr;           // sidewalks and parks
  engine::GameObject* buildings = nullptr;        // every "Building", a solid box each
  engine::GameObject* playArea = nullptr;         // one trigger box round the town: riding out of it fails the level
  engine::GameObject* taxiSpawnPoints = nullptr;  // a child per bike start pose
  engine::GameObject* customerSpawnPoints = nullptr;  // a child per free-ride customer, hidden until used
  std::vector<engine::GameObject*> missions;          // kMissionSlots entries, entry 0 none; all inactive
  std::vector<engine::GameObject*> missionTargets;    // each mission's "ReturnTarget" child, entry 0 none
  std::vector<engine::GameObject*> drivingTest;       // kDrivingTestSlots entries, entry 0 none; all inactive
};

CityObjects BuildCityObjects(const CityLayout& city);

}  // namespace scenes
