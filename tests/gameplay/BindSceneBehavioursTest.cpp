// Scenes and scenarios reach these components by name: every field under its
// name, in its order, with its initial value, and the operations scene events call.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/BikeComponents.h"
#include "gameplay/BindSceneBehaviours.h"
#include "gameplay/CallerToActive.h"
#include "gameplay/CamRotate.h"
#include "gameplay/CameraFollowPlayer.h"
#include "gameplay/DestroyGameObject.h"
#include "gameplay/DestroyObject.h"
#include "gameplay/DoorOpenClose.h"
#include "gameplay/EffectData.h"
#include "gameplay/GizmoObject2.h"
#include "gameplay/OffParent.h"
#include "gameplay/PizzaBoyScript.h"
#include "gameplay/Roratebtn.h"
#include "gameplay/RotateBike.h"
#include "gameplay/StatusInGame.h"
#include "gameplay/pizzaboxoff.h"
#include "gameplay/returnTaget.h"
#include "gameplay/rotatebreak.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"

using namespace engine;

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;  // name, initial value described

// One row per bound class. The field list is compared as a whole, so a missing, extra, renamed or
// reordered field fails, as does a changed initial value.
struct Case {
  const char* className;
  // A function rather than a pointer, because components must be created on a game object while
  // the plain records are local variables.
  std::function<Identity*()> make;
  Fields fields;
};

// Returns a factory and creates nothing itself. The object is made when the loop reaches its row,
// and each component gets a holder of its own, so no two classes share a game object.
template <typename T>
std::function<Identity*()> OnNewObject() {
  return [] { return GameObject::Create("holder")->AddComponent<T>(); };
}

