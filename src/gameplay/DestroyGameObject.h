// On traffic cars and pedestrians: removes them once they are left far behind
// the player, and gives their place back to the traffic manager when they go
// (however they go), so it can spawn a replacement.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/physics/Rigidbody.h"

class DestroyGameObject : public engine::Component {
 public:
  float clearDistance = 150.0f;            // farther than this from the player, it goes
  engine::Ref<engine::GameObject> myRoot;  // what goes: the whole car or person
  engine::Ref<engine::Rigidbody> myBody;
  bool isStaticMan = false;  // never cleared by distance
  bool human = false;        // counted among the manager's pedestrians
  bool vehicle = false;      // among its vehicles
  bool PoliceChase = false;  // among its chase vehicles
  bool isAuto = false;       // never cleared by distance either

  void Update() override;
  void OnDestroy() override;
};
