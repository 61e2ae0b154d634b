#include "state/BindState.h"

#include "platform/engine/Reflection.h"
#include "state/GameConstants.h"
#include "state/PreferenceManager.h"

namespace state {

void BindStateTypes() {
  auto& registry = engine::Registry::Instance();
  registry.Class<GameConstants>("GameConstants", [](engine::ClassBinder<GameConstants>& b) {
    b.StaticField("_PackageName", &GameConstants::_PackageName);
    b.StaticField("_GameName", &GameConstants::_GameName);
    b.StaticField("_MoreApps", &GameConstants::_MoreApps);
    b.StaticField("_PrivacyPolicy", &GameConstants::_PrivacyPolicy);
    b.StaticField("_RateUs", &GameConstants::_RateUs);
    b.StaticField("_TotalCoins", &GameConstants::_TotalCoins);
    b.StaticField("islovincall", &GameConstants::islovincall);
    b.StaticField("currentSpawnPoint", &GameConstants::currentSpawnPoint);
    b.StaticField("currentMode", &GameConstants::currentMode);
    b.StaticField("watchVideoAdCount", &GameConstants::watchVideoAdCount);
    b.StaticField("pickpassenger", &GameConstants::pickpassenger);
    b.StaticField("maleNames", &GameConstants::maleNames);
    b.StaticField("femaleNames", &GameConstants::femaleNames);
    b.StaticField("placesNames", &GameConstants::placesNames);
    b.StaticField("completeTour", &GameConstants::completeTour);
    b.StaticField("drivingtestObjective", &GameConstants::drivingtestObjective);
    b.StaticField("conversation", &GameConstants::conversation);
    b.StaticField("missionsTime", &GameConstants::missionsTime);
    b.StaticField("passengernames", &GameConstants::passengernames);
    b.StaticField("StartTask", &GameConstants::StartTask);
    b.StaticField("missionsObjective", &GameConstants::missionsObjective);
  });
  registry.Class<PreferenceManager>("PreferenceManager", [](engine::ClassBinder<PreferenceManager>& b) {
    b.StaticOp("GetAdsStatus", &PreferenceManager::GetAdsStatus);
  });
}

}  // namespace state
