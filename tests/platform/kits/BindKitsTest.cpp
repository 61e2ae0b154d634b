/*
 * Drives kit components through the reflection layer and compares the result with their C++ state.
 * Text tokens become values, members and operations are found by string, and the typed fields are
 * then read to see that the call landed, or set directly to see that the reflected read follows.
 * The fixture's constructor binds the engine, UI and kit types before a test body runs, since the
 * lookups by name depend on it. The helpers expect success; the test that wants a refusal calls
 * SetMember itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/kits/BindKits.h"
#include "platform/kits/Camera.h"
#include "platform/kits/ChaseCamera.h"
#include "platform/kits/KitFixture.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/kits/PathMover.h"
#include "platform/kits/TrafficManager.h"
#include "platform/kits/Vehicle.h"
#include "platform/ui/BindUi.h"
#include "platform/ui/RenderTexture.h"

namespace engine {
namespace {

class BindKitsTest : public kittest::KitFixture {
 protected:
  // A fixture is built anew for each test, so the three binds run repeatedly when several tests
  // share a process and must put up with that.
  BindKitsTest() {
    BindEngineTypes();
    BindUiTypes();
    BindKitTypes();
  }
  // The kind comes from the token alone: "5" arrives as an int even where the field is a float,
  // and the binding has to convert it. A failure is recorded and the test goes on; the error text
  // is only read when the expectation fails.
  void Write(Component* target, const char* member, const char* token) {
    const auto written = SetMember(Value(target), member, Value::Parse(token));
    EXPECT_TRUE(written.ok()) << member << ": " << written.error();
  }
  void Call(Component* target, const char* operation, std::vector<Value> args) {
    const auto called = InvokeOperation(Value(target), operation, args);
    EXPECT_TRUE(called.ok()) << operation << ": " << called.error();
  }
};

// The on-screen buttons and the scenario runner drive the bike by name.
TEST_F(BindKitsTest, TheBikeIsDrivenByName) {
  auto* rider = GameObject::Create("Bike")->AddComponent<MotorbikeController>();
  Call(rider, "Accelerate", {Value::Parse("true")});
  Call(rider, "Brake", {Value::Parse("true")});
  Call(rider, "Steer", {Value::Parse("-0.25")});
  EXPECT_TRUE(rider->throttleInput);
  EXPECT_TRUE(rider->brakeInput);
  EXPECT_EQ(rider->steerInput, -0.25f);
  Call(rider, "SetBikeModel", {Value::Parse("5")});
  // The expected speed is taken from the model table, not written as a number, so retuning model 5
  // does not break the test.
  EXPECT_EQ(GetMember(Value(rider), "topSpeed").value().AsDouble(), BikeModel::Number(5).topSpeed);
  GameObject* shop = GameObject::Create("Shop");
  // The transform goes in as a plain Component pointer, so the binding has to narrow it back to
  // what the target field holds.
  ASSERT_TRUE(SetMember(Value(rider), "target", Value(static_cast<Component*>(shop->transform()))).ok());
  EXPECT_EQ(rider->target.get(), shop->transform());
  EXPECT_FALSE(GetMember(Value(rider), "parked").value().AsBool());
}

// Scenarios read how far the chase camera stands off and jolt it by name.
TEST_F(BindKitsTest, TheChaseCamerasFeelReadsAndShakesByName) {
  auto* rig = GameObject::Create("BikeCamera")->AddComponent<ChaseCamera>();
  Write(rig, "avoidColliders", "false");
  Write(rig, "lookAhead", "2.5");
  EXPECT_FALSE(rig->avoidColliders);
  EXPECT_EQ(rig->lookAhead, 2.5f);
  // No frame has run and no target is set, so -1 marks "no distance"; a real distance cannot be
  // negative.
  EXPECT_EQ(GetMember(Value(rig), "boom").value().AsDouble(), -1.0) << "not placed yet";
  Call(rig, "Shake", {Value::Parse("0.5")});
  EXPECT_EQ(GetMember(Value(rig), "shake").value().AsDouble(), 0.5);
}

// The dev overlay and scenarios see which layers a camera draws and where.
TEST_F(BindKitsTest, ACamerasLayersAndTextureReadByName) {
  auto* map = GameObject::Create("MapCamera")->AddComponent<Camera>();
  // The mask has all 32 bits set, which reads as -1 once it is seen as a signed int.
  EXPECT_EQ(GetMember(Value(map), "cullingMask").value().AsInt(), -1) << "every layer, bit 31 included";
  EXPECT_EQ(GetMember(Value(map), "targetTexture").value().ToText(), "") << "draws the screen";
  // 5 is binary 101, so layers 0 and 2 show while 1 and 30 do not.
  Write(map, "cullingMask", "5");
  EXPECT_TRUE(map->Draws(0) && map->Draws(2));
  EXPECT_FALSE(map->Draws(1) || map->Draws(30));
  map->targetTexture = std::make_shared<RenderTexture>(8, 8, "CityMap");
  EXPECT_EQ(GetMember(Value(map), "targetTexture").value().ToText(), "CityMap");
}

TEST_F(BindKitsTest, VehicleStatusReadsAndWritesByMemberName) {
  auto* vehicle = GameObject::Create("Car")->AddComponent<Vehicle>();
  Write(vehicle, "vehicleStatus", "ChasePlayer");
  EXPECT_EQ(vehicle->vehicleStatus, VehicleStatus::ChasePlayer);
  // An enum value may be written bare or with its type name in front, but it reads back bare. An
  // unknown name is refused instead of falling back to some default.
  Write(vehicle, "vehicleStatus", "VehicleStatus.EmptyOn");
  EXPECT_EQ(GetMember(Value(vehicle), "vehicleStatus").value().ToText(), "EmptyOn");
  EXPECT_FALSE(SetMember(Value(vehicle), "vehicleStatus", Value::Parse("Parked")).ok());
}

TEST_F(BindKitsTest, ClassWideInstancesAreReachableByClassName) {
  auto* traffic = GameObject::Create("Traffic")->AddComponent<TrafficManager>();
  auto* rig = GameObject::Create("BikeCamera")->AddComponent<ChaseCamera>();
  GameObject* lens = GameObject::Create("Main Camera");
  lens->SetTag("MainCamera");
  auto* camera = lens->AddComponent<Camera>();
  // Nothing here assigns the instances: creating the components is enough for the class-wide
  // lookups to find them.
  EXPECT_EQ(GetStatic("TrafficManager", "Instance").value().AsComponent(), traffic);
  EXPECT_EQ(GetStatic("ChaseCamera", "current").value().AsComponent(), rig);
  EXPECT_EQ(GetStatic("Camera", "main").value().AsComponent(), camera);
  Write(camera, "farClipPlane", "300");
  // This member's reflected name is shorter than its field, nearClipPlane, whereas farClipPlane
  // goes by the same name in both.
  Write(camera, "nearClip", "0.5");
  EXPECT_EQ(camera->farClipPlane, 300.0f);
  EXPECT_EQ(camera->nearClipPlane, 0.5f);
  // Both objects are still alive at this point, so the references are emptied by the reset and not
  // by destruction.
  ResetKitStatics();
  EXPECT_FALSE(TrafficManager::Instance);
  EXPECT_FALSE(ChaseCamera::current);
}

TEST_F(BindKitsTest, TrafficAndPathMoversAnswerTheirNames) {
  auto* traffic = GameObject::Create("Traffic")->AddComponent<TrafficManager>();
  GameObject* police = GameObject::Create("Police");
  ASSERT_TRUE(SetMember(Value(traffic), "chaseVehicleTemplates", Value(std::vector<Value>{Value(police)})).ok());
  Write(traffic, "maxChaseVehicles", "1");
  Write(traffic, "vehicleCount", "4");
  // With true the police car stays active; with an empty argument list it is switched off, so the
  // argument has to be optional and its default must differ from true.
  Call(traffic, "OffAi", {Value::Parse("true")});
  EXPECT_TRUE(police->activeSelf());
  Call(traffic, "OffAi", {});
  EXPECT_FALSE(police->activeSelf());
  EXPECT_EQ(traffic->vehicleCount, 4);

  auto* mover = GameObject::Create("Car")->AddComponent<PathMover>();
  Call(mover, "Stop", {});
  EXPECT_TRUE(GetMember(Value(mover), "stopped").value().AsBool());
  Call(mover, "Resume", {});
  EXPECT_FALSE(mover->stopped());
  Write(mover, "speed", "7.5");
  EXPECT_EQ(mover->speed, 7.5f);
}

}  // namespace
}  // namespace engine
