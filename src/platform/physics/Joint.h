// Ties the rigid body on this object to another body (or, without one, to
// the point in the world where it was) at a shared point, the anchor: both
// bodies keep that point together and turn about it, as a shoulder or a hip
// does. swingLimit bounds how far (degrees) the joint bends away from the
// pose it was joined in, twistLimit how far it turns about its own axis (the
// line from the anchor to this body's origin); 0 leaves either free.
//
// A joint is in the world while it is enabled, its object is active and both
// bodies are in the world; it is joined afresh, in the pose of that moment,
// whenever it comes back or its bodies change.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {

class Rigidbody;

class Joint : public Component {
 public:
  Ref<Rigidbody> connectedBody;
  Vector3 anchor{0, 0, 0};  // in this object's local frame
  // Where the anchor sits on the connected body, in that body's local frame;
  // filled in when the joint is joined while autoConfigureConnectedAnchor.
  Vector3 connectedAnchor{0, 0, 0};
  bool autoConfigureConnectedAnchor = true;
  float swingLimit = 0;
  float twistLimit = 0;

  // The anchor in the world as this body carries it, and as the connected
  // body (or the world) holds it: the two part only while the joint strains.
  Vector3 WorldAnchor() const;
  Vector3 ConnectedWorldAnchor() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
