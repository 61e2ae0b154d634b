/*
 * Holds typed settings and lists of records that code declares by dotted key, and overlays them
 * with values from a TOML file. A declaration fixes a setting's type and range; file values and
 * WriteValue must both fit them, or the old value stays. LoadFile reads the text and hands it to
 * LoadText, which checks nesting, parses, then walks the tables against the declared keys. One
 * mutex guards entries and records, and messages are gathered under it but logged after its
 * release. Keys must be declared before a load, since undeclared ones are reported and dropped.
 */
#include "platform/engine/Settings.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/engine/TomlNesting.h"

namespace engine {

namespace {

const char* TypeName(const SettingValue& value) {
  // Indexed by the variant's active alternative, so the order here must follow that of
  // SettingValue's types.
  static constexpr const char* kNames[] = {"a boolean", "an integer", "a float", "a string"};
  return kNames[value.index()];
}

const char* TypeName(toml::node_type type) {
  switch (type) {
    case toml::node_type::table: return "a table";
    case toml::node_type::array: return "an array";
    case toml::node_type::string: return "a string";
    case toml::node_type::integer: return "an integer";
    case toml::node_type::floating_point: return "a float";
    case toml::node_type::boolean: return "a boolean";
    case toml::node_type::date: return "a date";
    case toml::node_type::time: return "a time";
    case toml::node_type::date_time: return "a date-time";
    case toml::node_type::none: break;
  }
  return "nothing";
}

bool HasEmptyPart(std::string_view key) {
  // Refuses "", ".a", "a." and "a..b": each part between dots has to name a table or a value.
  return key.empty() || key.front() == '.' || key.back() == '.' || key.find("..") != std::string_view::npos;
}

bool StartsWithTable(std::string_view key, std::string_view table) {
  // The dot test keeps "audiobook" from counting as part of "audio", while "audio.volume" does.
  // The size test comes first, so the index stays within the key.
  return key.size() > table.size() && key.starts_with(table) && key[table.size()] == '.';
}

// A TOML key cannot hold a value and a table at once, so "a" and "a.b" cannot
// both be settings.
bool ClashesWithDeclared(std::string_view key, const auto& entries) {
  for (const auto& [declared, entry] : entries) {
    // Tested both ways because either the parent or the child may be declared first.
    if (StartsWithTable(key, declared) || StartsWithTable(declared, key)) return true;
  }
  return false;
}

// The value a node gives a setting of the current value's type, or why it
// cannot give one.
struct Conversion {
  std::optional<SettingValue> value;
  // Filled exactly when value is empty.
  std::string problem;
};

std::string Number(double value) {
  std::ostringstream text;
  // Stream formatting drops trailing zeros, so a bound of 0.5 reads "0.5" in a message, where
  // std::to_string would give "0.500000".
  text << value;
  return text.str();
}

// Why `value` does not suit a setting of `range`, or nothing when it does.
std::string RangeProblem(const SettingValue& value, const SettingRange& range) {
  double number = 0;
  if (const int* integer = std::get_if<int>(&value)) {
    number = *integer;
  } else if (const double* real = std::get_if<double>(&value)) {
    number = *real;
    // Tested apart from the range because infinity would pass a range with an infinite bound.
    if (!std::isfinite(number)) return "takes a finite number, " + Number(number) + " is not one";
  } else {
    // Booleans and strings have no range, so they suit any.
    return {};
  }
  // Both bounds belong to the range.
  if (number >= range.min && number <= range.max) return {};
  return "takes a number from " + Number(range.min) + " to " + Number(range.max) + ", " + Number(number) +
         " is out of range";
}

Conversion ConvertInteger(const toml::node& node) {
  // The caller has made sure that the node is an integer; as_integer() gives null for other types.
  const int64_t number = node.as_integer()->get();
  // TOML integers have 64 bits. 3000000000 parses well but exceeds 2147483647, so it is refused
  // here rather than wrapped by the cast below.
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    return {std::nullopt, "takes a 32-bit integer, " + std::to_string(number) + " is out of range"};
  }
  return {SettingValue{static_cast<int>(number)}, {}};
}

Conversion ConvertType(const toml::node& node, const SettingValue& current) {
  // The visit only uses the type of the current value to choose the conversion. An empty result
  // means the node has the wrong type, and the general message below applies; an integer too large
  // comes back as a filled Conversion, so its own message survives.
  const auto convert = [&node]<class T>(const T&) -> std::optional<Conversion> {
    if constexpr (std::is_same_v<T, int>) {
      if (node.is_integer()) return ConvertInteger(node);
    } else if constexpr (std::is_same_v<T, double>) {
      // `limit = 100` is what anyone would write for a float setting.
      if (node.is_number()) return Conversion{SettingValue{*node.value<double>()}, {}};
    } else if (auto exact = node.value_exact<T>()) {
      return Conversion{SettingValue{std::move(*exact)}, {}};
    }
    return std::nullopt;
  };
  if (auto converted = std::visit(convert, current)) return std::move(*converted);
  return {std::nullopt, std::string("takes ") + TypeName(current) + ", not " + TypeName(node.type())};
}

Conversion Convert(const toml::node& node, const SettingValue& current, const SettingRange& range) {
  // The type comes first because the range test needs a value of the setting's own type. An
  // integer written for a float setting is thus checked as a float.
  Conversion converted = ConvertType(node, current);
  if (!converted.value) return converted;
  std::string problem = RangeProblem(*converted.value, range);
  if (problem.empty()) return converted;
  return {std::nullopt, std::move(problem)};
}

// One line of the load report; kept with its line number so that the report
// reads in file order (tables iterate in key order).
struct Problem {
  toml::source_index line;
  std::string text;
};

Problem At(std::string_view source, const toml::key& name, std::string_view what) {
  // The line of the key, not of its value, so the report points at the name the reader has to look
  // for.
  const auto line = name.source().begin.line;
  return {line, std::string(source) + ":" + std::to_string(line) + ": " + std::string(what)};
}

std::string JoinKey(std::string_view table, std::string_view key) {
  // Top-level keys have no table and stay as they are; "volume" in table "audio" becomes
  // "audio.volume", the form in which settings are declared.
  return table.empty() ? std::string(key) : std::string(table) + "." + std::string(key);
}

// A list of tables for a record setting; what does not fit is a problem
// and is left out.
template <class Records>
void ApplyRecords(const toml::node& node, Records& list, std::string_view source, const toml::key& name,
                  const std::string& key, std::vector<Problem>& problems) {
  const auto* array = node.as_array();
  if (!array || !array->is_array_of_tables()) {
    problems.push_back(
        At(source, name, "setting \"" + key + "\" takes a list of tables ([[" + key + "]]); value kept"));
    return;
  }
  // Built aside and swapped in at the end: the file's list replaces the earlier one as a whole and
  // is not appended to it.
  std::vector<SettingRecord> records;
  for (const auto& element : *array) {
    SettingRecord record;
    // Each declared field starts as an empty string, so readers find it even when the file leaves
    // it out. The same keys then serve below to tell declared fields from unknown ones.
    for (const auto& field : list.fields) record[field] = "";
    for (const auto& [fieldName, fieldNode] : *element.as_table()) {
      const std::string field(fieldName.str());
      const auto* text = fieldNode.as_string();
      if (!record.contains(field) || !text) {
        problems.push_back(
            At(source, fieldName,
               "field \"" + field + "\" of \"" + key + "\" is " + (text ? "unknown" : "not a string") + ", ignored"));
        // Only the field is dropped; the record stays, with the empty string where a declared
        // field had a wrong type.
        continue;
      }
      record[field] = text->get();
    }
    records.push_back(std::move(record));
  }
  list.value = std::move(records);
}

// Walks one parsed table into the entries; problems are collected so that they
// are logged after the lock is released. `depth` counts the parts of the keys
// in `table`; a file deeper than the limit never gets here (see LoadText),
// and the walk stops there all the same rather than recurse without end.
template <class Entries, class Records>
void ApplyTable(const toml::table& table, std::string_view tablePath, std::size_t depth, std::string_view source,
                Entries& entries, Records& records, std::vector<Problem>& problems) {
  for (const auto& [name, node] : table) {
    const std::string key = JoinKey(tablePath, name.str());
    // Record lists are looked up before plain settings, as their nodes are arrays that Convert
    // would refuse.
    if (const auto list = records.find(key); list != records.end()) {
      ApplyRecords(node, list->second, source, name, key, problems);
      continue;
    }
    const auto found = entries.find(key);
    // A key that is no setting may still be a table on the way to one: for "audio.volume" the walk
    // meets "audio" first and descends. A wholly unknown table is therefore reported value by
    // value, not by its own name.
    if (found == entries.end()) {
      const auto* subtable = node.as_table();
      if (subtable && depth < Settings::kMaxTableDepth) {
        ApplyTable(*subtable, key, depth + 1, source, entries, records, problems);
      } else {
        problems.push_back(At(source, name, "unknown setting \"" + key + "\", ignored"));
      }
      continue;
    }
    // The current value supplies the wanted type, and Convert returns that same type, so loading
    // can't change what a setting holds.
    Conversion converted = Convert(node, found->second.value, found->second.range);
    if (converted.value) {
      found->second.value = std::move(*converted.value);
    } else {
      const std::string what = "setting \"" + key + "\" " + converted.problem + "; value kept";
      problems.push_back(At(source, name, what));
    }
  }
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code form doesn't throw, and a directory or other special file is turned away before
  // it is opened.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return text;
}

void LogInFileOrder(std::vector<Problem> problems) {
  // A stable sort keeps problems on the same line in the order in which they were found.
  std::stable_sort(problems.begin(), problems.end(),
                   [](const Problem& a, const Problem& b) { return a.line < b.line; });
  for (const auto& problem : problems) Debug::LogWarning(problem.text);
}

// Why key cannot be used as a value of the wanted type ("read", "set"), or
// nothing when it can.
template <class Entries>
std::string MisuseOf(const Entries& entries, std::string_view key, const SettingValue& wanted, std::string_view use) {
  // Looks into the entries, so the caller must hold the lock. The message is returned rather than
  // logged so that the caller can release the lock first.
  const auto found = entries.find(key);
  if (found == entries.end()) {
    return "Settings: \"" + std::string(key) + "\" is " + std::string(use) + " but not declared; declare it first";
  }
  // The types must match exactly: an int is refused for a float setting here, although the
  // settings file may write one that way.
  if (found->second.value.index() != wanted.index()) {
    return "Settings: \"" + std::string(key) + "\" holds " + TypeName(found->second.value) + ", not " +
           TypeName(wanted);
  }
  return {};
}

}  // namespace

