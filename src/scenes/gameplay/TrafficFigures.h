// The traffic's templates: cars, people on the sidewalks and the police car
// that chases a rider in free ride. Each is a complete object the traffic
// manager copies; the originals stay under an inactive holder.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace scenes {

// The traffic's body types, each its own outline of body, glass and roof.
enum class CarBody { Saloon, Hatchback, Van, Taxi, Police };

struct CarLook {
  std::string name;
  CarBody body = CarBody::Saloon;
  engine::Vector3 size;  // body length along z, its bottom on the road
  engine::Color paint;
  float speed = 8;  // metres per second along its route
};

// Tagged "Vehicle": a kinematic body and box, a path mover, the traffic
// vehicle and its clean-up once left far behind.
engine::GameObject* BuildCarTemplate(engine::GameObject* holder, const CarLook& look);
// A walker on a sidewalk loop, cleared away like the cars; `number` picks
// its trousers, skin and hair.
engine::GameObject* BuildPedestrianTemplate(engine::GameObject* holder, const std::string& name, engine::Color clothes,
                                            int number = 0);
// Drives at the player while chasing; tagged "Vehicle" too.
engine::GameObject* BuildPoliceCarTemplate(engine::GameObject* holder);

}  // namespace scenes
