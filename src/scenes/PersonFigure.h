// People made of a few low-poly parts: walkers, customers and the rider. A
// figure faces +z with its origin at its feet (the rider's at the saddle);
// an arm or a leg is one part hanging straight down from its shoulder or
// hip, which FigureMotion swings about that joint.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/MeshRenderer.h"

namespace scenes {

struct PersonLook {
  engine::Color top;       // shirt, jacket, sleeves
  engine::Color trousers;  // legs
  engine::Color skin;      // face and hands
  engine::Color hair;
};

// The parts a walk cycle or a wave turns.
struct PersonLimbs {
  engine::GameObject* leftArm = nullptr;
  engine::GameObject* rightArm = nullptr;
  engine::GameObject* leftLeg = nullptr;
  engine::GameObject* rightLeg = nullptr;
};

// A person's look picked by a number (any int): clothes, skin and hair from
// the palette, so that a street of them varies.
PersonLook PersonLookNumber(int number, engine::Color top);

// Torso, arms and legs of a standing person 1.75 m tall under body (whose
// origin is at the feet): 5 parts.
PersonLimbs AddStandingBody(engine::GameObject* body, const PersonLook& look);
// Head and hair under head (whose origin is at the feet too): 2 parts.
void AddStandingHead(engine::GameObject* head, const PersonLook& look);

// A rider in the saddle under rider (its origin on the seat), reaching for
// grips `reach` ahead and `gripHeight` above the seat, feet on pegs `pegs`
// ahead and below: torso, helmet with visor, arms, thighs and shins.
void AddSeatedRider(engine::GameObject* rider, const PersonLook& look, engine::Color helmet, float reach,
                    float gripHeight, const engine::Vector3& pegs);

// Someone riding pillion under passenger (its origin on the seat), as much
// of them as shows behind the rider: a torso and a head.
void AddSeatedPassenger(engine::GameObject* passenger, const PersonLook& look);

// Swings the limbs while the figure moves (FigureMotion); a waiting one waves.
void AddFigureMotion(engine::GameObject* figure, const PersonLimbs& limbs, bool waves);

// A part of `shape` reaching from `from` to `to` (owner's frame), `thickness`
// across: a bone, a fork leg, a strut.
engine::GameObject* AddBetween(engine::GameObject* owner, const char* name, engine::PrimitiveShape shape,
                               const engine::Vector3& from, const engine::Vector3& to, float thickness,
                               engine::Color color);

}  // namespace scenes