Settings& Settings::Instance() {
  static Settings settings;
  return settings;
}

void Settings::DeclareValue(std::string_view key, SettingValue defaultValue, std::string_view help,
                            SettingRange range) {
  // Only builds with assertions on check this; in others an unsuitable default is stored as it is.
  assert(RangeProblem(defaultValue, range).empty() && "a setting's default lies in its range");
  std::string problem;
  {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(key);
    if (found != entries_.end()) {
      // The same type and default again is accepted quietly, so a declaration may run more than
      // once. The help and range of the first one stay.
      if (found->second.defaultValue == defaultValue) return;
      problem = "Settings: \"" + std::string(key) +
                "\" declared again with another type or default; the first declaration stands";
    } else if (HasEmptyPart(key)) {
      problem = "Settings: \"" + std::string(key) + "\" is not a usable key; use names joined by dots";
    } else if (ClashesWithDeclared(key, entries_)) {
      problem = "Settings: \"" + std::string(key) +
                "\" would be both a value and a table of the settings file; rename one of them";
    } else {
      // The current value starts out equal to the default.
      entries_.emplace(std::string(key), Entry{defaultValue, defaultValue, std::string(help), range});
      return;
    }
  }
  // Logged outside the block, so nothing the log does runs while this thread holds the mutex.
  Debug::LogError(problem);
}

