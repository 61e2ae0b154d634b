// Generates the whole city from its settings; the same settings (seed
// included) always give the same city.
#pragma once

#include "scenes/city/CityConfig.h"
#include "scenes/city/CityLayout.h"

namespace scenes {

CityLayout GenerateCity(const CityConfig& config = GameCityConfig());

}  // namespace scenes
