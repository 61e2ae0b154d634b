// The scene event that opens a free or career ride with its first order:
// once the spawner has placed the first customer, it asks the spawner for
// the order text (FreeModeStartScene). Missions open with their telephone
// call and driving tests with their objective instead.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class SpawnHandler;

namespace scenes {

class FirstOrderEvent : public engine::Component {
 public:
  // After the spawner's and the controller's start of the level.
  static constexpr int kExecutionOrder = 20;
  int ExecutionOrder() const override { return kExecutionOrder; }

  engine::Ref<SpawnHandler> spawner;

  void Start() override;
};

}  // namespace scenes
