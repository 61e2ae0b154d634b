/*
 * Makes the store classes reachable by text name, which is how the panels bind their buttons, for
 * example "InAppItem" or "NextPage". Each class gets a binder callback that lists its fields and
 * operations. The names are plain strings, so the compiler does not notice when a renamed member
 * and its bound name, or a button that uses it, drift apart.
 */
#include "scenes/menu/StoreBindings.h"

#include "frontend/StoreHandler.h"
#include "frontend/WatchVideoStore.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Text.h"
#include "scenes/menu/StorePager.h"

namespace scenes {

namespace {

using engine::ClassBinder;
using W = WatchVideoStore;

void BindStoreHandler(engine::Registry& registry) {
  registry.Class<StoreHandler>("StoreHandler", [](ClassBinder<StoreHandler>& b) {
    b.Op("InAppItem", &StoreHandler::InAppItem);
    b.Op("BuyUnlockAll", &StoreHandler::BuyUnlockAll);
    b.Op("BuyRemoveAds", &StoreHandler::BuyRemoveAds);
    b.Op("MoveLeft", &StoreHandler::MoveLeft);
    b.Op("MoveRight", &StoreHandler::MoveRight);
  });
}

void BindWatchVideoFields(ClassBinder<W>& b) {
  // Exposed through a getter that unwraps the reference, with no setter, so the instance can be
  // read by name but not replaced.
  b.StaticProperty("_instance", [] { return W::_instance.get(); });
  b.Field("watchVideo1", &W::watchVideo1);
  b.Field("watchVideo2", &W::watchVideo2);
  b.Field("watchVideo3", &W::watchVideo3);
  b.Field("watchVideo4", &W::watchVideo4);
  b.Field("watchVideo5", &W::watchVideo5);
  b.Field("watchVideo10", &W::watchVideo10);
  b.Field("unlockEverything", &W::unlockEverything);
  b.StaticField("wV1", &W::wV1);
  b.StaticField("wV2", &W::wV2);
  b.StaticField("wV3", &W::wV3);
  b.StaticField("wV4", &W::wV4);
  b.StaticField("wV5", &W::wV5);
  b.StaticField("wV10", &W::wV10);
  b.Field("unlocklevel", &W::unlocklevel);
  b.Field("CoinsBar", &W::CoinsBar);
  // UnlockAllLevel is a pair of overloads, one that returns the value and one that takes it. The
  // two lambdas pick the overload by their call, which a bare member pointer could not do without
  // a cast.
  b.Property(
      "UnlockAllLevel", [](W& self) { return self.UnlockAllLevel(); },
      [](W& self, int value) { self.UnlockAllLevel(value); });
}

void BindWatchVideoOperations(ClassBinder<W>& b) {
  b.Op("StoreEnable", &W::StoreEnable);
  b.Op("WatchVideoAd", &W::WatchVideoAd);
  b.Op("WatchVideoCompleted", &W::WatchVideoCompleted);
  b.Op("ShowRewardedAd", &W::ShowRewardedAd);
  b.Op("HandleShowResult", &W::HandleShowResult);
  b.Op("SetEveryThingText", &W::SetEveryThingText);
  b.Op("Init_WatchVideos", &W::Init_WatchVideos);
}

void BindStorePager(engine::Registry& registry) {
  registry.Class<StorePager>("StorePager", [](ClassBinder<StorePager>& b) {
    b.Field("pages", &StorePager::pages);
    // Read-only because a bare write would change the number without switching the pages;
    // ShowPage, NextPage and PreviousPage change both together.
    b.Field("currentPage", &StorePager::currentPage, engine::Access::ReadOnly);
    b.Op("ShowPage", &StorePager::ShowPage);
    b.Op("NextPage", &StorePager::NextPage);
    b.Op("PreviousPage", &StorePager::PreviousPage);
  });
}

}  // namespace

void BindStoreTypes() {
  auto& registry = engine::Registry::Instance();
  BindStoreHandler(registry);
  // One class, one binder: both helpers add to the same registration of WatchVideoStore.
  registry.Class<W>("WatchVideoStore", [](ClassBinder<W>& b) {
    BindWatchVideoFields(b);
    BindWatchVideoOperations(b);
  });
  BindStorePager(registry);
}

}  // namespace scenes
