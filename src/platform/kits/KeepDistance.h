// A traffic car's driver: looks along its path mover's route for the
// player's bike and the cars ahead (the traffic manager's road users),
// brakes smoothly so that it stops `gap` metres behind whatever is there,
// and drives on when the way clears. It eases the mover's throttle only:
// Stop/Resume and the mover's enabled flag are left to the game.
//
// Nobody waits for ever: standing `patience` seconds for the bike, or behind
// a car that stands too, it pulls round (the mover's laneOffset, the nearer
// free side, left first) and back into its lane once that is clear. Unable to
// pull round, after `giveUpAfter` seconds standing it leaves the road (it is
// destroyed; the traffic manager sets another down out of sight).
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {

class GameObject;
class PathMover;
class Rigidbody;
class TrafficManager;

class KeepDistance : public Component {
 public:
  float gap = 3.5f;            // metres between bumpers when it has stopped
  float braking = 4.0f;        // metres per second squared, a comfortable stop
  float acceleration = 2.5f;   // likewise, moving off
  float patience = 3.0f;       // seconds standing in the way before it pulls round
  float giveUpAfter = 8.0f;    // seconds standing, unable to get round, before it leaves
  float passClearance = 0.6f;  // metres of air beside what it pulls round
  float maxPassOffset = 4.5f;  // metres from its lane's line it may pull out

  float speed() const { return speed_; }  // metres per second it drives at now
  // What it is stopping for (nullptr: a clear road) and the room left to it.
  const GameObject* waitingFor() const { return waitingFor_; }
  float room() const { return room_; }
  // Seconds it has stood still (waiting, or held by the game).
  float standingFor() const { return standingFor_; }

  // Decides in the step its mover moves in (the fixed step with a body).
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void Drive(float seconds);
  void GetRoundOrLeave(TrafficManager& traffic, PathMover& mover, const GameObject* blocker);
  bool PullRound(TrafficManager& traffic, PathMover& mover, const GameObject* blocker);
  bool LaneFree(TrafficManager& traffic, PathMover& mover, float offset, float reach, float behind);

  Ref<PathMover> mover_;
  Ref<Rigidbody> body_;
  std::vector<Vector3> path_;  // kept between steps: no allocation per look
  float halfLength_ = 2;
  float halfWidth_ = 0.9f;
  float speed_ = 0;
  float room_ = 0;
  const GameObject* waitingFor_ = nullptr;
  float standingFor_ = 0;
  std::vector<Vector3> lane_;
};

}  // namespace engine
