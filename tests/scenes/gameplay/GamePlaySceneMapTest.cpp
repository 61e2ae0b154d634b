// The city map and the guide arrow as the renderer will find them: the map
// camera draws into the texture the HUD's MapView shows, a marker over the
// ridden bike shows on the map only, and the arrow lies in the level view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Camera.h"
#include "platform/render/DrawFilter.h"
#include "platform/ui/RawImage.h"
#include "scenes/city/CityConfig.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/gameplay/GamePlayLayers.h"
#include "scenes/gameplay/GamePlaySceneFixture.h"
#include "scenes/gameplay/PlayerBikes.h"

namespace gameplay_scene_test {
namespace {

using engine::GameObject;

engine::Camera* MapCamera(const scenes::GamePlaySceneRefs& scene) {
  return scene.map->GetComponentInChildren<engine::Camera>(true);
}

// What the main camera's pass of a 1280x720 window would draw of object.
bool InLevelView(const GameObject* object) {
  // Repeats the steps of a camera pass: build the view, make a filter from the view and the
  // culling mask, then ask it about a sphere round the object. Position, scale and layer all
  // count.
  const engine::Camera* eye = engine::Camera::main();
  const auto* mesh = object->GetComponent<engine::MeshRenderer>();
  // 16:9 is the shape of 1280x720, and 720 is passed on to the filter below. Change the two
  // together.
  const auto view = engine::ViewOf(*eye, 16.0f / 9.0f, eye->farClipPlane);
  const auto filter = engine::DrawFilter::ForCamera(view, eye->cullingMask, 720);
  // An object without a MeshRenderer counts as not drawn. The pointer is tested first, so the
  // shape is not read through null.
  return mesh &&
         filter.Keeps(engine::SphereAround(mesh->shape, object->transform()->localToWorldMatrix()), object->layer());
}

TEST_F(GamePlaySceneTest, TheMapCameraDrawsIntoTheTextureTheHudsMapViewShows) {
  auto& scene = Load();
  engine::Camera* map = MapCamera(scene);
  ASSERT_TRUE(map && map->targetTexture);
  EXPECT_GT(map->targetTexture->width(), 0);
  // A texture of another shape would be stretched when shown in a square view.
  EXPECT_EQ(map->targetTexture->width(), map->targetTexture->height()) << "the MapView is square";
  GameObject* view = scene.citymap->FindChild("MapView");
  ASSERT_TRUE(view);
  // Compares the texture objects themselves, not their sizes: a second texture of the same size
  // would leave the HUD showing a picture nobody draws.
  EXPECT_EQ(view->GetComponent<engine::RawImage>()->texture.get(), map->targetTexture.get());
  EXPECT_EQ(engine::Camera::main()->gameObject(), scene.mainCamera.get());
  // Exactly one camera may draw into a texture. A leftover or doubled map camera fails here.
  ASSERT_EQ(engine::Camera::TextureCameras().size(), 1u);
  EXPECT_EQ(engine::Camera::TextureCameras()[0], map);
}

TEST_F(GamePlaySceneTest, TheRiddenBikesMarkerShowsOnTheMapAndNeverInTheLevelView) {
  auto& scene = Load();
  const engine::Camera* map = MapCamera(scene);
  const engine::Camera* eye = engine::Camera::main();
  // Goes through all the bikes, as each one carries a marker of its own and the markers of the
  // bikes not ridden must stay hidden.
  for (const auto& bike : scene.allTaxis) {
    SCOPED_TRACE(bike->name());
    GameObject* marker = bike->FindChild("MapMarker");
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->activeInHierarchy(), bike.get() == Bike()) << "only the ridden bike's marker is out";
    EXPECT_GT(marker->transform()->position().y, bike->transform()->position().y + 10) << "clear of the roofs";
    // The layers are checked on the parts, because they carry the meshes that get drawn; the
    // marker object's own layer is not looked at.
    for (const GameObject* part : marker->children()) {
      ASSERT_TRUE(part->GetComponent<engine::MeshRenderer>());
      EXPECT_TRUE(map->Draws(part->layer()));
      EXPECT_FALSE(eye->Draws(part->layer()));
    }
  }
  // Children are fetched by number, so a marker inserted before the arrow would shift the index
  // and hand out the wrong object.
  EXPECT_EQ(scene.playerBike->GetChild(scenes::kBikeGuideArrowChild)->name(), "GuideArrow")
      << "the marker comes after the children the sequences index";
}

// Where a map shape covers on the ground plane.
scenes::CityBox Footprint(const GameObject* part) {
  // The height is flattened to 0 with a thickness of 1, so that points at y = 0 fall inside
  // however high the shape floats. Rotation is not taken into account, so this suits shapes lined
  // up with the x and z axes.
  const engine::Vector3 centre = part->transform()->position();
  const engine::Vector3 size = part->transform()->lossyScale();
  return {{centre.x, 0, centre.z}, {size.x, 1, size.z}};
}

// True needs all three: the map camera includes the layer, the main camera leaves it out, and
// there is a mesh to draw at all.
bool OnlyTheMapDraws(const engine::Camera& map, const GameObject& part) {
  return map.Draws(part.layer()) && !engine::Camera::main()->Draws(part.layer()) &&
         part.GetComponent<engine::MeshRenderer>();
}

TEST_F(GamePlaySceneTest, TheMapDrawsEveryRoadOfTheTownOnItsOwnLayerAndNothingOfTheLevelView) {
  auto& scene = Load();
  const engine::Camera* map = MapCamera(scene);
  // Compared as a whole mask, so one more layer on the map camera fails, not just a missing one.
  EXPECT_EQ(map->cullingMask, 1u << scenes::kMapOnlyLayer) << "the town's roofs would hide its roads";
  // The town is generated again from the game's configuration and compared with the scene, which
  // relies on the same configuration giving the same town.
  const scenes::CityLayout city = scenes::GenerateCity(scenes::GameCityConfig());
  GameObject* roads = scene.map->FindChild("Roads");
  ASSERT_TRUE(roads);
  // One shape for each segment and one for each junction: 10 segments and 4 junctions would need
  // 14 children.
  ASSERT_EQ(static_cast<size_t>(roads->childCount()), city.segments.size() + city.junctions.size());
  for (const GameObject* road : roads->children()) EXPECT_TRUE(OnlyTheMapDraws(*map, *road)) << road->name();
  // Every carriageway's middle lies under some road shape of the map.
  for (const scenes::RoadSegment& segment : city.segments) {
    const engine::Vector3 middle{segment.carriageway.center.x, 0, segment.carriageway.center.z};
    // Any shape may cover the point, so the order of the children does not matter. The middle is
    // given at y = 0 to match Footprint().
    const bool covered = std::any_of(roads->children().begin(), roads->children().end(),
                                     [&](const GameObject* road) { return Footprint(road).Contains(middle); });
    EXPECT_TRUE(covered) << "no map road over " << middle.x << ", " << middle.z;
  }
}

TEST_F(GamePlaySceneTest, TheMapsTargetMarkFollowsTheBikesTargetAndHidesWithoutOne) {
  auto& scene = Load();
  const engine::Camera* map = MapCamera(scene);
  GameObject* marker = scene.map->FindChild("TargetMarker");
  ASSERT_TRUE(marker);
  // Two objects play a part here: the marker is the one that moves over the target, while its
  // first child is what gets shown and hidden.
  GameObject* mark = marker->GetChild(0);
  ASSERT_FALSE(mark->activeSelf()) << "no target before the first customer waits";
  Run(3);  // the first customer's point becomes the target two seconds in
  ASSERT_TRUE(Controller()->target);
  // Height is left out on purpose, since the marker floats above the goal; x and z must agree to a
  // thousandth.
  auto over = [&](const engine::Transform& goal) {
    const engine::Vector3 at = marker->transform()->position(), want = goal.position();
    return std::abs(at.x - want.x) < 1e-3f && std::abs(at.z - want.z) < 1e-3f;
  };
  EXPECT_TRUE(mark->activeInHierarchy());
  EXPECT_TRUE(over(*Controller()->target));
  EXPECT_GT(marker->transform()->position().y, Bike()->FindChild("MapMarker")->transform()->position().y)
      << "drawn over the bike's own marker";
  for (const GameObject* part : mark->children()) EXPECT_TRUE(OnlyTheMapDraws(*map, *part)) << part->name();

  // A target made by the test, far from anything the level chose, so the mark has to move to pass.
  // One frame must be enough.
  GameObject* destination = GameObject::Create("Destination");
  destination->transform()->SetPosition({120, 0, -80});
  Controller()->target = destination->transform();
  engine.Frame();
  EXPECT_TRUE(over(*destination->transform())) << "the mark moves on to the next target";

  // Clearing the target must hide the mark within one frame, not leave it over the last goal.
  Controller()->target = nullptr;
  engine.Frame();
  EXPECT_FALSE(mark->activeSelf());
}

TEST_F(GamePlaySceneTest, ABeaconTallerThanAnyRoofStandsOverTheTargetInTheLevelViewOnly) {
  auto& scene = Load();
  const engine::Camera* map = MapCamera(scene);
  GameObject* beacon = scene.map->FindChild("TargetMarker")->FindChild("Beacon");
  ASSERT_TRUE(beacon);
  EXPECT_FALSE(beacon->activeSelf()) << "no target before the first customer waits";
  Run(3);
  ASSERT_TRUE(Controller()->target);
  ASSERT_TRUE(beacon->activeInHierarchy());
  const scenes::CityLayout city = scenes::GenerateCity(scenes::GameCityConfig());
  float tallest = 0;
  // Finds the highest roof of the town, against which the beacon is measured below.
  for (const scenes::CityBox& building : city.buildings) tallest = std::max(tallest, building.Max().y);
  float top = 0;
  const engine::Vector3 goal = Controller()->target->position();
  for (const GameObject* part : beacon->children()) {
    SCOPED_TRACE(part->name());
    EXPECT_TRUE(engine::Camera::main()->Draws(part->layer()));
    EXPECT_FALSE(map->Draws(part->layer()));
    const engine::Vector3 at = part->transform()->position();
    EXPECT_NEAR(at.x, goal.x, 1e-3f);
    EXPECT_NEAR(at.z, goal.z, 1e-3f);
    // The upper end of a part is its centre plus half its height: a centre at 40 with a height of
    // 80 ends at 80. The highest part counts.
    top = std::max(top, at.y + part->transform()->lossyScale().y * 0.5f);
  }
  // With a tallest roof of 30, the beacon would have to end above 50.
  EXPECT_GT(top, tallest + 20) << "seen over the roofs";
  Controller()->target = nullptr;
  engine.Frame();
  EXPECT_FALSE(beacon->activeSelf());
}

TEST_F(GamePlaySceneTest, TheGuideArrowShowsInTheLevelViewOnceTheBikeHasATarget) {
  Load();
  Run(3);  // the first customer's point becomes the target two seconds in
  ASSERT_TRUE(Controller()->target);
  GameObject* arrow = Bike()->GetChild(scenes::kBikeGuideArrowChild);
  ASSERT_TRUE(arrow->activeInHierarchy());
  // Without this check, an arrow with no parts would pass the loop below without testing anything.
  ASSERT_GT(arrow->childCount(), 0);
  for (const GameObject* part : arrow->children()) EXPECT_TRUE(InLevelView(part)) << part->name();
}

TEST_F(GamePlaySceneTest, TheGuideArrowIsASolidArrowWhoseTipLeadsToTheTarget) {
  Load();
  Run(3);
  ASSERT_TRUE(Controller()->target);
  const GameObject* arrow = Bike()->GetChild(scenes::kBikeGuideArrowChild);
  ASSERT_EQ(arrow->childCount(), 1);
  const GameObject* solid = arrow->GetChild(0);
  EXPECT_EQ(solid->GetComponent<engine::MeshRenderer>()->shape, engine::PrimitiveShape::Arrow);
  const engine::Vector3 size = solid->transform()->lossyScale();
  EXPECT_GT(size.y, 0.2f) << "thick enough to read edge-on";
  EXPECT_GT(size.x, 0.5f);
  engine::Vector3 toGoal = Controller()->target->position() - solid->transform()->position();
  // Both directions are flattened, so the difference in height between arrow and goal does not
  // count, just the heading.
  toGoal.y = 0;
  engine::Vector3 tip = solid->transform()->forward();
  tip.y = 0;
  // The dot product of two unit vectors is the cosine of the angle between them. cos 5° is about
  // 0.996, so the tip may be off by less than 5 degrees to either side.
  EXPECT_GT(glm::dot(glm::normalize(tip), glm::normalize(toGoal)), std::cos(glm::radians(5.0f)));
}

}  // namespace
}  // namespace gameplay_scene_test
