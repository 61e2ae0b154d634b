// The water scene's tuning overlay: the frame rate, two lines of key help
// and a column of controls for the light's colour, the ocean's shore-line
// and reflection intensities, the surface's opacity and the mirror switch.
// The tuned values go to the light, the material and the mirror every frame.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/ImmediateGui.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "visual/MirrorReflection.h"

namespace visual {

class FrameCount : public engine::Component {
 public:
  static constexpr float kControlWidth = 200;

  engine::Ref<engine::Light> directLight;
  engine::Ref<MirrorReflection> mirrorReflection;
  std::shared_ptr<engine::Material> oceanMat;
  float frameCount = 0;
  int lastFrameCount = 0;
  int currenFrameCount = 0;
  float intevalTime = 1;
  engine::Color lightColor{1, 1, 1, 1};
  engine::GuiStyle style;
  float reflectionIntensity = 0.3f;
  float shoreLineIntensity = 4.8f;
  float alpha = 0.7f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void GetFrameCount();
  void OnGUI();

 private:
  void LightControls();
  void MirrorControls();
};

}  // namespace visual
