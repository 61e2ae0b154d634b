// The prompt of the press-to-continue loading scene: hidden until the target
// scene is ready, then the next key press or touch releases it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

class PressAnyKeyToContinue : public engine::Component {
 public:
  engine::Ref<engine::Text> text;  // taken from this object at Start
  bool sceneIsReady = false;

  void Start() override;
  void Update() override;

 private:
  void OnSceneReady();
};
