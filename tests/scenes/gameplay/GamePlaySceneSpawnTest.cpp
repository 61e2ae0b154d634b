// Where the level sets the bike off: at a start point in a kerb lane, turned
// along its road the way of the first target, never facing away from it.
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/GamePlayScript.h"
#include "gameplay/SpawnHandler.h"
#include "platform/engine/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/city/CityConfig.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/gameplay/GamePlaySceneFixture.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

namespace gameplay_scene_test {
namespace {

using engine::GameObject;
using engine::Vector3;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

// The bike faces along a street (the town's roads run north-south and
// east-west) and the goal lies ahead of it or at most square to it.
void ExpectSetOffTowards(const GameObject& bike, const Vector3& goal) {
  const Vector3 forward = glm::normalize(Flat(bike.transform()->forward()));
  EXPECT_NEAR(std::max(std::abs(forward.x), std::abs(forward.z)), 1, 1e-3f) << "along a road";
  const Vector3 toGoal = Flat(goal - bike.transform()->position());
  EXPECT_GE(glm::dot(forward, toGoal), 0) << "the goal lies behind the bike";
}

TEST_F(GamePlaySceneTest, EveryStartPointCanTurnTheBikeRoundIntoTheOtherKerbLane) {
  auto& scene = Load();
  const scenes::CityLayout city = scenes::GenerateCity(scenes::GameCityConfig());
  ASSERT_GT(scene.taxiSpawnPoints->childCount(), 1);
  for (const GameObject* start : scene.taxiSpawnPoints->children()) {
    SCOPED_TRACE(start->name());
    const GameObject* turned = start->GetChild(0);
    ASSERT_TRUE(turned);
    const Vector3 there = turned->transform()->position(), here = start->transform()->position();
    EXPECT_LT(glm::dot(turned->transform()->forward(), start->transform()->forward()), -0.999f);
    EXPECT_TRUE(city.roads.OnCarriageway(there)) << "on the road";
    const Vector3 across = Flat(there - here);
    EXPECT_NEAR(glm::dot(across, start->transform()->forward()), 0, 1e-3f) << "beside the start, not along";
    EXPECT_GE(glm::length(across), scenes::GameCityConfig().laneWidth) << "in the far lane";
  }
}

// Each load draws its own start point and customer.
TEST_F(GamePlaySceneTest, AFreeOrCareerRideSetsOffTowardsItsFirstCustomer) {
  for (int menuMode : {GameConstants::kFreeRideMode, GameConstants::kCareerMode})
    for (int ride = 0; ride < 6; ++ride) {
      SCOPED_TRACE("mode " + std::to_string(menuMode) + ", ride " + std::to_string(ride));
      GameConstants::currentMode = menuMode;
      Load();
      const SpawnHandler* spawner = GamePlayScript::_instance->spawnhandler.get();
      ExpectSetOffTowards(*Bike(), spawner->customerSpawnPoints->GetChild(spawner->R)->transform()->position());
    }
}

TEST_F(GamePlaySceneTest, AMissionSetsOffTowardsItsFirstTargetWhenTheCallEnds) {
  for (int mission : {1, 2, 6, 11, 16, 19}) {
    SCOPED_TRACE("mission " + std::to_string(mission));
    GameConstants::currentMode = GameConstants::kMissionMode;
    engine::PlayerPrefs::SetInt(PrefKeys::kSelectedMission, mission);
    Load();
    GamePlayScript::_instance->OkGotIt();
    ASSERT_TRUE(Controller()->target);
    ExpectSetOffTowards(*Bike(), Controller()->target->position());
  }
}

}  // namespace
}  // namespace gameplay_scene_test
