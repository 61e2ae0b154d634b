// Where riders start and customers wait: bike start points round the
// pizzeria at the centre, free-ride spawn points spread over the town, and
// the customers of missions 1 to 19, each tour short enough for its
// countdown.
#pragma once

#include "scenes/city/CityConfig.h"
#include "scenes/city/CityGrid.h"
#include "scenes/city/CityLayout.h"
#include "scenes/city/CityRandom.h"

namespace scenes {

void PlanMissions(const CityGrid& grid, CityRandom& random, CityLayout& city);

// Customers of mission n, from 1 in the first missions to
// kMaxMissionCustomers in the last.
int MissionCustomerCount(int mission);
// Metres of road a rider covers in mission n's countdown, its stops aside.
float MissionRideBudget(const CityConfig& config, int mission);

}  // namespace scenes