SettingValue Settings::ReadValue(std::string_view key, SettingValue fallback) const {
  std::string problem;
  {
    std::lock_guard lock(mutex_);
    problem = MisuseOf(entries_, key, fallback, "read");
    // MisuseOf has just found the key under this same lock, so the second lookup can't fail. The
    // value is copied out before the lock goes.
    if (problem.empty()) return entries_.find(key)->second.value;
  }
  Debug::LogError(problem);
  return fallback;
}

void Settings::WriteValue(std::string_view key, SettingValue value) {
  std::string problem;
  {
    std::lock_guard lock(mutex_);
    problem = MisuseOf(entries_, key, value, "set");
    if (problem.empty()) {
      auto& entry = entries_.find(key)->second;
      // Checked after the type, against the range of the first declaration. A refused write leaves
      // the entry untouched.
      problem = RangeProblem(value, entry.range);
      if (problem.empty()) {
        entry.value = std::move(value);
        return;
      }
      problem = "Settings: \"" + std::string(key) + "\" " + problem + "; value kept";
    }
  }
  Debug::LogError(problem);
}

bool Settings::IsDeclared(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return entries_.contains(key);
}

std::vector<SettingInfo> Settings::Declared() const {
  std::lock_guard lock(mutex_);
  std::vector<SettingInfo> infos;
  infos.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) {
    // Copies, so the caller can use the list without the lock; later writes don't show in it.
    infos.push_back({key, entry.defaultValue, entry.value, entry.help, entry.range});
  }
  return infos;
}

