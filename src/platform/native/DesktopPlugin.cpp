/*
 * Sets up the native classes for a run and keeps hold of their preference store, so that committed
 * values can be read from outside the bridge. Before the first install there is no store, and
 * reading any key gives nullopt.
 */
#include "platform/native/DesktopPlugin.h"

#include <memory>

#include "platform/native/AppPreferencesPlugin.h"
#include "platform/native/GamePlayer.h"
#include "platform/native/InitializerPlugin.h"
#include "platform/native/NativeRegistry.h"

namespace engine::native {

namespace {
std::shared_ptr<NativePreferences>& InstalledStore() {
  static std::shared_ptr<NativePreferences> store;
  return store;
}
}  // namespace

void InstallDesktopPlugin(const std::optional<std::filesystem::path>& dataDir) {
  auto& registry = NativeRegistry::Instance();
  registry.Clear();
  auto& store = InstalledStore();
  store = dataDir ? NativePreferences::Open(*dataDir / kNativeStoreFile) : std::make_shared<NativePreferences>();
  registry.Register(MakePlayerClass());
  // The class shares the very store that CommittedNativeInt reads, so values applied through the
  // bridge can be looked up there.
  registry.Register(MakeAppPreferencesClass(store));
  registry.Register(MakeInitializerClass(std::make_shared<InitializerState>()));
}

std::optional<int> CommittedNativeInt(std::string_view key) {
  const auto& store = InstalledStore();
  return store ? store->Committed(key) : std::nullopt;
}

}  // namespace engine::native
