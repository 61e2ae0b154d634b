// The driving figures of one bike of the garage. Bike numbers run from 1, as
// the garage and the "Selected_Car" preference count them.
#pragma once

#include <array>
#include <string>

namespace engine {

struct BikeModel {
  std::string name;
  float topSpeed = 0;      // units (metres) per second
  float acceleration = 0;  // metres per second squared at full throttle
  float handling = 0;      // degrees of yaw per second at full steering

  static constexpr int kCount = 5;
  // The five bikes, bike 1 first: each dearer one is faster and sharper.
  static const std::array<BikeModel, kCount>& All();
  // Bike `number` (1..5); a number outside the garage gets bike 1.
  static const BikeModel& Number(int number);
};

}  // namespace engine
