#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/prefs/PrefStore.h"

namespace engine {

// Values kept in memory only: the store of unit tests, the fallback when no
// file store is installed, and the read cache of SqlitePrefStore.
class MemoryPrefStore final : public PrefStore {
 public:
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  bool SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
  bool SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  bool DeleteKey(std::string_view key) override;
  bool DeleteAll() override;
  bool Save() override { return true; }

  // Every value, in key order.
  void ForEach(const std::function<void(const std::string& key, int value)>& onInt,
               const std::function<void(const std::string& key, const std::string& value)>& onString) const;

 private:
  using Value = std::variant<int, std::string>;
  void Put(std::string_view key, Value value);

  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
