// The police car's light bar: its red and blue lamps flash in turn.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Ref.h"

class LightBar : public engine::Component {
 public:
  static constexpr float kFlashesPerSecond = 2.5f;  // each lamp's
  static constexpr float kDimmed = 0.25f;           // an unlit lamp's share of its colour

  engine::Ref<engine::MeshRenderer> redLamp;
  engine::Ref<engine::MeshRenderer> blueLamp;
  engine::Color red;
  engine::Color blue;

  void Start() override;
  void Update() override;

  // Whether the red lamp (else the blue one) is lit at a time (seconds).
  static bool RedLit(float seconds);
};
