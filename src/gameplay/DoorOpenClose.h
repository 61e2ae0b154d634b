// A door that stands open from the moment its scene starts.
#pragma once

#include "platform/engine/Component.h"

class DoorOpenClose : public engine::Component {
 public:
  void Start() override;

  // Faces the door along +x in world space: open.
  void OpenTheDoor();
  // FIXME: turns the door by nothing, so it stays as it is. Kept this way on
  // purpose: no scene calls it, and "closing" would need the door's closed
  // pose, which nothing records.
  void CloseTheDoor();
};
