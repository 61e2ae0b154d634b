// Which camera draws the screen and which draw into textures, and the layers
// a camera sees.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/kits/Camera.h"

namespace engine {
namespace {

Camera* Lens(const char* name, const char* tag = nullptr) {
  GameObject* object = GameObject::Create(name);
  if (tag) object->SetTag(tag);
  return object->AddComponent<Camera>();
}

TEST(CameraTest, ACameraDrawingIntoATextureIsNeverTheMainCamera) {
  Engine engine;
  Camera* map = Lens("MapCamera", "MainCamera");
  map->targetTexture = std::make_shared<RenderTexture>(64, 64, "Map");
  EXPECT_EQ(Camera::main(), nullptr) << "the only camera draws into a texture";
  Camera* plain = Lens("Plain");
  EXPECT_EQ(Camera::main(), plain);
  Camera* tagged = Lens("Eye", "MainCamera");
  EXPECT_EQ(Camera::main(), tagged);
  EXPECT_EQ(Camera::TextureCameras(), std::vector<Camera*>{map});

  map->SetEnabled(false);
  EXPECT_TRUE(Camera::TextureCameras().empty());
  map->SetEnabled(true);
  map->gameObject()->SetActive(false);
  EXPECT_TRUE(Camera::TextureCameras().empty());
}

TEST(CameraTest, TheCullingMaskSaysWhichLayersShow) {
  Engine engine;
  Camera* camera = Lens("Eye");
  EXPECT_TRUE(camera->Draws(0) && camera->Draws(31)) << "everything by default";
  camera->cullingMask &= ~(1u << 30);
  EXPECT_FALSE(camera->Draws(30));
  EXPECT_TRUE(camera->Draws(29));
  EXPECT_FALSE(camera->Draws(-1) || camera->Draws(32)) << "no such layer";
}

TEST(CameraTest, ARenderTextureIsATextureOfItsSizeThatStartsClear) {
  const RenderTexture texture(32, 16, "Map");
  EXPECT_EQ(texture.width(), 32);
  EXPECT_EQ(texture.height(), 16);
  for (uint8_t byte : texture.pixels()) ASSERT_EQ(byte, 0);
}

}  // namespace
}  // namespace engine
