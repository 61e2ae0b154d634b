/*
 * Takes the lock by opening a file in the data directory and trying flock on it once, with the
 * outcome reported as a status. The open descriptor then stands for the lock: it is kept only when
 * the lock was won, moves hand it over and leave -1 behind, and Release closes it.
 */
#include "platform/prefs/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// A read-only folder still lets an existing lock file be locked.
int OpenLockFile(const std::filesystem::path& path) {
  // A child process that inherited the descriptor across exec would keep the lock alive after this
  // one closes it, hence O_CLOEXEC.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd >= 0 || (errno != EACCES && errno != EROFS)) return fd;
  // Without O_CREAT a missing file fails here, and this second errno is the one Take reports.
  return open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

DataDirectoryLock DataDirectoryLock::Take(const std::filesystem::path& dataDir) {
  std::filesystem::path path = dataDir / "crust-courier.lock";
  const int fd = OpenLockFile(path);
  if (fd < 0) {
    return {std::move(path), -1, Status::Unavailable, std::strerror(errno)};
  }
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return {std::move(path), fd, Status::Held, {}};
  // close may overwrite errno, so the flock error is saved first.
  const int error = errno;
  close(fd);
  if (error == EWOULDBLOCK) return {std::move(path), -1, Status::HeldByAnother, {}};
  return {std::move(path), -1, Status::Unavailable, std::strerror(error)};
}

DataDirectoryLock::DataDirectoryLock(std::filesystem::path path, int fd, Status status, std::string problem)
    : path_(std::move(path)), fd_(fd), status_(status), problem_(std::move(problem)) {}

DataDirectoryLock::~DataDirectoryLock() { Release(); }

DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(std::exchange(other.fd_, -1)),
      status_(other.status_),
      problem_(std::move(other.problem_)) {}

DataDirectoryLock& DataDirectoryLock::operator=(DataDirectoryLock&& other) noexcept {
  // On self-assignment Release would close the very descriptor that is to be kept.
  if (this != &other) {
    Release();
    path_ = std::move(other.path_);
    fd_ = std::exchange(other.fd_, -1);
    status_ = other.status_;
    problem_ = std::move(other.problem_);
  }
  return *this;
}

// Closing the descriptor lets go of the lock.
void DataDirectoryLock::Release() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace engine
