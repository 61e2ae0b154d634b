// A small water scene for the mirror and overlay tests: an ocean plane at a
// height with its material, a main camera above it, a directional light and
// the camera pass that runs the render hooks.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/kits/CameraPass.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "visual/MirrorReflection.h"

namespace visual::test {

class WaterFixture : public ::testing::Test {
 protected:
  static constexpr float kHeight = 2.0f;  // the ocean's height

  WaterFixture() {
    MirrorReflection::ResetStatics();
    auto shader = std::make_shared<engine::Shader>(
        "Ocean", std::vector<engine::ShaderVariant>{{100, "opaque"}, {150, "transparent"}, {200, "opaque reflective"},
                                                    {250, "transparent reflective"}});
    material = std::make_shared<engine::Material>(shader, "OceanMaterial");
    ocean = engine::GameObject::Create("Ocean");
    ocean->transform()->SetPosition({0, kHeight, 0});
    ocean->AddComponent<engine::MeshRenderer>()->sharedMaterial = material;
    mirror = ocean->AddComponent<MirrorReflection>();
    eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, kHeight + 5, -10});
    camera = eye->AddComponent<engine::Camera>();
    light = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
  }
  ~WaterFixture() override { MirrorReflection::ResetStatics(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame();
  }

  engine::Engine engine;
  engine::CameraPass pass{engine};
  std::shared_ptr<engine::Material> material;
  engine::GameObject* ocean = nullptr;
  engine::GameObject* eye = nullptr;
  MirrorReflection* mirror = nullptr;
  engine::Camera* camera = nullptr;
  engine::Light* light = nullptr;
};

}  // namespace visual::test
