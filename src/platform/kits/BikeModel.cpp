/*
 * Holds the fixed table of bikes and looks one up by its number counted from 1.
 */
#include "platform/kits/BikeModel.h"

namespace engine {

const std::array<BikeModel, BikeModel::kCount>& BikeModel::All() {
  // Built once, on the first call, so returned references stay valid until program exit.
  static const std::array<BikeModel, kCount> bikes{{
      {"Crust Cruiser", 16.0f, 5.0f, 70.0f},
      {"Oven Rocket", 19.0f, 6.0f, 76.0f},
      {"Pepperoni GT", 22.0f, 7.0f, 82.0f},
      {"Margherita R", 25.0f, 8.5f, 88.0f},
      {"Calzone Fury", 29.0f, 10.0f, 95.0f},
  }};
  return bikes;
}

const BikeModel& BikeModel::Number(int number) {
  if (number < 1 || number > kCount) return All()[0];
  return All()[static_cast<size_t>(number - 1)];
}

}  // namespace engine
