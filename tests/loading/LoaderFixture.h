// An engine with the real loading scenes, a start scene and two target
// scenes, for driving the scene loader frame by frame: 1/64 s frames (exact
// in binary, so a half-second background load takes exactly 32 of them).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "loading/DPLoadScreen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "scenes/ClassWideState.h"
#include "scenes/loading/LoadingScenes.h"

namespace loader_test {

class LoaderTest : public ::testing::Test {
 protected:
  LoaderTest() {
    scenes::ResetClassWideState();
    engine::Logger::Instance().AddSink(log);
    engine.SetFrameSeconds(1.0 / 64);
    engine.scenes().asyncLoadSeconds = 0.5;
    scenes::RegisterLoadingScenes(engine.scenes());
    for (const char* name : {"Start", "Target", "Other"})
      engine.scenes().Register(name, [name] { engine::GameObject::Create(std::string(name) + "Root"); });
    engine.scenes().LoadScene("Start");
    engine.Frame();
  }
  ~LoaderTest() override {
    engine::Logger::Instance().RemoveSink(log);
    scenes::ResetClassWideState();
  }

  std::string Scene() { return engine.scenes().GetActiveScene().name; }
  uint64_t FrameCount() { return engine.time().frameCount; }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame();
  }
  // Frames until `scene` is active (at most `limit`); returns how many ran.
  int FramesUntil(const std::string& scene, int limit = 600) {
    int frames = 0;
    while (Scene() != scene && frames < limit) {
      engine.Frame();
      ++frames;
    }
    return frames;
  }

  std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
  engine::Engine engine;
};

}  // namespace loader_test
