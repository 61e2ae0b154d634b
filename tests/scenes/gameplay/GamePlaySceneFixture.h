// The gameplay scene loaded in a headless engine with a physics world, as an
// app run has it, and helpers to ride it frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/ClassWideState.h"
#include "scenes/audio/GameClips.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/gameplay/GamePlaySceneRefs.h"

namespace gameplay_scene_test {

class GamePlaySceneTest : public ::testing::Test {
 protected:
  GamePlaySceneTest() {
    engine::PlayerPrefs::Use(nullptr);
    scenes::ResetClassWideState();
    engine::Logger::Instance().AddSink(log);
    scenes::clips::RegisterGameClips();
    scenes::RegisterGamePlayScene(engine.scenes());
  }
  ~GamePlaySceneTest() override {
    engine::Logger::Instance().RemoveSink(log);
    scenes::ResetClassWideState();
    engine::PlayerPrefs::Use(nullptr);
  }

  // Loads "_GamePlay" and runs its first frame.
  scenes::GamePlaySceneRefs& Load() {
    engine.scenes().LoadScene(scenes::kGamePlayScene);
    engine.Frame();
    refs = scenes::GamePlaySceneRefs::Find();
    if (!refs) throw std::runtime_error("the gameplay scene holds no GamePlaySceneRefs");
    return *refs;
  }
  void Run(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) engine.Frame();
  }
  engine::GameObject* Bike() const { return refs->playerBike.get(); }
  engine::MotorbikeController* Controller() const { return Bike()->GetComponent<engine::MotorbikeController>(); }

  std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
  engine::Engine engine;
  engine::PhysicsWorld world{engine};
  scenes::GamePlaySceneRefs* refs = nullptr;
};

}  // namespace gameplay_scene_test
