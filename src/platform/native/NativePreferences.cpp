/*
 * Keeps committed integers and waiting puts in two maps, with an optional TOML file behind them.
 * Opening reads the file into the committed map; a put touches only the pending map. Apply merges
 * pending into committed and then rewrites the file from the whole committed map, so memory is
 * updated before the disk.
 */
#include "platform/native/NativePreferences.h"

#include <toml++/toml.h>

#include <cstdint>
#include <fstream>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/engine/TomlNesting.h"
#include "platform/native/DurableFile.h"
#include "platform/prefs/DamagedDatabase.h"

namespace engine::native {

namespace {

// Ours holds a handful of keys; anything this large was not written by us.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

constexpr const char* kHeader = "# The native plug-in's own store, replaced whole at each apply.\n";

std::optional<std::string> ReadText(const std::filesystem::path& file, std::string& problem) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    problem = ec.message();
    return std::nullopt;
  }
  // Checked before reading, so an oversized file never gets loaded; exactly 1048576 bytes still
  // passes.
  if (size > kMaxFileBytes) {
    problem = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // This catches a failed open. An empty file marks only `text` as failed, not `in`, and so comes
  // back as an empty string.
  if (!in) {
    problem = "cannot be read";
    return std::nullopt;
  }
  return text.str();
}

std::optional<toml::table> ParseFlat(const std::string& text, const std::string& name, std::string& problem) {
  // Keys are one level deep; deeper nesting would only make the parser recurse.
  if (const auto deep = FirstTomlKeyDeeperThan(text, 1)) {
    problem = "line " + std::to_string(deep->line) + " nests tables";
    return std::nullopt;
  }
  try {
    return toml::parse(text, name);
  } catch (const toml::parse_error& failure) {
    std::ostringstream why;
    why << "line " << failure.source().begin.line << ": " << failure.description();
    problem = why.str();
    return std::nullopt;
  }
}

}  // namespace

std::unique_ptr<NativePreferences> NativePreferences::Open(std::filesystem::path file) {
  auto store = std::make_unique<NativePreferences>();
  // Must be set before Load, which dereferences it.
  store->file_ = std::move(file);
  store->Load();
  return store;
}

void NativePreferences::Load() {
  std::error_code ec;
  // No file yet is the normal first run: the store stays empty and nothing is logged.
  if (!std::filesystem::exists(*file_, ec)) return;
  std::string problem;
  std::optional<toml::table> table;
  // Whichever of the two steps fails leaves its reason in `problem` for the error line below.
  if (const auto text = ReadText(*file_, problem)) table = ParseFlat(*text, file_->string(), problem);
  if (!table) {
    std::string error;
    const auto aside = SetAsideDamagedDatabase(*file_, error);
    Debug::LogError("The native store " + file_->string() + " is damaged (" + problem + "); " +
                    (aside ? "moved it to " + aside->string() : error) + " and started it empty");
    return;
  }
  for (const auto& [key, node] : *table) {
    // value_exact converts nothing, so 1.0 or true is skipped just like 2147483648, which is one
    // above the 32-bit maximum. A skipped key never enters committed_, so the next write leaves it
    // out of the file.
    const auto value = node.value_exact<int64_t>();
    if (value && *value >= INT32_MIN && *value <= INT32_MAX) {
      committed_[std::string(key.str())] = static_cast<int>(*value);
    } else {
      Debug::LogWarning("The native store " + file_->string() + ": skipped \"" + std::string(key.str()) +
                        "\", which holds no 32-bit integer");
    }
  }
}

int NativePreferences::GetInt(std::string_view key, int defaultValue) const {
  // After PutInt("k", 5) on an empty store, GetInt("k", 0) still gives 0 until Apply runs.
  return Committed(key).value_or(defaultValue);
}

void NativePreferences::PutInt(std::string_view key, int value) { pending_.insert_or_assign(std::string(key), value); }

bool NativePreferences::Apply() {
  // With nothing pending the file is not touched.
  if (pending_.empty()) return true;
  // Merged before the write, so reads see the new values even if saving fails. The next Apply that
  // has a put writes them again along with it.
  for (auto& [key, value] : pending_) committed_.insert_or_assign(key, value);
  pending_.clear();
  // A store without a file counts as saved once the maps are merged.
  return !file_ || Write();
}

std::optional<int> NativePreferences::Committed(std::string_view key) const {
  const auto found = committed_.find(key);
  if (found == committed_.end()) return std::nullopt;
  return found->second;
}

bool NativePreferences::Write() const {
  toml::table table;
  // Takes every committed value, not just the changed ones, because the new file replaces the old
  // one entirely. Widening to int64_t gives the integer type that Load asks for.
  for (const auto& [key, value] : committed_) table.insert_or_assign(key, int64_t{value});
  std::ostringstream text;
  text << kHeader << table << "\n";
  std::string error;
  if (ReplaceFileDurably(*file_, text.str(), error)) return true;
  Debug::LogError("Could not save the native store (" + error + "); its values hold for this run only");
  return false;
}

}  // namespace engine::native