// No frame runs in this test, so Start cannot alter a field and the values read are the ones the
// constructors leave.
TEST(BindSceneBehavioursTest, FieldsInOrderWithTheirInitialValues) {
  gameplay::BindSceneBehaviours();
  gameplay::BindSceneBehaviours();  // binding twice changes nothing
  Engine eng;
  // The two records are not components and live on the stack. Their rows capture them by
  // reference, so they must outlive the loop over the cases.
  EffectData record;
  BikeComponents::CameraViewSetting views;
  // Values are compared as described text: an unset reference reads "none" and an empty list "[]".
  // A nested record lists its values without names, so "[[], 5, 1, 20]" repeats the four fields of
  // CameraViewSetting in order. A row with no fields still requires the class to be registered.
  const Case cases[] = {
      {"BikeComponents",
       OnNewObject<BikeComponents>(),
       {{"handleTrigger", "none"},
        {"sitPoint", "none"},
        {"driver", "none"},
        {"deathSoundClips", "[]"},
        {"driving", "true"},
        {"forcePoint", "none"},
        {"cameraViewSetting", "[[], 5, 1, 20]"},
        {"bikeControl", "none"},
        {"aiVechicle", "none"},
        {"isRiderKill", "false"},
        {"player", "none"}}},
      {"CameraViewSetting",
       [&views] { return &views; },
       {{"cameraViews", "[]"}, {"distance", "5"}, {"height", "1"}, {"Angle", "20"}}},
      {"CallerToActive", OnNewObject<CallerToActive>(), {}},
      {"CameraFollowPlayer", OnNewObject<CameraFollowPlayer>(), {{"target", "none"}}},
      {"CamRotate",
       OnNewObject<CamRotate>(),
       {{"camObj", "none"}, {"target", "none"}, {"speed", "0"}, {"prevPos", "(0, 0)"}}},
      {"RotateBike", OnNewObject<RotateBike>(), {}},
      {"StatusInGame", OnNewObject<StatusInGame>(), {{"hp", "100"}}},
      {"PizzaBoyScript", OnNewObject<PizzaBoyScript>(), {}},
      {"pizzaboxoff",
       OnNewObject<pizzaboxoff>(),
       {{"pizzabox", "none"}, {"receivepizzabox", "none"}, {"PakingPt", "none"}}},
      {"returnTaget", OnNewObject<returnTaget>(), {{"Target", "none"}}},
      {"rotatebreak", OnNewObject<rotatebreak>(), {}},
      {"Roratebtn", OnNewObject<Roratebtn>(), {}},
      {"DoorOpenClose", OnNewObject<DoorOpenClose>(), {}},
      {"DestroyGameObject",
       OnNewObject<DestroyGameObject>(),
       {{"clearDistance", "150"},
        {"myRoot", "none"},
        {"myBody", "none"},
        {"isStaticMan", "false"},
        {"human", "false"},
        {"vehicle", "false"},
        {"PoliceChase", "false"},
        {"isAuto", "false"}}},
      {"DestroyObject", OnNewObject<DestroyObject>(), {{"time", "3"}}},
      {"OffParent", OnNewObject<OffParent>(), {{"Parent", "none"}}},
      {"GizmoObject2",
       OnNewObject<GizmoObject2>(),
       {{"gizmoShape", "GizmoShape.Cube"},
        {"gizmoColor", "RGBA(1, 1, 1, 1)"},
        {"gizmoSize", "1"},
        {"wireMode", "false"},
        {"drawRay", "false"},
        {"rayLength", "2"}}},
      {"EffectData",
       [&record] { return &record; },
       {{"m_bFoldoutOpen", "true"},
        {"m_fTimeSec", "0"},
        {"m_goEffect", "none"},
        {"m_bTransformFoldout", "true"},
        {"m_goPos", "(0, 0, 0)"},
        {"m_goRotation", "(0, 0, 0)"},
        {"m_goScale", "(1, 1, 1)"},
        {"m_bSortingFoldout", "true"},
        {"m_SortingLayerID", "0"},
        {"m_SortingOrder", "0"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    const ClassInfo* info = Registry::Instance().FindClass(c.className);
    // ASSERT ends the test here, because a null `info` would be dereferenced below.
    ASSERT_NE(info, nullptr);
    Identity* instance = c.make();
    // Looks the class up from the instance through its Identity pointer and expects the very same
    // ClassInfo, so name and object lead to one entry.
    EXPECT_EQ(Registry::Instance().ClassOf(instance), info);
    Fields bound;
    // Walks the members in binding order and reads each through its getter, which also proves that
    // the getter works on a real instance.
    for (const auto& member : info->members()) bound.emplace_back(member.name, member.get(instance).Describe());
    EXPECT_EQ(bound, c.fields);
  }
}

TEST(BindSceneBehavioursTest, SceneEventsCallOperationsByName) {
  // Bound again here so that this test can run alone or before the other one.
  gameplay::BindSceneBehaviours();
  Engine eng;
  auto* panel = GameObject::Create("panel");
  auto* closer = GameObject::Create("close", panel)->AddComponent<OffParent>();
  // The component is passed as a plain Component*, so the lookup has to find OffParent from the
  // instance to know the field "Parent".
  ASSERT_TRUE(SetMember(Value(static_cast<Component*>(closer)), "Parent", Value(panel)).ok());
  // The operation switches off the object stored in the field just set, so the check on the panel
  // covers both the write and the call.
  EXPECT_TRUE(CallOperation(closer, "OffBar", {}));
  EXPECT_FALSE(panel->activeSelf());

  auto* door = GameObject::Create("door")->AddComponent<DoorOpenClose>();
  // The door stands at yaw 90 right after the call. No frame runs in between, so the turn is
  // immediate.
  EXPECT_TRUE(CallOperation(door, "OpenTheDoor", {}));
  EXPECT_NEAR(door->transform()->eulerAngles().y, 90, 1e-2f);
  EXPECT_TRUE(CallOperation(door, "CloseTheDoor", {}));

  auto* bike = GameObject::Create("bike")->AddComponent<BikeComponents>();
  // A null entry keeps its place in the list and is described as "none", next to the quoted name
  // of the real clip.
  bike->deathSoundClips = {std::make_shared<AudioClip>("argh", 1.0), nullptr};
  EXPECT_EQ(GetMember(Value(static_cast<Component*>(bike)), "deathSoundClips").value().Describe(), "[\"argh\", none]");
  // This bike has no driver, player or vehicle, and Start has not run. Both operations must be
  // found by name and cope with nothing being set.
  for (const char* op : {"deadRider", "PlayerRagDoll"}) EXPECT_TRUE(CallOperation(bike, op, {})) << op;
  auto* lever = GameObject::Create("lever")->AddComponent<rotatebreak>();
  for (const char* op : {"RotateTo45", "RotateTo0"}) EXPECT_TRUE(CallOperation(lever, op, {})) << op;

  auto* gizmo = GameObject::Create("marker")->AddComponent<GizmoObject2>();
  // An enum field accepts the bare name of a value as text, although its description carries the
  // type in front, as in "GizmoShape.Cube".
  ASSERT_TRUE(SetMember(Value(static_cast<Component*>(gizmo)), "gizmoShape", Value("Sphere")).ok());
  EXPECT_EQ(gizmo->gizmoShape, GizmoShape::Sphere);
}

}  // namespace
