/*
 * Registers the state classes with the reflection registry so that their members can be reached by
 * text name. BindStateTypes is the entry point; it binds the game constants and the preference
 * manager itself, then calls the helper for the classes around the native bridge. Static members
 * use the static forms of the binder, instance methods use Op. The name strings repeat the
 * members' own spelling, odd or not, and must change together with whatever looks them up.
 */
#include "state/BindState.h"

#include "platform/engine/Reflection.h"
#include "state/AppPreferences.h"
#include "state/GameConstants.h"
#include "state/PrefListner.h"
#include "state/PreferenceManager.h"
#include "state/UseOfPrefListner.h"

namespace state {

namespace {

void BindNativeBridgeTypes() {
  auto& registry = engine::Registry::Instance();
  registry.Class<AppPreferences>("AppPreferences", [](engine::ClassBinder<AppPreferences>& b) {
    // Only the three operations are bound. The Java object behind them is left out, so by name the
    // store is reached through calls that run its set-up.
    b.StaticOp("GetInt", &AppPreferences::GetInt);
    b.StaticOp("SetInt", &AppPreferences::SetInt);
    b.StaticOp("Save", &AppPreferences::Save);
  });
  using Holmvik::PrefListner;
  registry.Class<PrefListner>("PrefListner", [](engine::ClassBinder<PrefListner>& b) {
    // The one static field in these bindings that is read-only; the fields of GameConstants below
    // can also be written.
    b.StaticField("appId", &PrefListner::appId, engine::Access::ReadOnly);
    b.StaticOp("getLoadedLevel", &PrefListner::getLoadedLevel);
    b.StaticOp("getUnlockedLevels", &PrefListner::getUnlockedLevels);
    b.StaticOp("StartListening", &PrefListner::StartListening);
    b.StaticOp("SetHandler", &PrefListner::SetHandler);
    b.StaticOp("UpdateWaitTime", &PrefListner::UpdateWaitTime);
    b.StaticOp("SaveStatistics", &PrefListner::SaveStatistics);
  });
  using Holmvik::UseOfPrefListner;
  registry.Class<UseOfPrefListner>("UseOfPrefListner", [](engine::ClassBinder<UseOfPrefListner>& b) {
    // Bound with Op, unlike the static SetHandler of PrefListner above: these two need an instance
    // to be called on.
    b.Op("SetWaitTimer", &UseOfPrefListner::SetWaitTimer);
    b.Op("SetHandler", &UseOfPrefListner::SetHandler);
  });
}

}  // namespace

void BindStateTypes() {
  auto& registry = engine::Registry::Instance();
  registry.Class<GameConstants>("GameConstants", [](engine::ClassBinder<GameConstants>& b) {
    // The bindings take the addresses of the statics themselves. GameConstants::Reset and
    // ApplySettings assign new contents to the same objects, so those addresses stay valid.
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
    // The tables are bound as whole vectors, so their lengths are not fixed here and entries can
    // be added without touching this list.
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
    // The ads status is the single member of this class offered by name.
    b.StaticOp("GetAdsStatus", &PreferenceManager::GetAdsStatus);
  });
  BindNativeBridgeTypes();
}

}  // namespace state
