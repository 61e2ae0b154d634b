// The real gameplay scene: through mission 3's telephone call the bike
// stands at the mission's start, in a kerb lane, for the whole 46 s. The
// traffic that comes up behind waits for it, so the rider loses no XP
// before they can even move.
#include <gtest/gtest.h>

#include "gameplay/GamePlayScript.h"
#include "platform/kits/KeepDistance.h"
#include "platform/kits/TrafficManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/SceneCatalog.h"
#include "scenes/gameplay/GamePlaySceneFixture.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

namespace gameplay_scene_test {
namespace {

TEST_F(GamePlaySceneTest, TrafficWaitsForTheBikeStandingThroughMissionThreesCall) {
  scenes::BindGameTypes();
  engine::PlayerPrefs::SetInt(PrefKeys::kSelectedMission, 3);
  engine::PlayerPrefs::SetInt(PrefKeys::kUnlockedMission, 3);
  engine::PlayerPrefs::SetInt(PrefKeys::kTotalXP, 100);
  GameConstants::currentMode = 4;
  auto& scene = Load();
  ASSERT_TRUE(GamePlayScript::_instance->ConversationPanelWindow->activeSelf()) << "the call is on";
  auto& manager = *scene.traffic->GetComponent<engine::TrafficManager>();
  int waitedBehind = 0;
  for (int frame = 0; frame < 60 * 46; ++frame) {
    engine.Frame();
    for (engine::GameObject* member : manager.Spawned())
      if (auto* driver = member->GetComponent<engine::KeepDistance>(); driver && driver->waitingFor() == Bike())
        ++waitedBehind;
  }
  EXPECT_GT(waitedBehind, 0) << "cars came by the standing bike";
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kTotalXP, 0), 100) << "no car bumped it";
}

}  // namespace
}  // namespace gameplay_scene_test
