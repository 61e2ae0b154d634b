// The hidden persistent component through which the analytics SDK reaches
// the main thread: each frame it lets due dependency checks answer and runs
// the continuations they posted.
#pragma once

#include "platform/engine/Component.h"

namespace engine {

class AnalyticsDispatcher : public Component {
 public:
  static constexpr const char* kObjectName = "AnalyticsDispatcher";
  void Update() override;
};

}  // namespace engine
