/*
 * Keeps each preference in an ordered map from key to a variant, so a key holds either an int or a
 * string. Both setters go through Put, and the getters fall back to the default when the key is
 * absent or holds the other kind. Nothing here can be refused, so the writes report success.
 */
#include "platform/prefs/MemoryPrefStore.h"

namespace engine {

int MemoryPrefStore::GetInt(std::string_view key, int defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const int* value = std::get_if<int>(&found->second);
  return value ? *value : defaultValue;
}

bool MemoryPrefStore::SetInt(std::string_view key, int value) {
  Put(key, value);
  return true;
}

std::string MemoryPrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&found->second);
  return value ? *value : std::string(defaultValue);
}

bool MemoryPrefStore::SetString(std::string_view key, std::string_view value) {
  // string_view does not convert to the variant by itself, so the text is copied into a string
  // first.
  Put(key, std::string(value));
  return true;
}

bool MemoryPrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool MemoryPrefStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found != values_.end()) values_.erase(found);
  return true;
}

bool MemoryPrefStore::DeleteAll() {
  values_.clear();
  return true;
}

void MemoryPrefStore::ForEach(
    const std::function<void(const std::string& key, int value)>& onInt,
    const std::function<void(const std::string& key, const std::string& value)>& onString) const {
  for (const auto& [key, value] : values_) {
    if (const int* number = std::get_if<int>(&value))
      onInt(key, *number);
    else
      onString(key, std::get<std::string>(value));
  }
}

void MemoryPrefStore::Put(std::string_view key, Value value) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    // Assigning the whole variant lets the kind change: after SetInt("a", 1) and SetString("a",
    // "x"), GetInt("a", 7) finds no int and returns 7.
    found->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

}  // namespace engine
