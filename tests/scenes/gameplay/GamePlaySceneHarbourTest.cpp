// The gameplay scene's harbour: the sea mirrors the rider's view (never the
// sea itself, never the map's shapes) through the main camera, as the
// quality preset says, and the map shows the quay road.
#include "platform/engine/Application.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/kits/Camera.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/city/WaterfrontObjects.h"
#include "scenes/gameplay/GamePlayLayers.h"
#include "scenes/gameplay/GamePlaySceneFixture.h"
#include "visual/MirrorReflection.h"

namespace gameplay_scene_test {
namespace {

using engine::GameObject;
using visual::MirrorReflection;

class GamePlaySceneHarbourTest : public GamePlaySceneTest {
 protected:
  // Throws instead of returning null, so a scene without a mirror ends the test with a message
  // rather than a null access.
  MirrorReflection* Mirror() {
    MirrorReflection* mirror = MirrorReflection::instance();
    if (!mirror) throw std::runtime_error("the gameplay scene has no mirror");
    return mirror;
  }
};

TEST_F(GamePlaySceneHarbourTest, TheSeaMirrorsWhatTheRiderSeesButNeverItselfOrTheMap) {
  // Set before the load, so the sea starts out under this level and not under one left by another
  // test.
  engine::QualitySettings::SetQualityLevel(5);
  auto& scene = Load();
  engine.Frame();
  MirrorReflection* mirror = Mirror();
  GameObject* sea = mirror->gameObject();
  EXPECT_EQ(sea->name(), "Sea");
  EXPECT_EQ(sea->layer(), scenes::kWaterLayer);
  // The mirror must hold the very material the sea is drawn with; changes to a copy would not show
  // on the water.
  EXPECT_EQ(mirror->oceanMaterial, sea->GetComponent<engine::MeshRenderer>()->sharedMaterial);
  EXPECT_EQ(mirror->cam.get(), scene.mainCamera->GetComponent<engine::Camera>());
  EXPECT_TRUE(mirror->enableMirrorReflection);
  EXPECT_EQ(mirror->oceanMaterial->shader->maximumLOD, 200);
  const engine::Camera* reflection = mirror->m_ReflectionCamera.get();
  ASSERT_NE(reflection, nullptr);
  // The sea would otherwise cover its own reflection, and the map's flat shapes would show up in
  // the water.
  EXPECT_FALSE(reflection->Draws(scenes::kWaterLayer));
  EXPECT_FALSE(reflection->Draws(scenes::kMapOnlyLayer));
  EXPECT_TRUE(reflection->Draws(0)) << "the town";
  ASSERT_TRUE(MirrorReflection::m_ReflectionTexture);
  EXPECT_EQ(MirrorReflection::m_ReflectionTexture->width(), engine::QualitySettings::current().reflectionSize);
  // The sea lies along the quay, out from the play area's edge.
  const scenes::CityLayout city = scenes::GenerateCity(scenes::GameCityConfig());
  // Generating the city again from the same configuration has to give the same layout, so the
  // scene can be compared with a fresh one.
  EXPECT_FLOAT_EQ(sea->transform()->position().y, city.waterfront.waterLine);
  EXPECT_FLOAT_EQ(sea->transform()->position().z, city.waterfront.sea.center.z);
}

TEST_F(GamePlaySceneHarbourTest, OnTheLowestLevelTheSeaIsDrawnWithoutItsMirror) {
  engine::QualitySettings::SetQualityLevel(0);
  Load();
  // Thirty more frames give a mirror that starts late the time to show itself.
  Run(0.5);
  MirrorReflection* mirror = Mirror();
  EXPECT_FALSE(mirror->enableMirrorReflection);
  // A limit of 100 instead of 200 selects the opaque variant, which needs no reflection, so
  // neither camera nor texture may exist.
  EXPECT_EQ(mirror->oceanMaterial->shader->maximumLOD, 100);
  EXPECT_EQ(mirror->oceanMaterial->shader->ActiveVariant()->name, "ocean-opaque");
  EXPECT_FALSE(mirror->m_ReflectionCamera);
  EXPECT_FALSE(MirrorReflection::m_ReflectionTexture);
}

TEST_F(GamePlaySceneHarbourTest, TheMapShowsTheQuayRoadAndTheSea) {
  auto& scene = Load();
  const scenes::CityLayout city = scenes::GenerateCity(scenes::GameCityConfig());
  GameObject* harbour = scene.map->FindChild("Harbour");
  ASSERT_TRUE(harbour);
  // One shape for the sea and one for each road and junction: three roads and two junctions would
  // make six children.
  EXPECT_EQ(static_cast<size_t>(harbour->childCount()),
            1 + city.waterfront.roads.size() + city.waterfront.junctions.size());
  // The map-only layer is what keeps these shapes out of the sea's mirror.
  for (const GameObject* part : harbour->children()) EXPECT_EQ(part->layer(), scenes::kMapOnlyLayer) << part->name();
}

}  // namespace
}  // namespace gameplay_scene_test
