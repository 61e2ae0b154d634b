// Wind lines at speed, on the chase camera's lens: a few long thin streaks
// round the edge of the view that rush past the camera once the bike goes
// faster than kFromShare of its top speed, more and longer the faster it
// goes. Made once; below that speed they are put away.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {
class MotorbikeController;
}

class SpeedLines : public engine::Component {
 public:
  static constexpr int kLines = 10;
  static constexpr float kFromShare = 0.8f;    // of top speed
  static constexpr float kThickness = 0.012f;  // metres across

  engine::Ref<engine::MotorbikeController> bike;
  // See-through, so they cast no shadow and the street shows through.
  engine::Color color{0.96f, 0.94f, 0.89f, 0.55f};

  // 0 below kFromShare, rising to 1 at top speed.
  static float Strength(float speedShare);

  void Build();
  int shown() const;
  engine::GameObject* line(int index) const { return lines_[static_cast<size_t>(index)].object.get(); }

  void Awake() override { Build(); }
  void LateUpdate() override;

 private:
  struct Line {
    engine::Ref<engine::GameObject> object;
    engine::Vector2 across{0, 0};  // where round the view, metres from its middle
    float along = 0;               // metres ahead of the lens
  };
  void Place(Line& line, float strength) const;

  std::vector<Line> lines_;
};
