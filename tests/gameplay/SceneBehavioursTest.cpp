// The small behaviours placed on scene objects: door, self-destruct, the bike
// picker, props and panels, the editor marker.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/CallerToActive.h"
#include "gameplay/DestroyObject.h"
#include "gameplay/DoorOpenClose.h"
#include "gameplay/GizmoObject2.h"
#include "gameplay/OffParent.h"
#include "gameplay/pizzaboxoff.h"
#include "platform/engine/DebugDraw.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/VectorExpect.h"

using namespace engine;

namespace {

using testing_support::ExpectNear;

// The hinge's yaw of 30 tells world from local rotation: the door must end at 90 in the world,
// which is 90 - 30 = 60 against its parent. A script that set the local angle to 90 would give a
// world yaw of 120 and fail.
TEST(DoorOpenCloseTest, StandsOpenInWorldSpaceFromTheStart) {
  Engine eng;
  auto* hinge = GameObject::Create("hinge");
  hinge->transform()->SetEulerAngles({0, 30, 0});
  auto* door = GameObject::Create("door", hinge);
  auto* script = door->AddComponent<DoorOpenClose>();
  eng.Frame();
  ExpectNear(door->transform()->eulerAngles(), {0, 90, 0}, 1e-2f);
  ExpectNear(door->transform()->localEulerAngles(), {0, 60, 0}, 1e-2f);

  // A yaw of 10 is neither the open angle nor the hinge's, so the check after CloseTheDoor shows
  // that the call leaves the rotation as it was. OpenTheDoor then has to set an absolute world
  // yaw, since adding to 10 would miss 90.
  door->transform()->SetEulerAngles({0, 10, 0});
  script->CloseTheDoor();
  ExpectNear(door->transform()->eulerAngles(), {0, 10, 0}, 1e-2f);
  script->OpenTheDoor();
  ExpectNear(door->transform()->eulerAngles(), {0, 90, 0}, 1e-2f);
}

// The time runs on the scaled clock: 1 s at scale 0.5 takes 2 s of frames, so the object must
// still stand after 1.9 s and be gone after 2.1 s.
TEST(DestroyObjectTest, RemovesItsObjectAfterItsTimeOfGameTime) {
  struct Case {
    float time;
    double timeScale;
    double aliveAt;  // seconds of frames played
    double goneAt;
  };
  const Case cases[] = {{3.0f, 1.0, 2.9, 3.1}, {0.5f, 1.0, 0.4, 0.6}, {1.0f, 0.5, 1.9, 2.1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.time << " s at scale " << c.timeScale);
    Engine eng;
    Time::SetTimeScale(c.timeScale);
    auto* spark = GameObject::Create("spark");
    GameObject::Create("ember", spark);
    spark->AddComponent<DestroyObject>()->time = c.time;
    // Both objects are watched through Ref, which can be tested after destruction; the raw pointer
    // spark must not be used once the frames have run.
    Ref<GameObject> ref(spark);
    Ref<GameObject> child(spark->GetChild(0));
    // Seconds become frames at 60 per second. The first case checks that the object is alive after
    // 174 frames and gone after 186.
    const int aliveFrames = static_cast<int>(c.aliveAt * 60);
    for (int frame = 0; frame < aliveFrames; ++frame) eng.Frame();
    EXPECT_TRUE(ref);
    // The count goes on from aliveFrames instead of restarting, so goneAt is measured from the
    // object's creation too.
    for (int frame = aliveFrames; frame < static_cast<int>(c.goneAt * 60); ++frame) eng.Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(child) << "children go with it";
  }
}

class CallerToActiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::Use(&prefs);
    Logger::Instance().AddSink(log);
  }
  // The preferences hold a pointer to a member of this fixture, and the logger outlives the test,
  // so both must be detached before the members are destroyed.
  void TearDown() override {
    PlayerPrefs::Use(nullptr);
    Logger::Instance().RemoveSink(log);
  }
  // A holder of three hidden bike models, set up for the next frame.
  std::vector<GameObject*> MakeHolder() {
    auto* holder = GameObject::Create("riders");
    std::vector<GameObject*> models;
    for (const char* name : {"rider_0", "rider_1", "rider_2"}) {
      models.push_back(GameObject::Create(name, holder));
      // Hidden beforehand, so a model found active afterwards can only have been shown by the
      // component.
      models.back()->SetActive(false);
    }
    holder->AddComponent<CallerToActive>();
    return models;
  }

  MemoryPrefStore prefs;
  std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();
};

