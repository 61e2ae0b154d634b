// An engine with two plain scenes and a fresh native side: our plug-in
// installed (in memory, or on a data directory), the bridge classes not yet
// set up, and the log captured.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/native/DesktopPlugin.h"
#include "platform/native/NativeRegistry.h"
#include "state/AppPreferences.h"
#include "state/PrefListner.h"

namespace native_test {

class PrefListnerTest : public ::testing::Test {
 protected:
  PrefListnerTest() {
    engine::Logger::Instance().AddSink(log);
    NewRun();
    for (const char* name : {"First", "Second"})
      engine.scenes().Register(name, [name] { engine::GameObject::Create(std::string(name) + "Root"); });
  }
  ~PrefListnerTest() override {
    engine::Logger::Instance().RemoveSink(log);
    NewRun();
  }

  // As a restart of the app: the plug-in and the bridge classes afresh.
  void NewRun(const std::optional<std::filesystem::path>& dataDir = std::nullopt) {
    engine::native::InstallDesktopPlugin(dataDir);
    AppPreferences::ResetStatics();
    Holmvik::PrefListner::ResetStatics();
  }
  void Load(const std::string& scene) {
    engine.scenes().LoadScene(scene);
    engine.Frame();
  }
  static int Calls(std::string_view method) { return engine::native::NativeRegistry::Instance().Calls(method); }
  static std::string Args(std::string_view method) {
    return engine::native::NativeRegistry::Instance().LastArguments(method).value_or("<no call>");
  }

  std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
  engine::Engine engine;
};

}  // namespace native_test
