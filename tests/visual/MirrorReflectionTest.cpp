// The mirror's maths and lifecycle: detail levels, the reflection plane and
// mirrored eye, the left-out layer, and the lazily made texture and camera.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "visual/ReflectionCameraControl.h"
#include "visual/WaterFixture.h"

namespace visual::test {
namespace {

using engine::Matrix4;
using engine::Vector3;
using engine::Vector4;

// One row of the detail table: the two inputs of the mirror, then the shader level and the variant
// they must select.
struct DetailCase {
  bool reflection;
  float alpha;
  int lod;
  const char* variant;
};

class MirrorDetailTest : public WaterFixture, public ::testing::WithParamInterface<DetailCase> {};

TEST_P(MirrorDetailTest, TheSwitchAndTheOpacityPickTheShadersDetailLevel) {
  const DetailCase c = GetParam();
  mirror->enableMirrorReflection = c.reflection;
  mirror->alpha = c.alpha;
  Frames(1);
  // Reflection decides between the 100s and the 200s, and an alpha below 1 adds 50: off and 0.7
  // gives 150, on and 1.0 gives 200, on and 0.3 gives 250.
  EXPECT_EQ(material->shader->maximumLOD, c.lod);
  EXPECT_EQ(material->shader->ActiveVariant()->name, c.variant);
  EXPECT_FLOAT_EQ(material->GetFloat("_Alpha"), std::clamp(c.alpha, 0.0f, 1.0f));
}

// The last two rows lie outside 0 to 1. An alpha of 1.5 counts as opaque and reaches the material
// as 1; -2 counts as transparent and reaches it as 0.
INSTANTIATE_TEST_SUITE_P(Levels, MirrorDetailTest,
                         ::testing::Values(DetailCase{false, 0.7f, 150, "transparent"},
                                           DetailCase{true, 1.0f, 200, "opaque reflective"},
                                           DetailCase{false, 1.0f, 100, "opaque"},
                                           DetailCase{true, 0.3f, 250, "transparent reflective"},
                                           DetailCase{true, 1.5f, 200, "opaque reflective"},
                                           DetailCase{false, -2.0f, 150, "transparent"}));

using MirrorReflectionTest = WaterFixture;

TEST_F(MirrorReflectionTest, AHorizontalSurfaceMirrorsTheEyeAtItsPlaneRaisedByTheOffset) {
  Frames(1);
  engine::Camera* reflection = mirror->m_ReflectionCamera.get();
  ASSERT_NE(reflection, nullptr);
  // The plane (0, 1, 0, -h - 0.1) reflects height h + 5 to h - 4.8.
  Matrix4 mirrorMatrix(1);
  // The plane's fourth component is minus its height. With the ocean at 2 the plane is at 2.1, so
  // the eye at 7 goes to 2 * 2.1 - 7 = -2.8, which is kHeight - 4.8. The normal points straight
  // up, so x and z keep their values.
  MirrorReflection::CalculateReflectionMatrix(mirrorMatrix, Vector4(0, 1, 0, -kHeight - 0.1f));
  const Vector4 mirrored = mirrorMatrix * Vector4(3, kHeight + 5, 7, 1);
  EXPECT_NEAR(mirrored.y, kHeight - 4.8f, 1e-5f);
  EXPECT_NEAR(mirrored.x, 3, 1e-6f);
  EXPECT_NEAR(mirrored.z, 7, 1e-6f);
  // The hidden camera's view puts its eye there.
  const Vector4 eyeAt = glm::inverse(reflection->worldToCameraMatrix()) * Vector4(0, 0, 0, 1);
  // The inverse of a view matrix takes the origin of camera space to the eye's place in the world.
  // The main camera stands at z -10, and mirroring in a horizontal plane must leave that alone.
  EXPECT_NEAR(eyeAt.y, kHeight - 4.8f, 1e-4f);
  EXPECT_NEAR(eyeAt.z, -10, 1e-4f);
  // A camera with a lower depth renders earlier, so the picture is ready when the main camera
  // draws the water.
  EXPECT_EQ(reflection->depth, camera->depth - 1) << "renders before the mirrored camera";
}

TEST_F(MirrorReflectionTest, TheObliqueNearPlaneIsTheSurface) {
  Frames(1);
  engine::Camera* reflection = mirror->m_ReflectionCamera.get();
  ASSERT_NE(reflection, nullptr);
  // Combines projection and view, so world points can be tested against the near plane the mirror
  // has tilted onto the water.
  const Matrix4 clip = reflection->projectionMatrix() * reflection->worldToCameraMatrix();
  // A point on the raised plane, in front of the mirrored eye, lies on the near plane (depth -1).
  for (const Vector3& onPlane : {Vector3(0, kHeight + 0.1f, 5), Vector3(2, kHeight + 0.1f, 20)}) {
    // Dividing by w gives normalised depth, where -1 is the near plane and smaller values are
    // clipped away.
    const Vector4 p = clip * Vector4(onPlane, 1);
    EXPECT_NEAR(p.z / p.w, -1, 1e-3f) << onPlane.x << "," << onPlane.z;
  }
  const Vector4 above = clip * Vector4(0, kHeight + 3, 20, 1);
  EXPECT_GT(above.z / above.w, -1) << "what is above the water stays in the picture";
}

TEST_F(MirrorReflectionTest, LayerFourIsNeverReflected) {
  // Each of these masks has bit 4 set, so each asks for the layer that must be left out. With 16
  // nothing remains, and 0x31 becomes 0x21.
  for (int mask : {-1, 16, 0x7fffffff, 0x31}) {
    mirror->m_ReflectLayers = static_cast<uint32_t>(mask);
    Frames(1);
    engine::Camera* reflection = mirror->m_ReflectionCamera.get();
    ASSERT_NE(reflection, nullptr);
    EXPECT_FALSE(reflection->Draws(4)) << mask;
    EXPECT_EQ(reflection->cullingMask, static_cast<uint32_t>(mask) & ~16u);
  }
}

// Follows the texture and the hidden camera through one life: not made while reflection is off,
// made once when it is on, dropped on disable and made again on enable.
TEST_F(MirrorReflectionTest, TheTextureAndCameraAreMadeLazilyAndGoWhenDisabled) {
  mirror->enableMirrorReflection = false;
  Frames(2);
  EXPECT_EQ(MirrorReflection::m_ReflectionTexture, nullptr) << "no reflection, nothing made";
  EXPECT_FALSE(mirror->m_ReflectionCamera);

  mirror->enableMirrorReflection = true;
  Frames(1);
  // Kept so that released() can still be asked after the static has been cleared.
  auto texture = MirrorReflection::m_ReflectionTexture;
  ASSERT_NE(texture, nullptr);
  const std::string id = std::to_string(mirror->GetInstanceID());
  EXPECT_EQ(texture->name(), "__MirrorReflection" + id);
  EXPECT_EQ(texture->width(), 512);
  EXPECT_EQ(texture->height(), 512);
  EXPECT_EQ(texture->depth, 16);
  EXPECT_TRUE(texture->isPowerOfTwo && texture->dontSave);
  engine::Camera* reflection = mirror->m_ReflectionCamera.get();
  ASSERT_NE(reflection, nullptr);
  EXPECT_EQ(reflection->gameObject()->name(),
            "Mirror Refl Camera id" + id + " for " + std::to_string(camera->GetInstanceID()));
  EXPECT_NE(reflection->gameObject()->GetComponent<engine::Skybox>(), nullptr);
  EXPECT_NE(reflection->gameObject()->GetComponent<ReflectionCameraControl>(), nullptr);
  EXPECT_EQ(material->GetTexture("_ReflectionTex"), texture);
  // The hidden camera must not take over the role of the main camera.
  EXPECT_EQ(engine::Camera::main(), camera) << "the tagged camera stays the screen's";

  Frames(1);
  EXPECT_EQ(mirror->m_ReflectionCamera.get(), reflection) << "made once";
  EXPECT_EQ(reflection->targetTexture, texture) << "from its second frame on it draws into the texture";

  // No frame runs between this call and the checks below, so disabling must itself do the
  // clean-up.
  mirror->SetEnabled(false);
  EXPECT_EQ(MirrorReflection::m_ReflectionTexture, nullptr);
  EXPECT_TRUE(texture->released()) << "its GPU side goes at once";
  EXPECT_FALSE(mirror->m_ReflectionCamera);
  EXPECT_TRUE(engine::Camera::TextureCameras().empty()) << "the hidden camera is gone at once";

  mirror->SetEnabled(true);
  Frames(1);
  EXPECT_NE(MirrorReflection::m_ReflectionTexture, nullptr) << "made again when enabled";
  EXPECT_TRUE(mirror->m_ReflectionCamera);
}

TEST_F(MirrorReflectionTest, CullingIsInvertedOnlyWhileTheHiddenCameraRenders) {
  // Starts at the value the test does not want, so a main camera that was not drawn cannot pass.
  // The mirror's flag below starts false for the same reason.
  bool invertedDuringMain = true;
  pass.SetDraw([&](engine::Camera& drawn) {
    if (&drawn == camera) invertedDuringMain = engine::GL::invertCulling;
  });
  bool invertedDuringMirror = false;
  // The first frame makes the hidden camera, which draws into its texture from the second frame
  // on. The callback that records both cameras is therefore set after this one.
  Frames(1);
  pass.SetDraw([&](engine::Camera& drawn) {
    if (&drawn == camera) invertedDuringMain = engine::GL::invertCulling;
    else invertedDuringMirror = engine::GL::invertCulling;
  });
  Frames(1);
  EXPECT_TRUE(invertedDuringMirror);
  EXPECT_FALSE(invertedDuringMain);
  // The flag is global, so leaving it set would turn the culling round for whatever is drawn next.
  EXPECT_FALSE(engine::GL::invertCulling);
}

TEST_F(MirrorReflectionTest, TheProjectionMatrixMapsTheScreenToTextureSpace) {
  // A scale other than 1 shows whether the matrix undoes it: the world point (1, 2, 8) is handed
  // in as (10, 2, 80) and must still land on the same spot of the screen.
  ocean->transform()->SetLocalScale({10, 1, 10});
  Frames(1);
  const Matrix4 handed = material->GetMatrix("_ProjMatrix");
  // A world point on the surface, as the shader sees it (object space times scale).
  const Vector3 world(1, kHeight, 8);
  const Vector4 local(world.x * 10, world.y, world.z * 10, 1);
  const Vector4 uv = handed * local;
  const Vector4 clip = camera->projectionMatrix() * camera->worldToCameraMatrix() * Vector4(world, 1);
  // Clip coordinates run from -1 to 1 and texture coordinates from 0 to 1, hence half the value
  // plus a half: -1 becomes 0, and 0 becomes 0.5.
  EXPECT_NEAR(uv.x / uv.w, clip.x / clip.w * 0.5f + 0.5f, 1e-4f);
  EXPECT_NEAR(uv.y / uv.w, clip.y / clip.w * 0.5f + 0.5f, 1e-4f);
}

TEST_F(MirrorReflectionTest, WithoutACameraOrMaterialTheFrameIsSkipped) {
  eye->SetActive(false);
  Frames(2);
  EXPECT_EQ(MirrorReflection::m_ReflectionTexture, nullptr);
  // 200 is the level for an opaque surface with reflection on, so it is chosen even though no
  // picture can be made.
  EXPECT_EQ(material->shader->maximumLOD, 200) << "the detail level is still steered";
}

TEST_F(MirrorReflectionTest, TheMaterialComesFromTheSurfaceAndInstanceFindsTheMirror) {
  // The fixture gives the material to the renderer alone and no frame has run, so the mirror must
  // have picked it up from there when it was added.
  EXPECT_EQ(mirror->oceanMaterial, material);
  EXPECT_EQ(MirrorReflection::instance(), mirror);
  EXPECT_EQ(MirrorReflection::sgn(-3), -1);
  EXPECT_EQ(MirrorReflection::sgn(0), 0);
  EXPECT_EQ(MirrorReflection::sgn(0.5f), 1);
}

}  // namespace
}  // namespace visual::test
