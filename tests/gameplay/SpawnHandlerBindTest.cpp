// The scene and the scenarios reach the spawner and the bike's contact rules
// by name: every field in its order with its initial value, and the operations.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/AiCarStopScript.h"
#include "gameplay/PlayerTriggerHandler.h"
#include "gameplay/SpawnHandler.h"
#include "gameplay/failTrigger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/ClassWideState.h"
#include "state/GameConstants.h"

using namespace engine;

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Gives every component type the same signature, so the table below can hold a maker for each
// class and create the instance only when its case runs.
template <typename T>
Component* OnNewObject() {
  return GameObject::Create("holder")->AddComponent<T>();
}

// Compares whole ordered lists, so a field that is added, dropped, moved or given another default
// fails the test. A new bound field needs its row in the right place.
TEST(SpawnHandlerBindTest, FieldsInOrderWithTheirInitialValues) {
  BindSpawnAndTriggerTypes();
  BindSpawnAndTriggerTypes();  // binding twice changes nothing
  Engine eng;
  struct Case {
    const char* className;
    std::function<Component*()> make;
    Fields fields;
  };
  const Case cases[] = {
      {"SpawnHandler",
       OnNewObject<SpawnHandler>,
       {{"customerSpawnPoints", "none"},
        {"CustomerReachPoint", "none"},
        {"taxiSpawnPoints", "none"},
        {"characters", "[]"},
        {"spawnCube", "none"},
        {"missions", "[]"},
        {"drivingTest", "[]"},
        {"all_Taxis", "[]"},
        {"taxi", "none"},
        {"missionCustomers", "0"},
        {"missionCubes", "0"},
        {"_instance", "none"},
        {"R", "0"},
        {"C", "0"}}},
      {"MissionSpawner", OnNewObject<MissionSpawner>, {{"missions", "[]"}}},
      {"PlayerTriggerHandler",
       OnNewObject<PlayerTriggerHandler>,
       {{"spawnScript", "none"},
        {"parkingImg", "none"},
        {"blackoutImg", "none"},
        {"customer", "none"},
        {"once", "false"},
        {"minusXP", "false"},
        {"fixMinusXp", "50"},
        {"smove", "none"},
        {"oncecall", "false"},
        {"Driver_Thankining", "none"},
        {"bikeinternal", "[]"},
        {"rb", "none"},
        {"ControlBtns", "none"},
        {"citymap", "none"}}},
      {"failTrigger", OnNewObject<failTrigger>, {}},
      {"AiCarStopScript", OnNewObject<AiCarStopScript>, {{"sm", "none"}, {"holdFor", "3"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    const ClassInfo* info = Registry::Instance().FindClass(c.className);
    ASSERT_NE(info, nullptr);
    Component* instance = c.make();
    // Looking the class up by name and by instance must lead to the same ClassInfo object, not
    // just to an equal one.
    EXPECT_EQ(Registry::Instance().ClassOf(instance), info);
    Fields bound;
    // Values are read through the binding and compared as text: an unset reference reads "none",
    // an empty list "[]". No frame has run yet, so these are the values from construction.
    for (const auto& member : info->members()) bound.emplace_back(member.name, member.get(instance).Describe());
    EXPECT_EQ(bound, c.fields);
  }
}

TEST(SpawnHandlerBindTest, OperationsAreCalledByName) {
  // Class-wide state outlives a single test, so it is reset here and again at the end.
  scenes::ResetClassWideState();
  PlayerPrefs::Use(nullptr);
  BindSpawnAndTriggerTypes();
  Engine eng;
  // The root is both the spawner's object and its list of spawn points. With one child and one
  // figure, a random pick can only be index 0, which is why the checks may name GetChild(0).
  GameObject* root = GameObject::Create("SpawnHandler");
  GameObject::Create("Point", root)->SetActive(false);
  GameObject* figure = GameObject::Create("Figure");
  figure->SetActive(false);
  auto* spawner = root->AddComponent<SpawnHandler>();
  spawner->characters.push_back(figure);
  spawner->customerSpawnPoints = root;
  EXPECT_TRUE(CallOperation(spawner, "SpawnCharacter", {}));
  EXPECT_TRUE(root->GetChild(0)->activeSelf());
  EXPECT_TRUE(CallOperation(spawner, "SpawnChrPointOff", {}));
  EXPECT_FALSE(root->GetChild(0)->activeSelf());
  for (const char* op : {"SpawnTaxi", "FreeModeStartScene", "NewOrderAlert", "SpawnCube", "Delay1"})
    EXPECT_TRUE(CallOperation(spawner, op, {})) << op;
  // Arguments arrive as text and are converted by the binding: "1" for a number, "none" for an
  // empty reference.
  EXPECT_TRUE(CallOperation(spawner, "SpawnMission", {"1"}));
  EXPECT_TRUE(CallOperation(spawner, "SpawnDrivingTest", {"1"}));
  EXPECT_TRUE(CallOperation(spawner, "Delay", {"none"}));
  // A static operation is called through the class name, with no instance.
  EXPECT_TRUE(InvokeStatic("SpawnHandler", "ResetStatics", {}).ok());

  auto* rules = GameObject::Create("Bike")->AddComponent<PlayerTriggerHandler>();
  EXPECT_TRUE(CallOperation(rules, "Delaytraffic", {"none"}));
  // No frame has run since the call, so the flag must be set at once and not after a wait.
  EXPECT_TRUE(rules->once);
  scenes::ResetClassWideState();
}

}  // namespace
