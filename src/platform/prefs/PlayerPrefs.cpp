#include "platform/prefs/PlayerPrefs.h"

#include "platform/prefs/MemoryPrefStore.h"

namespace engine::PlayerPrefs {

namespace {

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
void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
std::string GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool HasKey(std::string_view key) { return Store().HasKey(key); }
void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void DeleteAll() { Store().DeleteAll(); }
void Save() { Store().Save(); }

}  // namespace engine::PlayerPrefs
