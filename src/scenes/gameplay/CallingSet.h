// The telephone call that opens a mission, well below the town and out of
// the rider's sight: "CallingScene" is the room, and its "CallingSet" holds
// one station per mission (the caller on the phone, with an Animator, and a
// camera on them), entry n - 1 for mission n. The end of the call hides the
// callers; a level without a call hides the whole room.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"

namespace engine {
class Animator;
}

namespace scenes {

inline constexpr int kCallerCount = 20;  // one per mission of the mission list

struct CallingSetObjects {
  engine::GameObject* callingscene = nullptr;  // the callers and their cameras
  engine::GameObject* callingScene = nullptr;  // the room round them
  std::vector<engine::Animator*> anim;         // caller of mission n at n - 1
  std::vector<engine::GameObject*> cousCam;    // that caller's camera
};

// Only the camera of `shownMission` is switched on (a number outside
// 1..kCallerCount shows the first).
CallingSetObjects BuildCallingSet(int shownMission);

}  // namespace scenes
