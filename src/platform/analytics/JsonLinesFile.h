// An append-only file of JSON lines. Each line goes out in one write and is
// flushed at once, so a crash loses at most the line being written and never
// leaves half of one behind another. Not thread-safe on its own: the SDK that
// owns it serialises the calls.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace engine {

class JsonLinesFile {
 public:
  JsonLinesFile() = default;
  ~JsonLinesFile();
  JsonLinesFile(const JsonLinesFile&) = delete;
  JsonLinesFile& operator=(const JsonLinesFile&) = delete;

  // Closes the current file; an empty path leaves it closed. A file that
  // cannot be opened is one warning line, and lines are then dropped.
  void Open(const std::filesystem::path& path);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  // Appends the line and its newline; the line must hold no newline itself.
  void Append(std::string_view line);

 private:
  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
  bool warned_ = false;
};

}  // namespace engine
