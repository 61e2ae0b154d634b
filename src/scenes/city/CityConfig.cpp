/*
 * Fills in the missions' countdowns from the game's constants, leaving other defaults.
 */
#include "scenes/city/CityConfig.h"

#include "state/GameConstants.h"

namespace scenes {

CityConfig GameCityConfig() {
  CityConfig config;
  config.missionSeconds = GameConstants::missionsTime;
  return config;
}

}  // namespace scenes
