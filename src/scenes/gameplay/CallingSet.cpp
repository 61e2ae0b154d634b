/*
 * Builds the set for the mission calls: one long room with a row of stations, each holding a
 * caller and a camera. BuildCallingSet makes the room first, then hangs the stations under it and
 * collects their animators and cameras in mission order.
 */
#include "scenes/gameplay/CallingSet.h"

#include <string>

#include "platform/engine/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Camera.h"
#include "scenes/gameplay/ScenePart.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveShape;

const engine::Vector3 kSetOrigin{0, -300, 0};
constexpr float kStationSpacing = 6.0f;

const Color kSkin{0.85f, 0.68f, 0.55f};
const Color kWomanClothes{0.75f, 0.25f, 0.45f};
const Color kManClothes{0.25f, 0.35f, 0.6f};
const Color kPhone{0.1f, 0.1f, 0.1f};
const Color kWall{0.85f, 0.82f, 0.75f};
const Color kFloor{0.45f, 0.32f, 0.22f};

// The voice of missions 2, 4, .. 10 is a woman's.
bool WomanCalls(int mission) { return mission <= 10 && mission % 2 == 0; }

GameObject* Caller(GameObject* station, int mission) {
  GameObject* caller = AddPoint(station, "Caller", {0, 0, 0});
  const Color clothes = WomanCalls(mission) ? kWomanClothes : kManClothes;
  AddPart(caller, "Body", PrimitiveShape::Capsule, {0, 0.8f, 0}, {0.45f, 1.6f, 0.4f}, clothes);
  AddPart(caller, "Head", PrimitiveShape::Sphere, {0, 1.75f, 0}, {0.3f, 0.3f, 0.3f}, kSkin);
  AddPart(caller, "Phone", PrimitiveShape::Cube, {0.18f, 1.75f, 0.05f}, {0.05f, 0.18f, 0.08f}, kPhone);
  // BuildCallingSet fetches this Animator straight from the returned object, so it must sit on the
  // caller and not on a part.
  caller->AddComponent<engine::Animator>();
  return caller;
}

GameObject* CallerCamera(GameObject* station) {
  GameObject* eye = AddPoint(station, "CallerCam", {0, 1.7f, 2.2f});
  // The camera stands at z 2.2 and the caller at 0, so without the half turn it would look away
  // from them.
  eye->transform()->SetLocalEulerAngles({0, 180, 0});  // facing the caller
  eye->AddComponent<engine::Camera>();
  return eye;
}

GameObject* Room() {
  GameObject* room = GameObject::Create("CallingScene");
  room->transform()->SetPosition(kSetOrigin);
  const float length = kStationSpacing * kCallerCount;
  // With 20 callers the length is 120: the floor runs from x -2 to 122, under stations at 0 to
  // 114. Its top lies at y 0, where the callers stand.
  AddPart(room, "Floor", PrimitiveShape::Cube, {length * 0.5f, -0.05f, 0}, {length + 4, 0.1f, 6}, kFloor);
  AddPart(room, "BackWall", PrimitiveShape::Cube, {length * 0.5f, 1.5f, -1.5f}, {length + 4, 3, 0.1f}, kWall);
  return room;
}

}  // namespace

CallingSetObjects BuildCallingSet(int shownMission) {
  // Falls back to 1 for numbers such as 0 or 21, so that one camera is on in every case.
  if (shownMission < 1 || shownMission > kCallerCount) shownMission = 1;
  CallingSetObjects set;
  set.callingScene = Room();
  // The two fields differ only in the case of one letter. This one is the child, so switching it
  // off leaves the floor and wall in place.
  set.callingscene = AddPoint(set.callingScene, "CallingSet", {0, 0, 0});
  for (int mission = 1; mission <= kCallerCount; ++mission) {
    GameObject* station = AddPoint(set.callingscene, "Mission " + std::to_string(mission),
                                   {kStationSpacing * static_cast<float>(mission - 1), 0, 0});
    // One animator and one camera are added per pass, which keeps mission n at index n - 1 in both
    // lists.
    set.anim.push_back(Caller(station, mission)->GetComponent<engine::Animator>());
    GameObject* camera = CallerCamera(station);
    camera->SetActive(mission == shownMission);
    set.cousCam.push_back(camera);
  }
  return set;
}

}  // namespace scenes
