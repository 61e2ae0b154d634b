#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::native {

// The plug-in's own integer store, apart from saved progress: what an
// Android preferences file and its editor give the plug-in. Puts wait in
// the editor; apply commits them all at once, so a crash before apply loses
// them and one after it loses nothing. Reads see committed values only.
//
// Backed by a small TOML file that apply replaces whole (written beside it,
// synced, renamed over it), so the file always holds one complete commit.
class NativePreferences {
 public:
  // In memory only: nothing outlives the run.
  NativePreferences() = default;
  // Loads `file` when it exists. A file that cannot be read as the store is
  // set aside ("<file>.damaged-<UTC time>") with one error line and the store
  // starts empty; a value that is no 32-bit integer is skipped with a warning.
  static std::unique_ptr<NativePreferences> Open(std::filesystem::path file);

  int GetInt(std::string_view key, int defaultValue) const;
  void PutInt(std::string_view key, int value);
  // Commits every pending put. False (logged) when the file could not be
  // written: the values then hold for this run only.
  bool Apply();

  // The committed value of `key`, if any.
  std::optional<int> Committed(std::string_view key) const;
  const std::optional<std::filesystem::path>& File() const { return file_; }

 private:
  using Values = std::map<std::string, int, std::less<>>;

  void Load();
  bool Write() const;

  Values committed_;
  Values pending_;
  std::optional<std::filesystem::path> file_;
};

}  // namespace engine::native
