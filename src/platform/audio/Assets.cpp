#include "platform/audio/Assets.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "platform/audio/ClipFile.h"
#include "platform/engine/GameDataFolder.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {

struct Entry {
  ClipRecipe recipe;
  std::shared_ptr<AudioClip> clip;
};

struct Store {
  std::map<std::string, Entry, std::less<>> entries;
  // Looked up at the first need, not at registration, so the line saying
  // where the data is lands in the log of the run that reads it.
  std::optional<std::filesystem::path> cache;
  bool readFromCache = false;
  bool missingNoted = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

std::filesystem::path DefaultCache() {
  const DataFolder& data = GameDataFolder();
  return data.path.empty() ? std::filesystem::path{} : data.path / "clips";
}

const std::filesystem::path& Cache() {
  Store& store = TheStore();
  if (!store.cache) store.cache = DefaultCache();
  return *store.cache;
}

std::filesystem::path WavPath(const std::string& name) { return Cache() / (name + ".wav"); }
std::filesystem::path KeyPath(const std::string& name) { return Cache() / (name + ".key"); }

std::optional<std::string> ReadKey(const std::string& name) {
  std::ifstream in(KeyPath(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// No cache (no game data found) holds nothing; its files would otherwise be
// looked for in the working directory.
bool CacheIsCurrent(const std::string& name, const ClipRecipe& recipe) {
  std::error_code error;
  return !Cache().empty() && std::filesystem::exists(WavPath(name), error) && ReadKey(name) == recipe.key;
}

// Once per cache: the proof (for a player's log and the install test) that
// baked clips are being read and from where.
void NoteReadFromCache() {
  Store& store = TheStore();
  if (store.readFromCache) return;
  store.readFromCache = true;
  Debug::Log("Baked sound clips are read from " + Cache().string());
}

// Once per cache: a clip folder that was there (the game's data names it)
// and is gone (deleted, or never installed) is said once: the game plays on
// with clips made in code.
void NoteIfCacheMissing() {
  Store& store = TheStore();
  std::error_code error;
  if (store.missingNoted || Cache().empty() || std::filesystem::is_directory(Cache(), error)) return;
  store.missingNoted = true;
  Debug::LogWarning("The sound clip folder " + Cache().string() + " is missing; every clip is made in code instead");
}

// The cached file is read when the clip is first heard, not when a scene
// wires it: a level holds both voices of its telephone call (about 1 MiB
// each) and speaks one of them, or neither.
std::shared_ptr<AudioClip> FromCache(const std::string& name, const ClipRecipe& recipe) {
  if (!CacheIsCurrent(name, recipe)) {
    NoteIfCacheMissing();
    return nullptr;
  }
  NoteReadFromCache();
  return std::make_shared<AudioClip>(name, [name, path = WavPath(name), make = recipe.make] {
    auto pcm = ClipFile::Read(path);
    if (pcm) return std::move(pcm).value();
    Debug::LogError("Audio clip '" + name + "': its cached file cannot be read (" + pcm.error() +
                    "); making it afresh");
    return make ? make() : PcmData{};
  });
}

Result<void> WriteKey(const std::string& name, const std::string& key) {
  std::ofstream out(KeyPath(name), std::ios::binary | std::ios::trunc);
  out << key;
  if (!out.flush()) return Failure{"cannot write " + KeyPath(name).string()};
  return {};
}

// The key goes last: a half-baked clip (a crash between the two) reads as stale.
Result<void> BakeOne(const std::string& name, const PcmData& pcm, const std::string& key) {
  std::error_code ignored;
  std::filesystem::remove(KeyPath(name), ignored);
  if (auto saved = ClipFile::SaveWav(pcm, WavPath(name)); !saved) return saved;
  return WriteKey(name, key);
}

}  // namespace

// The same recipe again (each app run registers the game's clips) keeps the
// clip already made from it.
void Assets::AddClip(std::string name, ClipRecipe recipe) {
  Entry& entry = TheStore().entries[std::move(name)];
  if (entry.recipe.key != recipe.key || recipe.key.empty()) entry.clip.reset();
  entry.recipe = std::move(recipe);
}

void Assets::RemoveClip(std::string_view name) {
  auto& entries = TheStore().entries;
  if (auto it = entries.find(name); it != entries.end()) entries.erase(it);
}

bool Assets::HasClip(std::string_view name) { return TheStore().entries.contains(name); }

std::vector<std::string> Assets::ClipNames() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : TheStore().entries) names.push_back(name);
  return names;
}

std::shared_ptr<AudioClip> Assets::Clip(std::string_view name) {
  auto& entries = TheStore().entries;
  auto it = entries.find(name);
  if (it == entries.end()) {
    Debug::LogError("Audio clip '" + std::string(name) + "' does not exist");
    return nullptr;
  }
  Entry& entry = it->second;
  if (entry.clip) return entry.clip;
  entry.clip = FromCache(it->first, entry.recipe);
  if (!entry.clip) {
    auto make = entry.recipe.make;
    entry.clip = std::make_shared<AudioClip>(it->first, [make] { return make ? make() : PcmData{}; });
  }
  return entry.clip;
}

void Assets::SetCacheDirectory(std::filesystem::path directory) {
  TheStore().cache = std::move(directory);
  TheStore().readFromCache = false;
  TheStore().missingNoted = false;
  ForgetLoaded();
}

const std::filesystem::path& Assets::cacheDirectory() { return Cache(); }

BakeReport Assets::Bake(const std::vector<std::string>& names) {
  BakeReport report;
  if (Cache().empty()) {
    report.errors.push_back("no clip cache to bake into (no game data folder)");
    return report;
  }
  std::error_code error;
  std::filesystem::create_directories(Cache(), error);
  if (error) {
    report.errors.push_back("cannot make " + Cache().string() + ": " + error.message());
    return report;
  }
  for (const auto& [name, entry] : TheStore().entries) {
    if (!names.empty() && std::find(names.begin(), names.end(), name) == names.end()) continue;
    if (CacheIsCurrent(name, entry.recipe)) {
      ++report.upToDate;
      continue;
    }
    std::optional<PcmData> pcm;
    if (entry.recipe.bake)
      pcm = entry.recipe.bake();
    else if (entry.recipe.make)
      pcm = entry.recipe.make();
    if (!pcm) {
      ++report.unbaked;
      continue;
    }
    if (auto baked = BakeOne(name, *pcm, entry.recipe.key); !baked)
      report.errors.push_back(name + ": " + baked.error());
    else
      ++report.written;
  }
  return report;
}

void Assets::ForgetLoaded() {
  for (auto& [name, entry] : TheStore().entries) entry.clip.reset();
}

void Assets::ForgetAll() { TheStore().entries.clear(); }

}  // namespace engine
