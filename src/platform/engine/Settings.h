// The settings registry: typed values with defaults, declared by the code that
// uses them and overridable from a TOML file (settings.toml). A dotted key maps
// to nested tables: "links.package_name" is `package_name` under `[links]`.
#pragma once

#include <concepts>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

template <class T>
concept SettingType =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, double> || std::same_as<T, std::string>;

using SettingValue = std::variant<bool, int, double, std::string>;

// The numbers a numeric setting takes, both ends included. A float setting
// never takes nan or an infinity, whatever its range.
struct SettingRange {
  double min = -std::numeric_limits<double>::max();
  double max = std::numeric_limits<double>::max();
};

struct SettingInfo {
  std::string key;
  SettingValue defaultValue;
  SettingValue value;
  std::string help;
  SettingRange range;
};

// One table of a list of tables in the settings file (`[[promo.slots]]`):
// its string fields by name.
using SettingRecord = std::map<std::string, std::string, std::less<>>;

enum class SettingsLoad {
  Applied,  // parsed; every well-formed, known key was taken (the others were logged)
  Missing,  // no such file: the defaults stand, nothing is logged
  Rejected  // unreadable, not TOML or nested absurdly deep: logged with file:line, nothing taken
};

// Thread-safe: the ad SDK's threads read settings too. Declare every setting
// before loading a file; a key that is not declared at load time is unknown.
class Settings {
 public:
  static Settings& Instance();

  Settings() = default;
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // Declaring a key again with the same type and default is harmless; any
  // other redeclaration is logged and the first one stands.
  template <SettingType T>
  void Declare(std::string_view key, T defaultValue, std::string_view help) {
    DeclareValue(key, SettingValue{std::move(defaultValue)}, help);
  }
  void Declare(std::string_view key, const char* defaultValue, std::string_view help) {
    Declare(key, std::string(defaultValue), help);
  }
  // A number that only makes sense within `range` (a rate from 0 to 1, a
  // latency of at most minutes); the default must lie in it.
  template <class T>
  requires std::same_as<T, int> || std::same_as<T, double>
  void Declare(std::string_view key, T defaultValue, std::string_view help, SettingRange range) {
    DeclareValue(key, SettingValue{defaultValue}, help, range);
  }

  // An undeclared key or the wrong T is a logged error and gives T{}.
  template <SettingType T>
  T Get(std::string_view key) const {
    return std::get<T>(ReadValue(key, SettingValue{T{}}));
  }

  // An undeclared key, the wrong T or a number outside the setting's range is
  // a logged error and changes nothing.
  template <SettingType T>
  void Set(std::string_view key, T value) {
    WriteValue(key, SettingValue{std::move(value)});
  }
  void Set(std::string_view key, const char* value) { Set(key, std::string(value)); }

  // A list of tables whose fields are strings (`[[key]]` in the file), empty
  // by default. A field not in `fields`, or not a string, is a warning; a
  // missing field reads as "".
  void DeclareRecords(std::string_view key, std::vector<std::string> fields, std::string_view help);
  std::vector<SettingRecord> GetRecords(std::string_view key) const;

  bool IsDeclared(std::string_view key) const;
  std::vector<SettingInfo> Declared() const;  // sorted by key

  // Values from the file override the current ones; a key with the wrong type,
  // a number outside its setting's range or an unknown key is one warning line
  // "file:line: ..." and is skipped. A file whose tables nest deeper than
  // kMaxTableDepth is one error line and none of it is taken.
  static constexpr std::size_t kMaxTableDepth = 64;
  SettingsLoad LoadFile(const std::filesystem::path& path);
  // sourceName stands for the file name in the log lines.
  SettingsLoad LoadText(std::string_view text, std::string_view sourceName);

  // Every declared setting back to its default; declarations stay.
  void ResetToDefaults();

 private:
  struct Entry {
    SettingValue defaultValue;
    SettingValue value;
    std::string help;
    SettingRange range;
  };
  using EntryMap = std::map<std::string, Entry, std::less<>>;
  struct RecordList {
    std::vector<std::string> fields;
    std::vector<SettingRecord> value;
    std::string help;
  };
  using RecordMap = std::map<std::string, RecordList, std::less<>>;

  void DeclareValue(std::string_view key, SettingValue defaultValue, std::string_view help, SettingRange range = {});
  SettingValue ReadValue(std::string_view key, SettingValue fallback) const;
  void WriteValue(std::string_view key, SettingValue value);

  mutable std::mutex mutex_;
  EntryMap entries_;
  RecordMap records_;
};

}  // namespace engine
