// The rider falls off as a ragdoll only once `driving` is cleared: limbs go
// to physics, the body is thrown back, a cry unless the bike stands empty,
// and the figure is cleared away ten seconds later.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gameplay/BikeComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

using namespace engine;

namespace {

// A figure of limbs, each with a kinematic body and a switched-off collider,
// as a rider sits while the animation drives it. One limb is hidden. The
// limbs stand a metre apart, so once they fall they do not collide.
struct Figure {
  // These raw pointers own nothing. The root can be destroyed while the Figure still exists, so a
  // test that waits for the clearing watches a Ref<GameObject> instead.
  GameObject* root = nullptr;
  std::vector<Rigidbody*> bodies;
  std::vector<Collider*> colliders;
  Rigidbody* spine = nullptr;

  // Builds the chain hips, spine, head, with the hidden arm on the hips. Seen from the root the
  // heights add up to 1, 2, 3 and 0 m, so spheres of radius 0.2 m keep a gap of 0.6 m between
  // neighbours.
  Figure(const char* name, GameObject* parent) {
    root = GameObject::Create(name, parent);
    GameObject* hips = Limb("hips", root, 1);
    spine = Limb("spine", hips, 1)->GetComponent<Rigidbody>();
    Limb("head", spine->gameObject(), 1);
    Limb("hidden arm", hips, -1)->SetActive(false);
  }
  // Records the body and collider in the two lists as well as returning the limb. Limp and Rigid
  // therefore still inspect the hidden arm, which a search of active objects could miss.
  GameObject* Limb(const char* name, GameObject* parent, float above) {
    auto* limb = GameObject::Create(name, parent);
    limb->transform()->SetLocalPosition({0, above, 0});
    auto* body = limb->AddComponent<Rigidbody>();
    body->isKinematic = true;
    auto* collider = limb->AddComponent<SphereCollider>();
    collider->radius = 0.2f;
    collider->SetEnabled(false);
    bodies.push_back(body);
    colliders.push_back(collider);
    return limb;
  }
  // Needs both halves of the switch on every limb: the body no longer kinematic and the collider
  // enabled.
  bool Limp() const {
    for (auto* body : bodies)
      if (body->isKinematic) return false;
    for (auto* collider : colliders)
      if (!collider->enabled()) return false;
    return true;
  }
  // Not the negation of Limp. A figure with some limbs switched over is neither limp nor rigid, so
  // a partial fall fails both checks.
  bool Rigid() const {
    for (auto* body : bodies)
      if (!body->isKinematic) return false;
    for (auto* collider : colliders)
      if (collider->enabled()) return false;
    return true;
  }
};

// Holds one bike with a traffic vehicle and a seated rider. Tests change the fields of `parts`,
// then either run frames or call its operations directly.
class BikeComponentsTest : public ::testing::Test {
 protected:
  // The driver, force point and clips are set before the first frame, but aiVechicle is left alone
  // because Start fills it from the bike.
  void SetUp() override {
    Physics::SetGravity({0, 0, 0});  // only the throw moves a limb
    Random::Reset();
    bike = GameObject::Create("bike");
    bike->transform()->SetPosition({5, 0, 0});
    // A yaw of 90 degrees turns forward from +z to +x, so a backward throw shows up as a negative
    // x velocity.
    bike->transform()->SetEulerAngles({0, 90, 0});  // facing +x
    vehicle = bike->AddComponent<Vehicle>();
    vehicle->vehicleStatus = VehicleStatus::AI;
    parts = bike->AddComponent<BikeComponents>();
    rider = std::make_unique<Figure>("rider", bike);
    voice = rider->root->AddComponent<AudioSource>();
    parts->driver = rider->root->transform();
    parts->forcePoint = rider->spine;
    parts->deathSoundClips = {std::make_shared<AudioClip>("argh", 1.0), std::make_shared<AudioClip>("oof", 1.0)};
    eng.Frame();  // Start
  }
  // Counts in frames of 1/60 s. Adding 0.5 rounds to the nearest frame, so a product just under a
  // whole number does not lose one: 0.1 s gives 6 frames and 9.7 s gives 582.
  void PlaySeconds(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) eng.Frame();
  }
  bool Cried() const { return voice->isPlaying(); }

