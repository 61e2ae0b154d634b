/*
 * Builds people from boxes and low spheres, standing or seated, in metres. Standing figures take
 * their measures from the shared constants, and their four limbs are returned so that
 * AddFigureMotion can hand them to the component that swings them. Seated riders are posed once:
 * the torso leans, and limbs are stretched between joints by AddBetween. Colours arrive in a
 * PersonLook, which PersonLookNumber can pick from the palette.
 */
#include "scenes/PersonFigure.h"

#include <cmath>
#include <iterator>

#include "gameplay/FigureMotion.h"
#include "platform/engine/Transform.h"
#include "scenes/ArtPalette.h"
#include "scenes/gameplay/ScenePart.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveShape;
using engine::Vector3;

// A standing person, metres above the feet.
constexpr float kHip = 0.9f;
// Measured from the middle to each side: the legs stand 0.2 apart and are 0.16 thick, which leaves
// a gap of 0.04.
constexpr float kHipApart = 0.1f;
constexpr float kLegThickness = 0.16f;
constexpr float kTorsoTop = 1.45f;
constexpr float kShoulder = 1.41f;
// The arm's inner face lies at 0.27 - 0.06 = 0.21, exactly the side of the 0.42 wide torso.
constexpr float kShoulderApart = 0.27f;
constexpr float kArmLength = 0.62f;
constexpr float kArmThickness = 0.12f;
constexpr float kHeadCentre = 1.6f;
constexpr float kHeadSize = 0.27f;  // a little large, as the style asks

// The turn that takes +y onto dir (unit length).
engine::Quaternion UpTo(const Vector3& dir) {
  const Vector3 up(0, 1, 0);
  const float cosine = glm::dot(up, dir);
  // Nearly parallel vectors have a cross product close to zero, which cannot be normalised into an
  // axis. Tilts below about 0.8 degrees are therefore dropped.
  if (cosine > 0.9999f) return glm::identity<engine::Quaternion>();
  // Straight down has the same trouble, but any level axis serves for a half turn, so x is used.
  if (cosine < -0.9999f) return glm::angleAxis(glm::pi<float>(), Vector3(1, 0, 0));
  // For dir = (0, 0, 1) the cosine is 0 and the axis (1, 0, 0): a quarter turn about x.
  return glm::angleAxis(std::acos(cosine), glm::normalize(glm::cross(up, dir)));
}

// A limb hanging from its joint (a shoulder, a hip), straight down: the part
// FigureMotion turns about the middle of its top face.
GameObject* AddHangingLimb(GameObject* body, const char* name, const Vector3& joint, float length, float thickness,
                           Color color) {
  // Parts are placed by their centre, so half the length is taken off to bring the top face to the
  // joint. A leg of 0.88 from the hip at 0.9 has its centre at 0.46 and ends 0.02 above the
  // ground.
  return AddPart(body, name, PrimitiveShape::Cube, joint - Vector3(0, length * 0.5f, 0), {thickness, length, thickness},
                 color);
}

// Torso, arms out to `hands` (the left one; the right mirrors it) and legs
// down to `pegs`, of someone on a saddle at the origin, leaning forward by
// leanDegrees. Returns the neck.
Vector3 AddSeatedBody(GameObject* owner, const PersonLook& look, const Vector3& hands, const Vector3& pegs,
                      float leanDegrees) {
  const float lean = glm::radians(leanDegrees);
  // Must match the torso's turn about x, as the neck and shoulders are measured along this line.
  const Vector3 spine(0, std::cos(lean), std::sin(lean));
  const Vector3 base(0, 0.04f, -0.06f);
  constexpr float kTorso = 0.58f;
  AddPart(owner, "Torso", PrimitiveShape::Cube, base + spine * (kTorso * 0.5f), {0.42f, kTorso, 0.26f}, look.top,
          {leanDegrees, 0, 0});
  const Vector3 neck = base + spine * kTorso;
  for (float side : {1.0f, -1.0f}) {
    // Flips x only, so hands and pegs must be given for the left side, with positive x.
    const Vector3 mirror(side, 1, 1);
    // Hips and knees are fixed; different pegs change only the length and slope of the shins.
    const Vector3 hip(0.11f * side, 0.05f, -0.02f), knee(0.17f * side, 0.14f, 0.4f);
    AddBetween(owner, side > 0 ? "LeftThigh" : "RightThigh", PrimitiveShape::Cube, hip, knee, kLegThickness,
               look.trousers);
    const Vector3 shoulder = neck + Vector3(0.23f * side, -0.05f, -0.02f);
    AddBetween(owner, side > 0 ? "LeftArm" : "RightArm", PrimitiveShape::Cube, shoulder, hands * mirror, kArmThickness,
               look.top);
    AddBetween(owner, side > 0 ? "LeftShin" : "RightShin", PrimitiveShape::Cube, knee, pegs * mirror, 0.13f,
               look.trousers);
  }
  return neck;
}

