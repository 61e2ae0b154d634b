#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Keeps a second copy of the windowed game off a data directory while one
// plays there: an advisory lock (flock) on "crust-courier.lock" in it, held
// while the object lives and let go by the kernel when the process ends,
// however it ends.
class DataDirectoryLock {
 public:
  enum class Status {
    Held,           // ours until destroyed
    HeldByAnother,  // another process holds it: do not play here
    Unavailable,    // no lock file could be opened (see problem()); nobody is kept out
  };

  // Never blocks.
  static DataDirectoryLock Take(const std::filesystem::path& dataDir);
  ~DataDirectoryLock();
  DataDirectoryLock(DataDirectoryLock&& other) noexcept;
  DataDirectoryLock& operator=(DataDirectoryLock&& other) noexcept;
  DataDirectoryLock(const DataDirectoryLock&) = delete;
  DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

  Status status() const { return status_; }
  const std::string& problem() const { return problem_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  DataDirectoryLock(std::filesystem::path path, int fd, Status status, std::string problem);
  void Release();

  std::filesystem::path path_;
  int fd_ = -1;
  Status status_ = Status::Unavailable;
  std::string problem_;
};

}  // namespace engine
