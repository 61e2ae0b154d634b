#include "platform/kits/KeepDistance.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/PathMover.h"
#include "platform/kits/RoadAhead.h"
#include "platform/kits/TrafficManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {
constexpr float kOpenRoad = 1e6f;  // metres: nothing ahead to stop for
}  // namespace

void KeepDistance::Awake() {
  mover_ = gameObject()->GetComponent<PathMover>();
  body_ = gameObject()->GetComponent<Rigidbody>();
  if (const auto* box = gameObject()->GetComponent<BoxCollider>()) {
    halfLength_ = box->size.z * 0.5f;
    halfWidth_ = box->size.x * 0.5f;
  }
  if (mover_) speed_ = mover_->speed;  // set down already under way
}

void KeepDistance::Update() {
  if (!body_) Drive(Time::deltaTime());
}

void KeepDistance::FixedUpdate() {
  if (body_) Drive(Time::fixedDeltaTime());
}

void KeepDistance::Drive(float seconds) {
  PathMover* mover = mover_.get();
  TrafficManager* traffic = TrafficManager::Instance.get();
  if (!mover || seconds <= 0) return;
  if (!mover->isActiveAndEnabled() || mover->stopped()) {
    speed_ = 0;  // held by the game: it moves off from standing
    return;
  }
  const float cruise = mover->speed;
  const float next = std::min(cruise, speed_ + acceleration * seconds);
  const float reach = LookReach(next, gap, braking);
  RoadBlock block{reach};
  if (traffic) {
    mover->PathAhead(reach, path_);
    block = NearestAhead(traffic->RoadUsers(), RoadLook{gameObject(), &path_, reach, halfLength_, halfWidth_});
  }
  room_ = block.room;
  waitingFor_ = block.what;
  const float free = block.what ? block.room - gap : kOpenRoad;
  speed_ = SafeSpeed(speed_, cruise, free, acceleration, braking, seconds);
  mover->throttle = cruise > 0 ? speed_ / cruise : 0;
}

}  // namespace engine
