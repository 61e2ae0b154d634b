// An append-only file of JSON lines. Each line goes out in one write(2), so
// a crash loses at most the line being written and never leaves half of one
// behind another. A write the disk refuses part-way (full, over quota) is
// cut back off, so the next line starts on a line of its own; a file
// removed while it is open (the data directory deleted) is made again at the
// next line. Not thread-safe on its own: the SDK that owns it serialises the
// calls.
#pragma once

#include <sys/types.h>

#include <cstdint>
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
  bool IsOpen() const { return fd_ >= 0; }
  // Appends the line and its newline; the line must hold no newline itself.
  // False when it did not reach the file.
  bool Append(std::string_view line);

 private:
  bool OpenFile();
  bool StillThere() const;
  void Reopen();
  void Warn(const std::string& what);

  int fd_ = -1;
  std::filesystem::path path_;
  std::uint64_t device_ = 0;
  std::uint64_t inode_ = 0;
  bool warned_ = false;
};

}  // namespace engine
