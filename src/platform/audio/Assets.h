// The one asset lookup for sound clips, by name: Assets::Clip("MenuMusic").
//
// Each clip is registered with a recipe that makes its samples in code. A
// build step (crust-clips) bakes every recipe into the clip cache under the
// build tree (installed with the game as share/crust-courier/clips), using
// its build-time renderer where it has one (speech for the voice lines); a
// clip is then loaded from its cached file when that file was made from the
// same recipe (its key matches), and made in code otherwise.
// Loaded clips are kept for the whole process: they never change.
//
// Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

struct ClipRecipe {
  // Changes whenever what the recipe makes changes; a cached file made
  // under another key is stale and ignored.
  std::string key;
  // Always available, fast.
  std::function<PcmData()> make;
  // Build time only, may be slow or unavailable (nullopt): an external
  // renderer. A clip without one bakes what `make` makes.
  std::function<std::optional<PcmData>()> bake;
};

struct BakeReport {
  int written = 0;   // files made or remade
  int upToDate = 0;  // files already made from the same key
  int unbaked = 0;   // build-time renderer unavailable: made in code at run time
  std::vector<std::string> errors;
};

class Assets {
 public:
  // Registers (or replaces) the recipe for name; a clip already made from an
  // earlier recipe is forgotten unless the key is the same.
  static void AddClip(std::string name, ClipRecipe recipe);
  static void RemoveClip(std::string_view name);
  static bool HasClip(std::string_view name);
  static std::vector<std::string> ClipNames();
  // The clip, or nullptr (with one logged error) for a name with no recipe.
  static std::shared_ptr<AudioClip> Clip(std::string_view name);

  // Where baked clips live; by default the game data folder's clips/
  // (see GameDataFolder.h), empty when there is none.
  static void SetCacheDirectory(std::filesystem::path directory);
  static const std::filesystem::path& cacheDirectory();
  // Bakes each named clip (every registered one when none is named) whose
  // cached file is missing or stale.
  static BakeReport Bake(const std::vector<std::string>& names = {});

  // Drops the clips made so far (tests of the cache).
  static void ForgetLoaded();
  // Drops every recipe too.
  static void ForgetAll();
};

}  // namespace engine