  Engine eng;
  // Constructed from `eng`, so it has to stay declared after it. Members are built in declaration
  // order and destroyed in reverse.
  PhysicsWorld world{eng};
  GameObject* bike = nullptr;
  Vehicle* vehicle = nullptr;
  BikeComponents* parts = nullptr;
  // The unique_ptr frees the Figure record, not the game objects it points to.
  std::unique_ptr<Figure> rider;
  AudioSource* voice = nullptr;
};

// Twelve seconds is longer than the ten-second clearing delay, so a countdown started by mistake
// would have removed the rider by the time of the checks.
TEST_F(BikeComponentsTest, ARiderWhoKeepsDrivingNeverFalls) {
  PlaySeconds(12);
  EXPECT_EQ(parts->driver, rider->root->transform());
  EXPECT_EQ(rider->root->parent(), bike);
  EXPECT_TRUE(rider->Rigid());
  EXPECT_FALSE(Cried());
}

// The second bike has no Vehicle of its own. Its field is filled with a wrong reference before its
// first frame, which shows that Start overwrites the field even when it finds nothing.
TEST_F(BikeComponentsTest, StartFindsTheBikesOwnVehicle) {
  EXPECT_EQ(parts->aiVechicle, vehicle);
  auto* plain = GameObject::Create("plain bike")->AddComponent<BikeComponents>();
  plain->aiVechicle = vehicle;  // another bike's: start puts it right
  eng.Frame();
  EXPECT_FALSE(plain->aiVechicle);
}

TEST_F(BikeComponentsTest, WhenDrivingEndsTheRiderFallsIsThrownBackAndIsClearedAfterTenSeconds) {
  // Taken in world space before the fall, because the root loses its parent and its local position
  // then means something else.
  const Vector3 seat = rider->root->transform()->position();
  // A Ref turns false once its object is destroyed, which the raw pointer in the Figure cannot
  // report.
  Ref<GameObject> fallen(rider->root);
  // Clearing the flag is the whole trigger. The next frame notices it and does the release, the
  // cry and the throw together.
  parts->driving = false;
  eng.Frame();

  EXPECT_TRUE(rider->Limp()) << "hidden limbs too";
  EXPECT_FALSE(parts->driver);
  EXPECT_EQ(rider->root->parent(), nullptr);
  EXPECT_EQ(rider->root->transform()->position(), seat) << "let go where it sat";
  EXPECT_TRUE(Cried());

  PlaySeconds(0.1);  // the throw lands in the next physics step
  // The spine is the force point. With gravity off and no contact between limbs, its velocity
  // comes from the throw alone.
  const Vector3 thrown = rider->spine->velocity;
  EXPECT_NEAR(thrown.x, -40, 1e-2f) << "against the body's forward (+x)";
  EXPECT_NEAR(thrown.z, 0, 1e-2f);
  // Child 0 is the hips, the spine's direct parent, so a push applied to the whole figure would
  // show here.
  EXPECT_NEAR(glm::length(rider->root->GetChild(0)->GetComponent<Rigidbody>()->velocity), 0, 1e-3f)
      << "only the force point is thrown";

  // Together with the frames already run this makes 1 + 6 + 582 = 589 frames, about 9.8 s after
  // the fall. The next 18 frames bring it to 607, about 10.1 s, so the two checks stand on either
  // side of ten seconds.
  PlaySeconds(9.7);
  EXPECT_TRUE(fallen);
  PlaySeconds(0.3);
  EXPECT_FALSE(fallen);
  PlaySeconds(1);  // nothing left to drop
  EXPECT_FALSE(parts->driver);
}

