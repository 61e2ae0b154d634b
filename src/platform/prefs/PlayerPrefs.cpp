/*
 * Forwards each preference call to one process-wide store, looked up afresh every time, so Use
 * takes effect from the next call. Until a store is installed, and again after Use(nullptr), calls
 * land in a built-in in-memory store.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/prefs/MemoryPrefStore.h"

namespace engine::PlayerPrefs {

namespace {

// Built on first use, so a call made during another file's static initialisation still finds a
// working store.
MemoryPrefStore& BuiltInStore() {
  static MemoryPrefStore store;
  return store;
}

PrefStore* installed = nullptr;

}  // namespace

void Use(PrefStore* store) {
  if (!store) BuiltInStore().DeleteAll();
  installed = store;
}

PrefStore& Store() { return installed ? *installed : BuiltInStore(); }

int GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
bool SetInt(std::string_view key, int value) { return Store().SetInt(key, value); }
std::string GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
bool SetString(std::string_view key, std::string_view value) { return Store().SetString(key, value); }
bool HasKey(std::string_view key) { return Store().HasKey(key); }
bool DeleteKey(std::string_view key) { return Store().DeleteKey(key); }
bool DeleteAll() { return Store().DeleteAll(); }
bool Save() { return Store().Save(); }

}  // namespace engine::PlayerPrefs
