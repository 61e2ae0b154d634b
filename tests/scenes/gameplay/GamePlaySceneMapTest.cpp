// The city map and the guide arrow as the renderer will find them: the map
// camera draws into the texture the HUD's MapView shows, a marker over the
// ridden bike shows on the map only, and the arrow lies in the level view.
#include <gtest/gtest.h>

#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Camera.h"
#include "platform/render/DrawFilter.h"
#include "platform/ui/RawImage.h"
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
  const engine::Camera* eye = engine::Camera::main();
  const auto* mesh = object->GetComponent<engine::MeshRenderer>();
  const auto view = engine::ViewOf(*eye, 16.0f / 9.0f, eye->farClipPlane);
  const auto filter = engine::DrawFilter::ForCamera(view, eye->cullingMask, 720);
  return mesh &&
         filter.Keeps(engine::SphereAround(mesh->shape, object->transform()->localToWorldMatrix()), object->layer());
}

TEST_F(GamePlaySceneTest, TheMapCameraDrawsIntoTheTextureTheHudsMapViewShows) {
  auto& scene = Load();
  engine::Camera* map = MapCamera(scene);
  ASSERT_TRUE(map && map->targetTexture);
  EXPECT_GT(map->targetTexture->width(), 0);
  EXPECT_EQ(map->targetTexture->width(), map->targetTexture->height()) << "the MapView is square";
  GameObject* view = scene.citymap->FindChild("MapView");
  ASSERT_TRUE(view);
  EXPECT_EQ(view->GetComponent<engine::RawImage>()->texture.get(), map->targetTexture.get());
  EXPECT_EQ(engine::Camera::main()->gameObject(), scene.mainCamera.get());
  ASSERT_EQ(engine::Camera::TextureCameras().size(), 1u);
  EXPECT_EQ(engine::Camera::TextureCameras()[0], map);
}

TEST_F(GamePlaySceneTest, TheRiddenBikesMarkerShowsOnTheMapAndNeverInTheLevelView) {
  auto& scene = Load();
  const engine::Camera* map = MapCamera(scene);
  const engine::Camera* eye = engine::Camera::main();
  for (const auto& bike : scene.allTaxis) {
    SCOPED_TRACE(bike->name());
    GameObject* marker = bike->FindChild("MapMarker");
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->activeInHierarchy(), bike.get() == Bike()) << "only the ridden bike's marker is out";
    EXPECT_GT(marker->transform()->position().y, bike->transform()->position().y + 10) << "clear of the roofs";
    for (const GameObject* part : marker->children()) {
      ASSERT_TRUE(part->GetComponent<engine::MeshRenderer>());
      EXPECT_TRUE(map->Draws(part->layer()));
      EXPECT_FALSE(eye->Draws(part->layer()));
    }
  }
  EXPECT_EQ(scene.playerBike->GetChild(scenes::kBikeGuideArrowChild)->name(), "GuideArrow")
      << "the marker comes after the children the sequences index";
}

TEST_F(GamePlaySceneTest, TheGuideArrowShowsInTheLevelViewOnceTheBikeHasATarget) {
  Load();
  Run(3);  // the first customer's point becomes the target two seconds in
  ASSERT_TRUE(Controller()->target);
  GameObject* arrow = Bike()->GetChild(scenes::kBikeGuideArrowChild);
  ASSERT_TRUE(arrow->activeInHierarchy());
  ASSERT_GT(arrow->childCount(), 0);
  for (const GameObject* part : arrow->children()) EXPECT_TRUE(InLevelView(part)) << part->name();
}

}  // namespace
}  // namespace gameplay_scene_test
