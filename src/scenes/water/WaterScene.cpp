/*
 * Builds the water scene from primitives: the ocean, the shore with its landmarks, the sun, the
 * camera and an overlay. The ocean's material and the sun's light are returned by their builders
 * because the overlay, made last, holds both. The shore line constant is used twice, for the
 * material and for the beach, so the two agree.
 */
#include "scenes/water/WaterScene.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "scenes/ArtPalette.h"
#include "visual/FrameCount.h"
#include "visual/FreeCamera.h"
#include "visual/MirrorReflection.h"

namespace scenes {

namespace {

using namespace palette;

using engine::GameObject;
using engine::MeshRenderer;
using engine::PrimitiveShape;
using engine::Vector3;

constexpr int kWaterLayer = 4;  // never drawn into a reflection
constexpr float kShoreLine = 30;  // the beach's edge, along z
constexpr engine::Color kOcean = Hex(0x1f6f9a);
constexpr engine::Color kSand = Hex(0xe8d3a2);
constexpr engine::Color kBeacon = Hex(0xffe14d);

// Position and scale are set before the renderer is added; the object comes back so that the
// caller can add to it.
GameObject* Shape(const char* name, PrimitiveShape shape, engine::Color color, Vector3 position, Vector3 scale) {
  GameObject* object = GameObject::Create(name);
  object->transform()->SetPosition(position);
  object->transform()->SetLocalScale(scale);
  object->AddComponent<MeshRenderer>(shape, color);
  return object;
}

std::shared_ptr<engine::Material> BuildOcean() {
  auto material = std::make_shared<engine::Material>(MakeOceanShader(), "Ocean");
  GameObject* ocean = Shape("Ocean", PrimitiveShape::Plane, kOcean, {0, 0, 0}, {400, 1, 400});
  // Replaces the plain coloured look from Shape with the ocean material. The pointer is shared, so
  // the overlay works on the very material the ocean is drawn with.
  ocean->GetComponent<MeshRenderer>()->sharedMaterial = material;
  ocean->SetLayer(kWaterLayer);
  // Tells the shader where the beach starts. Moving the beach through kShoreLine moves this value
  // too.
  material->SetFloat("_ShoreZ", kShoreLine);
  ocean->AddComponent<visual::MirrorReflection>();
  return material;
}

void BuildShore() {
  // The beach runs along +z; its edge at z = 30 is the shore line.
  Shape("Shore", PrimitiveShape::Cube, kSand, {0, 0.25f, kShoreLine + 100}, {400, 1.5f, 200});
  // These three are spread around the shore line at z = 30: the beacon and the pier stand before
  // it at 18 and 26, the lighthouse behind it at 34.
  Shape("Beacon", PrimitiveShape::Sphere, kBeacon, {0, 7, 18}, {4, 4, 4});
  Shape("Pier", PrimitiveShape::Cube, kWalls[2], {-14, 2.5f, 26}, {3, 5, 3});
  Shape("Lighthouse", PrimitiveShape::Cylinder, kWalls[0], {16, 6, 34}, {3, 6, 3});
}

engine::Light* BuildSun() {
  GameObject* sun = GameObject::Create("Directional Light");
  sun->transform()->SetEulerAngles({50, -30, 0});
  auto* light = sun->AddComponent<engine::Light>();
  light->color = kSun;
  return light;
}

// The camera starts on the water side, 52 units from the shore line (from z = -22 to 30), raised
// by 5 and tilted by 8 about x.
void BuildCamera() {
  GameObject* eye = GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->transform()->SetPosition({0, 5, -22});
  eye->transform()->SetEulerAngles({8, 0, 0});
  eye->AddComponent<engine::Camera>();
  eye->AddComponent<engine::Skybox>();
  eye->AddComponent<visual::FreeCamera>();
}

}  // namespace

// The four variants cover two choices. 100 and 150 have no reflection, 200 and 250 have one;
// within each pair the opaque variant has the lower number. Each call makes a new shader object.
std::shared_ptr<engine::Shader> MakeOceanShader() {
  return std::make_shared<engine::Shader>(
      "Ocean", std::vector<engine::ShaderVariant>{{100, "ocean-opaque"},
                                                  {150, "ocean-transparent"},
                                                  {200, "ocean-opaque-reflective"},
                                                  {250, "ocean-transparent-reflective"}});
}

void BuildWaterScene() {
  const auto material = BuildOcean();
  BuildShore();
  engine::Light* sun = BuildSun();
  BuildCamera();
  // Needs the sun and the material, so it comes after BuildOcean and BuildSun.
  auto* overlay = GameObject::Create("FrameCount")->AddComponent<visual::FrameCount>();
  overlay->directLight = sun;
  overlay->oceanMat = material;
}

// Hands over the function itself; nothing is built at registration.
void RegisterWaterScene(engine::SceneManager& scenes) { scenes.Register(kWaterScene, BuildWaterScene); }

}  // namespace scenes