// The saved number is used directly as a child index, counted from 0. With nothing saved, child 1
// is shown; 3 and 7 lie past the last child, and then all three stay hidden.
TEST_F(CallerToActiveTest, ShowsTheChildAtTheSelectedBikesIndex) {
  struct Case {
    int selected;  // -1: never chosen
    int shown;     // -1: none
  };
  const Case cases[] = {{-1, 1}, {0, 0}, {1, 1}, {2, 2}, {3, -1}, {7, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    Engine eng;
    // The store belongs to the fixture and outlives each case's Engine. Without this, the unset
    // case would work only as the first row of the table.
    prefs.DeleteAll();
    if (c.selected >= 0) PlayerPrefs::SetInt("Selected_Car", c.selected);
    log->Clear();
    auto models = MakeHolder();
    eng.Frame();
    // With shown at -1 the comparison is false for all three indexes, so the same line also checks
    // that nothing is shown.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(models[i]->activeSelf(), i == c.shown) << "child " << i;
    if (c.shown >= 0) {
      EXPECT_EQ(log->CountExactly("rider_" + std::to_string(c.shown)), 1);
    }
  }
}

// Here -1 really is stored, unlike the table's -1, which leaves the key unset and gets child 1.
TEST_F(CallerToActiveTest, ANegativeChoiceShowsNothing) {
  Engine eng;
  PlayerPrefs::SetInt("Selected_Car", -1);
  auto models = MakeHolder();
  eng.Frame();
  for (auto* model : models) EXPECT_FALSE(model->activeSelf());
}

TEST(PropsTest, BoxesAndPanelsShowAndHide) {
  Engine eng;
  auto* customer = GameObject::Create("customer");
  auto* carried = GameObject::Create("carried box");
  auto* received = GameObject::Create("received box", customer);
  received->SetActive(false);
  auto* boxes = customer->AddComponent<pizzaboxoff>();
  boxes->pizzabox = carried;
  boxes->receivepizzabox = received;
  boxes->PizzaBoyBoxOff();
  EXPECT_FALSE(carried->activeSelf());
  // The check that follows reads activeInHierarchy, so the customer above the box has to be active
  // as well as the box itself.
  boxes->CustomerBoxOn();
  EXPECT_TRUE(received->activeInHierarchy());

  auto* panel = GameObject::Create("panel");
  auto* closer = GameObject::Create("close button", panel)->AddComponent<OffParent>();
  closer->Parent = panel;
  closer->OffBar();
  EXPECT_FALSE(panel->activeSelf());

  // Unset references are a scene mistake, not a crash.
  GameObject::Create("empty customer")->AddComponent<pizzaboxoff>()->PizzaBoyBoxOff();
  GameObject::Create("empty panel")->AddComponent<OffParent>()->OffBar();
}

// One recorded draw call. Lines fill from and to and keep an identity frame; cubes and spheres
// fill frame and leave both ends at zero.
struct Shape {
  std::string kind;
  Matrix4 frame{1.0f};
  Color color;
  bool wire = false;
  Vector3 from{0, 0, 0}, to{0, 0, 0};
};

class RecordingSink : public DebugDraw::Sink {
 public:
  void Line(const Vector3& from, const Vector3& to, const Color& color) override {
    shapes.push_back({"line", Matrix4(1.0f), color, false, from, to});
  }
  void Cube(const Matrix4& frame, const Color& color, bool wire) override {
    shapes.push_back({"cube", frame, color, wire});
  }
  void Sphere(const Matrix4& frame, const Color& color, bool wire) override {
    shapes.push_back({"sphere", frame, color, wire});
  }
  // Kept in call order, which the tests rely on when they pick shapes by index.
  std::vector<Shape> shapes;
};

class GizmoObject2Test : public ::testing::Test {
 protected:
  void SetUp() override {
    marker = GameObject::Create("marker");
    marker->transform()->SetPosition({1, 2, 3});
    marker->transform()->SetEulerAngles({0, 90, 0});
    marker->transform()->SetLocalScale({2, 2, 2});
    gizmo = marker->AddComponent<GizmoObject2>();
  }
  // DebugDraw holds a pointer to the fixture's sink, so it is cleared before that member goes
  // away.
  void TearDown() override { DebugDraw::SetSink(nullptr); }
  // The fourth component of 1 makes the frame's translation apply to the point; with 0 only
  // rotation and scale would.
  Vector3 Place(const Matrix4& frame, const Vector3& p) { return Vector3(frame * Vector4(p, 1)); }

  Engine eng;
  GameObject* marker = nullptr;
  GizmoObject2* gizmo = nullptr;
  RecordingSink sink;
};

// Covers both ways of having no sink: before one was installed, and after one was taken out again.
TEST_F(GizmoObject2Test, DrawsNothingWhileNoSinkIsInstalled) {
  eng.Frame();
  DebugDraw::SetSink(&sink);
  DebugDraw::SetSink(nullptr);
  eng.Frame();
  EXPECT_TRUE(sink.shapes.empty());
}

// Exactly one shape also shows that the forward ray is off unless asked for. The corner works out
// as 0.5 x 1.5 x 2 = 1.5 on each axis, and the quarter turn carries (x, y, z) to (z, y, -x).
TEST_F(GizmoObject2Test, ACubeInTheObjectsFrameWithItsEdgeAndColour) {
  DebugDraw::SetSink(&sink);
  gizmo->gizmoSize = 1.5f;
  gizmo->gizmoColor = {1, 0, 0, 1};
  eng.Frame();
  ASSERT_EQ(sink.shapes.size(), 1u);
  const Shape& cube = sink.shapes[0];
  EXPECT_EQ(cube.kind, "cube");
  EXPECT_FALSE(cube.wire);
  EXPECT_EQ(cube.color, (Color{1, 0, 0, 1}));
  ExpectNear(Place(cube.frame, {0, 0, 0}), {1, 2, 3});
  // A unit-cube corner lands at edge 1.5, doubled by the scale, turned a quarter about up.
  ExpectNear(Place(cube.frame, {0.5f, 0.5f, 0.5f}), Vector3(1, 2, 3) + Vector3(1.5f, 1.5f, -1.5f));
}

TEST_F(GizmoObject2Test, AWireSphereAndAForwardRay) {
  DebugDraw::SetSink(&sink);
  gizmo->gizmoShape = GizmoShape::Sphere;
  gizmo->wireMode = true;
  gizmo->drawRay = true;
  eng.Frame();
  ASSERT_EQ(sink.shapes.size(), 2u);
  const Shape& sphere = sink.shapes[0];
  EXPECT_EQ(sphere.kind, "sphere");
  EXPECT_TRUE(sphere.wire);
  SCOPED_TRACE("radius 1, scaled by 2; the ray 2 along forward (+x here), scaled by 2");
  // The sphere's frame maps a point at distance 1 to the surface, whereas the cube's corners sit
  // at 0.5 before the frame is applied.
  ExpectNear(Place(sphere.frame, {0, 0, 1}), Vector3(1, 2, 3) + Vector3(2, 0, 0));
  const Shape& ray = sink.shapes[1];
  EXPECT_EQ(ray.kind, "line");
  ExpectNear(ray.from, {1, 2, 3});
  ExpectNear(ray.to, Vector3(1, 2, 3) + Vector3(4, 0, 0));
}

}  // namespace
