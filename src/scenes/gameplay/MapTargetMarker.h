// The mark on the city map, and the beacon in the town, over wherever the
// ridden bike's guide arrow leads: the waiting customer, then the
// destination. Hidden while the bike has no target, as the arrow is.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace engine {
class MotorbikeController;
}

namespace scenes {

class MapTargetMarker : public engine::Component {
 public:
  engine::Ref<engine::MotorbikeController> bike;
  engine::Ref<engine::GameObject> mark;    // the map's pin, a child of this object
  engine::Ref<engine::GameObject> beacon;  // the level's beacon, a child of this object
  float height = 0;                      // world height the mark floats at, over the map's roads

  // Late, so a target set this frame is marked this frame.
  void LateUpdate() override;
};

}  // namespace scenes
