// A running engine and a capture of its log, for widget tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine::uitest {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() { Logger::Instance().AddSink(log); }
  ~UiFixture() override { Logger::Instance().RemoveSink(log); }

  Engine engine;
  std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();
};

}  // namespace engine::uitest
