/*
 * Replaces a file by way of a synced temporary copy. The order carries the guarantee: write and
 * sync the copy, rename it, sync the folder, and only then report the write to PersistedStorage. A
 * failing step fills the caller's error text and ends the sequence.
 */
#include "platform/native/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/prefs/PersistedStorage.h"

namespace engine::native {

namespace {

// Reads errno, so call it right after the failing step, before a close or unlink can change it.
std::string Why(std::string_view step, const std::filesystem::path& path) {
  return std::string(step) + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = write(fd, contents.data(), contents.size());
    // A signal before any byte was written is no failure; the same bytes are tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    // write may take only part: of 10 bytes with 6 taken, the next round sends the remaining 4.
    contents.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool WriteSynced(const std::filesystem::path& path, std::string_view contents, std::string& error) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = Why("cannot create", path);
    return false;
  }
  const bool ok = WriteAll(fd, contents) && fsync(fd) == 0;
  if (!ok) error = Why("cannot write", path);
  // A close error is reported only when writing succeeded, so the earlier error text is not
  // overwritten.
  if (close(fd) != 0 && ok) {
    error = Why("cannot close", path);
    return false;
  }
  return ok;
}

// The rename is durable only once the folder's entry is.
bool SyncFolder(const std::filesystem::path& folder, std::string& error) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || fsync(fd) != 0) {
    error = Why("cannot sync the folder", folder);
    if (fd >= 0) close(fd);
    return false;
  }
  close(fd);
  return true;
}

}  // namespace

bool ReplaceFileDurably(const std::filesystem::path& file, std::string_view contents, std::string& error) {
  const std::filesystem::path temporary = file.string() + ".tmp";
  if (!WriteSynced(temporary, contents, error)) {
    unlink(temporary.c_str());
    return false;
  }
  if (rename(temporary.c_str(), file.c_str()) != 0) {
    error = Why("cannot rename " + temporary.string() + " to", file);
    unlink(temporary.c_str());
    return false;
  }
  if (!SyncFolder(file.parent_path(), error)) return false;
  PersistedStorage::WrittenDurably();
  return true;
}

}  // namespace engine::native
