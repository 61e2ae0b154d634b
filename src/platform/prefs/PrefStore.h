// The key-value preference store that holds everything the game remembers
// between runs: integer and string values under case-sensitive string keys.
// Game code goes through the PlayerPrefs facade; src/app installs the SQLite
// store, unit tests the in-memory one.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Each key holds one value of one kind (int or string); writing the other kind
// replaces it. Not thread-safe: every call comes from the main thread.
//
// Writes return true only once the change is saved as durably as the store
// can save it; false means it holds for this run only (or, for Save, that the
// flush did not happen). Reads always see the latest write of the run.
class PrefStore {
 public:
  virtual ~PrefStore() = default;

  // defaultValue while the key is absent or holds a string.
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual bool SetInt(std::string_view key, int value) = 0;
  // defaultValue while the key is absent or holds an int.
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
  virtual bool SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual bool DeleteKey(std::string_view key) = 0;
  virtual bool DeleteAll() = 0;
  // Flushes whatever the store still buffers (for SQLite, a WAL checkpoint).
  virtual bool Save() = 0;
};

}  // namespace engine