SettingsLoad Settings::LoadFile(const std::filesystem::path& path) {
  std::error_code error;
  // A missing file is reported to the caller but not logged. A path that can't be examined also
  // counts as missing, because exists() then returns false.
  if (!std::filesystem::exists(path, error)) return SettingsLoad::Missing;
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    Debug::LogError(path.string() + ": the settings file cannot be read; none of its settings applied");
    return SettingsLoad::Rejected;
  }
  return LoadText(*text, path.string());
}

SettingsLoad Settings::LoadText(std::string_view text, std::string_view sourceName) {
  // The parser recurses once per table level: a file nested absurdly deep
  // would overflow the stack inside it, so it never gets there.
  if (const auto tooDeep = FirstTomlKeyDeeperThan(text, kMaxTableDepth)) {
    Debug::LogError(std::string(sourceName) + ":" + std::to_string(tooDeep->line) + ": tables nested more than " +
                    std::to_string(kMaxTableDepth) + " deep; not a usable settings file, none of its settings applied");
    return SettingsLoad::Rejected;
  }
  toml::table table;
  try {
    // Parsing needs no settings, so it runs before the lock is taken. A syntax error anywhere
    // rejects the whole text before a single value has changed.
    table = toml::parse(text, sourceName);
  } catch (const toml::parse_error& failure) {
    const auto& where = failure.source().begin;
    std::ostringstream line;
    line << sourceName << ':' << where.line << ':' << where.column << ": not a valid settings file ("
         << failure.description() << "); none of its settings applied";
    Debug::LogError(line.str());
    return SettingsLoad::Rejected;
  }
  std::vector<Problem> problems;
  {
    // Held for the whole walk, so Declared() can't copy a half-applied file. Settings the file
    // doesn't mention keep their current value, which lets a second file build on the first.
    std::lock_guard lock(mutex_);
    ApplyTable(table, "", 1, sourceName, entries_, records_, problems);
  }
  LogInFileOrder(std::move(problems));
  // Applied even when some settings were refused; those appear only in the log.
  return SettingsLoad::Applied;
}

void Settings::ResetToDefaults() {
  std::lock_guard lock(mutex_);
  for (auto& [key, entry] : entries_) entry.value = entry.defaultValue;
  // Record lists have no declared default, so they go back to empty; the declarations themselves
  // stay.
  for (auto& [key, list] : records_) list.value.clear();
}

void Settings::DeclareRecords(std::string_view key, std::vector<std::string> fields, std::string_view help) {
  std::lock_guard lock(mutex_);
  // A repeated declaration is ignored without a message, and the fields of the first one stand.
  if (records_.contains(key)) return;
  records_.emplace(std::string(key), RecordList{std::move(fields), {}, std::string(help)});
}

std::vector<SettingRecord> Settings::GetRecords(std::string_view key) const {
  {
    std::lock_guard lock(mutex_);
    // An empty result without an error means the list is declared but has no records; for an
    // undeclared key it comes with the error below.
    if (const auto found = records_.find(key); found != records_.end()) return found->second.value;
  }
  Debug::LogError("Settings: \"" + std::string(key) + "\" is read but not declared as a list of tables");
  return {};
}

}  // namespace engine
