/*
 * Appends lines through a raw descriptor and checks before each one that the path still leads to
 * the file it opened. Open remembers the path and the file's identity; Append compares them,
 * starts the file again if they differ, and then writes. A descriptor of -1 means closed, and
 * lines are then refused.
 */
#include "platform/analytics/JsonLinesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/engine/Log.h"

namespace engine {

JsonLinesFile::~JsonLinesFile() { Close(); }

void JsonLinesFile::Open(const std::filesystem::path& path) {
  Close();
  path_ = path;
  // A newly opened path may warn again, while Reopen leaves the flag as it was.
  warned_ = false;
  if (path.empty()) return;
  if (!OpenFile()) Debug::LogWarning("analytics: cannot open " + path.string() + "; events are kept in memory only");
}

bool JsonLinesFile::OpenFile() {
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd_ < 0) return false;
  struct stat file {};
  if (::fstat(fd_, &file) == 0) {
    device_ = file.st_dev;
    inode_ = file.st_ino;
  }
  return true;
}

void JsonLinesFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// Device and inode together identify a file, so another file put at the same path also counts as
// gone.
bool JsonLinesFile::StillThere() const {
  struct stat file {};
  return ::stat(path_.c_str(), &file) == 0 && file.st_dev == device_ && file.st_ino == inode_;
}

// Lines written to a removed file would vanish with it.
void JsonLinesFile::Reopen() {
  Close();
  std::error_code ignored;
  std::filesystem::create_directories(path_.parent_path(), ignored);
  if (OpenFile()) {
    Debug::LogWarning("analytics: " + path_.string() + " was removed while the game ran; started it again");
  } else {
    Warn("analytics: " + path_.string() + " was removed while the game ran and cannot be made again (" +
         std::strerror(errno) + "); later lines are lost");
  }
}

void JsonLinesFile::Warn(const std::string& what) {
  if (warned_) return;
  warned_ = true;
  Debug::LogWarning(what);
}

bool JsonLinesFile::Append(std::string_view line) {
  if (fd_ < 0) return false;
  if (!StillThere()) Reopen();
  // Reopen may have failed and left the descriptor at -1.
  if (fd_ < 0) return false;
  std::string record(line);
  record += '\n';
  // The length before the write is where a part line is cut off. If 30 bytes of a 50-byte record
  // land in a 100-byte file, it is truncated back to 100.
  const off_t before = ::lseek(fd_, 0, SEEK_END);
  const ssize_t written = ::write(fd_, record.data(), record.size());
  if (written == static_cast<ssize_t>(record.size())) return true;
  // A short write sets no errno, so it is reported as a full disk.
  const int error = written < 0 ? errno : ENOSPC;
  // Half a line would run into the next one: cut it off again.
  if (written > 0 && before >= 0 && ::ftruncate(fd_, before) != 0) {
    Warn("analytics: writing " + path_.string() + " failed and a part line is left in it; later lines may be lost");
    return false;
  }
  Warn("analytics: writing " + path_.string() + " failed (" + std::strerror(error) + "); later lines may be lost");
  return false;
}

}  // namespace engine