// Silence has two causes in this table: a bike standing empty, or an empty clip list. A missing
// vehicle does not count as an empty bike, so that rider still cries.
TEST_F(BikeComponentsTest, TheCryDependsOnTheBikeAndItsClips) {
  struct Case {
    const char* name;
    bool hasVehicle;
    VehicleStatus status;
    bool hasClips;
    bool cries;
  };
  const Case cases[] = {
      {"ridden by traffic", true, VehicleStatus::AI, true, true},
      {"ridden by the player", true, VehicleStatus::Player, true, true},
      {"standing empty", true, VehicleStatus::EmptyOn, true, false},
      {"no traffic vehicle", false, VehicleStatus::AI, true, true},
      {"no clips", true, VehicleStatus::AI, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every round needs a new figure, since the one before has been let go and is already limp.
    // The bike and its BikeComponents are shared by all rounds.
    auto figure = std::make_unique<Figure>("rider", bike);
    auto* source = figure->root->AddComponent<AudioSource>();
    parts->driver = figure->root->transform();
    parts->forcePoint = figure->spine;
    parts->driving = false;
    // Assigned after SetUp's frame has run Start, which would otherwise overwrite the value.
    parts->aiVechicle = c.hasVehicle ? vehicle : nullptr;
    vehicle->vehicleStatus = c.status;
    // Copied before the list may be cleared. The copy identifies the clip that played and restores
    // the list for the next round.
    auto clips = parts->deathSoundClips;
    if (!c.hasClips) parts->deathSoundClips.clear();
    eng.Frame();
    EXPECT_TRUE(figure->Limp());
    EXPECT_FALSE(parts->driver);
    EXPECT_EQ(source->isPlaying(), c.cries);
    if (c.cries) {
      ASSERT_EQ(source->Voices().size(), 1u);
      const auto played = source->Voices()[0].clip;
      // Either clip is accepted, so the test does not depend on which one is picked.
      EXPECT_TRUE(played == clips[0] || played == clips[1]);
    }
    parts->deathSoundClips = clips;
  }
}

// deadRider acts within the call, so the checks follow it without a frame. It shares the release
// and the delayed clearing with the driving path but leaves out the cry and the throw.
TEST_F(BikeComponentsTest, DeadRiderEmptiesTheBikeAndDropsTheRiderSilently) {
  Ref<GameObject> fallen(rider->root);
  parts->deadRider();
  EXPECT_EQ(vehicle->vehicleStatus, VehicleStatus::EmptyOn);
  EXPECT_TRUE(rider->Limp());
  EXPECT_FALSE(parts->driver);
  EXPECT_EQ(rider->root->parent(), nullptr);
  EXPECT_FALSE(Cried());
  PlaySeconds(0.1);
  EXPECT_NEAR(glm::length(rider->spine->velocity), 0, 1e-3f) << "no throw";
  // Adds 606 frames to the 6 already run, 10.2 s in all, just past the clearing delay.
  PlaySeconds(10.1);
  EXPECT_FALSE(fallen);

  // Set back to AI first, otherwise the status left by the first call would satisfy the check
  // below.
  vehicle->vehicleStatus = VehicleStatus::AI;
  parts->deadRider();  // no rider left: only the bike's status changes
  EXPECT_EQ(vehicle->vehicleStatus, VehicleStatus::EmptyOn);
}

// The vehicle is optional: without one the status change is skipped and the release still happens.
TEST_F(BikeComponentsTest, DeadRiderWithoutATrafficVehicleStillDropsTheRider) {
  parts->aiVechicle = nullptr;
  parts->deadRider();
  EXPECT_TRUE(rider->Limp());
  EXPECT_FALSE(parts->driver);
}

// Covers three states of the player field: unset, a figure with an Animator, and a figure without
// one. The limbs are handed over in both of the last two.
TEST_F(BikeComponentsTest, PlayerRagDollStopsTheAnimationAndHandsTheFigureToPhysics) {
  parts->PlayerRagDoll();  // no player set: nothing to do
  Figure player("player", nullptr);
  // The Animator has to be switched off along with the release, or it could go on posing limbs
  // that physics now moves.
  auto* animator = player.root->AddComponent<Animator>();
  parts->player = player.root;
  parts->PlayerRagDoll();
  EXPECT_FALSE(animator->enabled());
  EXPECT_TRUE(player.Limp());
  EXPECT_TRUE(rider->Rigid()) << "the rider on the bike is not the player figure";

  Figure unanimated("statue", nullptr);
  parts->player = unanimated.root;
  parts->PlayerRagDoll();
  EXPECT_TRUE(unanimated.Limp());
}

}  // namespace