template <typename Array>
Color Pick(const Array& colours, int number) {
  const int count = static_cast<int>(std::size(colours));
  // The remainder of a negative number is negative in C++, so count is added and the result
  // wrapped again: -1 of 4 colours gives -1, then 3, the last entry.
  return colours[static_cast<size_t>(((number % count) + count) % count)];
}

}  // namespace

PersonLook PersonLookNumber(int number, Color top) {
  // Number 0 takes trousers 0, skin 1 and hair 1; number 4 has the same trousers and skin but hair
  // 4. With four, four and five colours, the looks repeat after 20 numbers.
  return {top, Pick(palette::kTrousers, number), Pick(palette::kSkinTones, number * 3 + 1),
          Pick(palette::kHair, number * 2 + 1)};
}

GameObject* AddBetween(GameObject* owner, const char* name, PrimitiveShape shape, const Vector3& from,
                       const Vector3& to, float thickness, Color color) {
  const Vector3 span = to - from;
  const float length = glm::length(span);
  GameObject* part = AddPart(owner, name, shape, (from + to) * 0.5f, {thickness, length, thickness}, color);
  // The part is made upright and then turned about its middle, so its ends land on from and to.
  // Equal points skip the turn, which would divide by zero.
  if (length > 0) part->transform()->SetLocalRotation(UpTo(span / length));
  return part;
}

PersonLimbs AddStandingBody(GameObject* body, const PersonLook& look) {
  // The extra 0.03 sinks the leg tops into the torso: it is 0.58 tall and runs from 0.87 to 1.45.
  const float torso = kTorsoTop - kHip + 0.03f;
  AddPart(body, "Torso", PrimitiveShape::Cube, {0, kHip - 0.03f + torso * 0.5f, 0}, {0.42f, torso, 0.24f}, look.top);
  PersonLimbs limbs;
  limbs.leftArm = AddHangingLimb(body, "LeftArm", {kShoulderApart, kShoulder, 0}, kArmLength, kArmThickness, look.top);
  limbs.rightArm =
      AddHangingLimb(body, "RightArm", {-kShoulderApart, kShoulder, 0}, kArmLength, kArmThickness, look.top);
  limbs.leftLeg = AddHangingLimb(body, "LeftLeg", {kHipApart, kHip, 0}, kHip - 0.02f, kLegThickness, look.trousers);
  limbs.rightLeg = AddHangingLimb(body, "RightLeg", {-kHipApart, kHip, 0}, kHip - 0.02f, kLegThickness, look.trousers);
  return limbs;
}

void AddStandingHead(GameObject* head, const PersonLook& look) {
  AddPart(head, "Face", PrimitiveShape::LowSphere, {0, kHeadCentre, 0}, Vector3(kHeadSize), look.skin);
  // Set higher and further back than the face, so that the face stays visible at the front (+z).
  AddPart(head, "Hair", PrimitiveShape::LowSphere, {0, kHeadCentre + 0.07f, -0.025f}, {0.29f, 0.17f, 0.28f}, look.hair);
}

void AddFigureMotion(GameObject* figure, const PersonLimbs& limbs, bool waves) {
  auto* motion = figure->AddComponent<FigureMotion>();
  // All four limbs must be set, as AddStandingBody leaves them; a default PersonLimbs holds null
  // pointers.
  motion->leftArm = limbs.leftArm->transform();
  motion->rightArm = limbs.rightArm->transform();
  motion->leftLeg = limbs.leftLeg->transform();
  motion->rightLeg = limbs.rightLeg->transform();
  motion->waves = waves;
}

void AddSeatedRider(GameObject* rider, const PersonLook& look, Color helmet, float reach, float gripHeight,
                    const Vector3& pegs) {
  // At 22 degrees the neck comes to about (0, 0.58, 0.16), which puts the helmet's centre near (0,
  // 0.75, 0.20).
  const Vector3 helmetAt = AddSeatedBody(rider, look, {0.27f, gripHeight, reach}, pegs, 22) + Vector3(0, 0.17f, 0.04f);
  AddPart(rider, "Helmet", PrimitiveShape::LowSphere, helmetAt, {0.31f, 0.31f, 0.33f}, helmet);
  // The visor's front lies 0.175 ahead of the helmet's centre and the helmet's own at 0.165, so it
  // stands out by 0.01.
  AddPart(rider, "Visor", PrimitiveShape::Cube, helmetAt + Vector3(0, -0.01f, 0.14f), {0.23f, 0.09f, 0.07f},
          palette::kGlass);
}

void AddSeatedPassenger(GameObject* passenger, const PersonLook& look) {
  // Five of these wait in every customer figure: two parts, as much of them
  // as shows behind the rider.
  constexpr float kLean = 8;
  AddPart(passenger, "Body", PrimitiveShape::Cube, {0, 0.32f, -0.02f}, {0.42f, 0.6f, 0.3f}, look.top, {kLean, 0, 0});
  // The leaning body's top ends near y 0.62 and z 0.02, so the head sits just above it and a
  // little forward.
  AddPart(passenger, "Head", PrimitiveShape::LowSphere, {0, 0.78f, 0.06f}, Vector3(kHeadSize), look.skin);
}

}  // namespace scenes
