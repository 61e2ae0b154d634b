// A running engine, a capture of its log and frame helpers, for kit tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/kits/BindKits.h"
#include "platform/kits/TrafficManager.h"

namespace engine::kittest {

class KitFixture : public ::testing::Test {
 protected:
  // Each test starts as a fresh app run: no kit instances.
  KitFixture() {
    Logger::Instance().AddSink(log);
    ResetKitStatics();
  }
  ~KitFixture() override { Logger::Instance().RemoveSink(log); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame();
  }

  static GameObject* At(const char* name, const Vector3& position, GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetPosition(position);
    return object;
  }

  std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();
  Engine engine;
};

// How far apart two angles in degrees are, the short way round.
inline float AngleGap(float a, float b) { return std::abs(std::remainder(a - b, 360.0f)); }

inline float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }

}  // namespace engine::kittest
