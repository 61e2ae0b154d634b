#include "platform/kits/KeepDistance.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/KinematicMotion.h"
#include "platform/kits/PathMover.h"
#include "platform/kits/RoadAhead.h"
#include "platform/kits/TrafficManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {
constexpr float kOpenRoad = 1e6f;   // metres: nothing ahead to stop for
constexpr float kStanding = 0.05f;  // metres per second: slower than this it stands
// Metres past what it pulls round that must be clear too, for what comes
// the other way.
constexpr float kPassLook = 15.0f;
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
    standingFor_ += seconds;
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
  standingFor_ = speed_ > kStanding ? 0 : standingFor_ + seconds;
  if (traffic) GetRoundOrLeave(*traffic, *mover, block.what);
}

// Pulled out, it goes back once its own lane is clear beside and ahead;
// standing too long, it pulls round what is in its way, or leaves.
void KeepDistance::GetRoundOrLeave(TrafficManager& traffic, PathMover& mover, const GameObject* blocker) {
  const float bodies = 2 * halfLength_ + gap;
  if (mover.laneOffset != 0 && LaneFree(traffic, mover, 0, LookReach(speed_, gap, braking) + bodies, bodies))
    mover.laneOffset = 0;
  if (!blocker || standingFor_ < patience) return;
  if (mover.currentOffset() == mover.laneOffset && PullRound(traffic, mover, blocker)) return;
  if (standingFor_ >= giveUpAfter) Destroy(gameObject());
}

// Out to the nearer side of the blocker that is free from its own tail to
// well past the blocker; false when neither is.
bool KeepDistance::PullRound(TrafficManager& traffic, PathMover& mover, const GameObject* blocker) {
  const auto& users = traffic.RoadUsers();
  const auto user = std::find_if(users.begin(), users.end(), [&](const RoadUser& u) { return u.object == blocker; });
  if (user == users.end()) return false;
  const Vector3 right = Flatten(transform()->right());
  const Vector3 onLine = transform()->position() - right * mover.currentOffset();
  const float beside = glm::dot(user->position - onLine, right);
  const float need = halfWidth_ + user->halfWidth + passClearance;
  float sides[] = {beside - need, beside + need};  // left first on a tie
  if (std::abs(sides[1]) < std::abs(sides[0])) std::swap(sides[0], sides[1]);
  const Vector3 toIt = user->position - onLine;
  const float past = std::hypot(toIt.x, toIt.z) + user->halfLength + halfLength_ + gap + kPassLook;
  for (float offset : sides) {
    if (std::abs(offset) > maxPassOffset || !LaneFree(traffic, mover, offset, past, 2 * halfLength_)) continue;
    mover.laneOffset = offset;
    return true;
  }
  return false;
}

bool KeepDistance::LaneFree(TrafficManager& traffic, PathMover& mover, float offset, float reach, float behind) {
  mover.PathAhead(reach, lane_, offset);
  return LaneClear(traffic.RoadUsers(), RoadLook{gameObject(), &lane_, reach, halfLength_, halfWidth_}, behind);
}

}  // namespace engine
