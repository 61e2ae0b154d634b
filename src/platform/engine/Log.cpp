/*
 * Passes each log line to every registered sink under one lock, so lines from different threads
 * reach the sinks whole and in one order. The Debug functions enter through the shared Logger,
 * which wraps the text in a LogRecord and calls each sink in the order added. The sinks then
 * filter, write to a file, keep or count the line on their own.
 */
#include "platform/engine/Log.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace engine {

Logger& Logger::Instance() {
  static Logger logger;
  return logger;
}

void Logger::AddSink(std::shared_ptr<LogSink> sink) {
  std::lock_guard lock(mutex_);
  sinks_.push_back(std::move(sink));
}

void Logger::RemoveSink(const std::shared_ptr<LogSink>& sink) {
  // Once this returns, no Write is still running on the sink. Sinks are matched by pointer, and
  // one added twice is removed twice.
  std::lock_guard lock(mutex_);
  std::erase(sinks_, sink);
}

void Logger::ClearSinks() {
  std::lock_guard lock(mutex_);
  sinks_.clear();
}

void Logger::Write(LogLevel level, LogChannel channel, std::string_view text) {
  // The lock is held while the sinks run, so a sink must not log or change the sink list itself:
  // the mutex is not recursive.
  std::lock_guard lock(mutex_);
  const LogRecord record{level, channel, text};
  for (const auto& sink : sinks_) sink->Write(record);
}

namespace {
const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void StderrSink::Write(const LogRecord& record) {
  // Relies on LogLevel being declared from least to most severe.
  if (record.level < minLevel_) return;
  // The text is a string_view that need not end in a null, so its length is passed as the
  // precision.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(record.level), static_cast<int>(record.text.size()),
               record.text.data());
}

FileSink::FileSink(const std::string& path) : path_(path) { Open(); }

void FileSink::Open() {
  file_ = std::fopen(path_.c_str(), "a");
  struct stat opened {};
  // The identity is read from the open stream, not the path, so it describes the file that is
  // really being written to.
  if (file_ && ::fstat(fileno(file_), &opened) == 0) {
    device_ = opened.st_dev;
    inode_ = opened.st_ino;
  }
}

void FileSink::ReopenIfRemoved() {
  struct stat now {};
  // A missing path or a different file under the same name both lead to a reopen. The caller must
  // have checked that file_ is open.
  if (::stat(path_.c_str(), &now) == 0 && now.st_dev == device_ && now.st_ino == inode_) return;
  std::fclose(file_);
  std::error_code ignored;
  // A folder that can't be made does not throw; the failure shows up as a null file_ after Open.
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
  Open();
}

FileSink::~FileSink() {
  if (file_) std::fclose(file_);
}

void FileSink::Write(const LogRecord& record) {
  if (!file_) return;
  ReopenIfRemoved();
  // The reopening may have failed, which leaves the sink closed and this line unwritten.
  if (!file_) return;
  const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
  std::fprintf(file_, "%s [%s] %.*s\n", stamp, LevelName(record.level), static_cast<int>(record.text.size()),
               record.text.data());
  std::fflush(file_);
}

void CaptureSink::Write(const LogRecord& record) {
  std::lock_guard lock(mutex_);
  lines_.emplace_back(record.text);
  // One line comes in per call, so dropping one is enough. With keepLast 2, the third line pushes
  // out the first and dropped_ becomes 1.
  if (lines_.size() <= keepLast_) return;
  lines_.pop_front();
  ++dropped_;
}

std::vector<std::string> CaptureSink::Lines() const {
  std::lock_guard lock(mutex_);
  return {lines_.begin(), lines_.end()};
}

void CaptureSink::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
  dropped_ = 0;
}

int CaptureSink::CountContaining(std::string_view text) const {
  std::lock_guard lock(mutex_);
  // Counts lines, not occurrences: a line holding the text twice adds one.
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

int CaptureSink::CountExactly(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count(lines_.begin(), lines_.end(), text));
}

size_t CaptureSink::dropped() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

void LineCounter::Write(const LogRecord& record) {
  if (record.text == text_) ++count_;
}

namespace Debug {
void Log(std::string_view text) { Logger::Instance().Write(LogLevel::Info, LogChannel::Engine, text); }
void LogWarning(std::string_view text) { Logger::Instance().Write(LogLevel::Warning, LogChannel::Engine, text); }
void LogError(std::string_view text) { Logger::Instance().Write(LogLevel::Error, LogChannel::Engine, text); }
}  // namespace Debug

}  // namespace engine
