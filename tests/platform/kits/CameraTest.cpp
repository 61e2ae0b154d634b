// Which camera draws the screen and which draw into textures, and the layers
// a camera sees.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Camera.h"

namespace engine {
namespace {

// The tag is set before the camera is added, so whatever the camera does on being added already
// sees it. A null tag leaves the object untagged.
Camera* Lens(const char* name, const char* tag = nullptr) {
  GameObject* object = GameObject::Create(name);
  if (tag) object->SetTag(tag);
  return object->AddComponent<Camera>();
}

TEST(CameraTest, ACameraDrawingIntoATextureIsNeverTheMainCamera) {
  Engine engine;
  // Carries the main camera's tag on purpose: drawing into a texture has to outweigh the tag.
  Camera* map = Lens("MapCamera", "MainCamera");
  map->targetTexture = std::make_shared<RenderTexture>(64, 64, "Map");
  EXPECT_EQ(Camera::main(), nullptr) << "the only camera draws into a texture";
  Camera* plain = Lens("Plain");
  // With no tagged camera drawing the screen, an untagged one serves. The tagged one created next
  // takes over although it came later.
  EXPECT_EQ(Camera::main(), plain);
  Camera* tagged = Lens("Eye", "MainCamera");
  EXPECT_EQ(Camera::main(), tagged);
  EXPECT_EQ(Camera::TextureCameras(), std::vector<Camera*>{map});

  map->SetEnabled(false);
  EXPECT_TRUE(Camera::TextureCameras().empty());
  // Enabled again so that the next check depends on the inactive object alone.
  map->SetEnabled(true);
  map->gameObject()->SetActive(false);
  EXPECT_TRUE(Camera::TextureCameras().empty());
}

// Cameras are found from a list of their own: a copy made by instantiating
// is in it, a destroyed one leaves it, and another engine's never shows.
TEST(CameraTest, CamerasAreFoundWhenCopiedAndLostWhenDestroyed) {
  Engine engine;
  Camera* first = Lens("First");
  first->fieldOfView = 42;
  GameObject* copy = Instantiate(first->gameObject());
  engine.Frame();
  const std::vector<Camera*> both = Camera::AllByDepth();
  // Asserted because the lines below index both entries. The depths are equal, and the original is
  // expected ahead of its copy.
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0], first);
  EXPECT_EQ(both[1], copy->GetComponent<Camera>());
  EXPECT_EQ(both[1]->fieldOfView, 42);
  {
    Engine other;  // the current engine while it lives
    // The first engine still holds two cameras here, yet neither may be found through the inner
    // one.
    EXPECT_EQ(Camera::main(), nullptr);
  }
  Destroy(first->gameObject());
  // The check comes a frame after Destroy, which gives the removal time to take effect.
  engine.Frame();
  EXPECT_EQ(Camera::AllByDepth(), std::vector<Camera*>{copy->GetComponent<Camera>()});
}

TEST(CameraTest, TheCullingMaskSaysWhichLayersShow) {
  Engine engine;
  Camera* camera = Lens("Eye");
  EXPECT_TRUE(camera->Draws(0) && camera->Draws(31)) << "everything by default";
  camera->cullingMask &= ~(1u << 30);
  EXPECT_FALSE(camera->Draws(30));
  EXPECT_TRUE(camera->Draws(29));
  // Shifting a 32-bit mask by -1 or 32 is undefined in C++, so Draws has to turn such layers away
  // before it shifts.
  EXPECT_FALSE(camera->Draws(-1) || camera->Draws(32)) << "no such layer";
}

TEST(CameraTest, ARenderTextureIsATextureOfItsSizeThatStartsClear) {
  const RenderTexture texture(32, 16, "Map");
  EXPECT_EQ(texture.width(), 32);
  EXPECT_EQ(texture.height(), 16);
  for (uint8_t byte : texture.pixels()) ASSERT_EQ(byte, 0);
}

TEST(CameraTest, CamerasRenderLowerDepthFirstWithTheirListenersAround) {
  Engine engine;
  // Sits on the camera's own object and is never registered by hand, so Render has to find it
  // there. The callbacks use log unchecked, so it must be set before the first Render.
  struct Recorder : Component, CameraRenderListener {
    std::vector<std::string>* log = nullptr;
    void OnPreRender() override { log->push_back(gameObject()->name() + " pre"); }
    void OnPostRender() override { log->push_back(gameObject()->name() + " post"); }
  };
  std::vector<std::string> log;
  Camera* front = Lens("Front");
  Camera* back = Lens("Back");
  // Front was created first, so creation order alone would give the wrong sequence; only the lower
  // depth puts Back ahead.
  back->depth = -1;
  for (Camera* c : {front, back}) c->gameObject()->AddComponent<Recorder>()->log = &log;
  for (Camera* c : Camera::AllByDepth()) c->Render([&](Camera& drawn) { log.push_back(drawn.gameObject()->name()); });
  EXPECT_EQ(log, (std::vector<std::string>{"Back pre", "Back", "Back post", "Front pre", "Front", "Front post"}));
}

TEST(CameraTest, ViewAndProjectionFollowThePoseAndLensUntilCodeSetsThem) {
  Engine engine;
  Camera* camera = Lens("Eye");
  camera->transform()->SetPosition({0, 2, 0});
  // The camera stands at (0, 2, 0) facing +z, so this point is 5 straight ahead and comes out at z
  // = -5.
  const Vector4 ahead = camera->worldToCameraMatrix() * Vector4(0, 2, 5, 1);
  EXPECT_NEAR(ahead.z, -5, 1e-5f) << "GL's view space looks down -z";
  // Unlike anything the pose gives, so equality shows that the matrix set by code is returned as
  // it is.
  const Matrix4 custom(3);
  camera->SetWorldToCameraMatrix(custom);
  camera->SetProjectionMatrix(custom);
  EXPECT_EQ(camera->worldToCameraMatrix(), custom);
  EXPECT_EQ(camera->projectionMatrix(), custom);
  camera->ResetWorldToCameraMatrix();
  camera->ResetProjectionMatrix();
  // After the reset the matrix is worked out from the pose again, giving the same -5 as before.
  EXPECT_NEAR((camera->worldToCameraMatrix() * Vector4(0, 2, 5, 1)).z, -5, 1e-5f);
  camera->orthographic = true;
  camera->orthographicSize = 4;
  // The projection is applied on its own, so the point is in view space and the camera's height of
  // 2 plays no part: 4 up with a size of 4 gives 4 / 4 = 1, the top edge.
  const Vector4 top = camera->projectionMatrix() * Vector4(0, 4, -10, 1);
  EXPECT_NEAR(top.y / top.w, 1, 1e-5f) << "half the height is the orthographic size";
}

}  // namespace
}  // namespace engine
