// The logger: one stream of lines with sinks (stderr, a file in the data
// directory, a capture sink for tests). Two channels share it: the engine log
// (always written) and the ads subsystem's diagnostic log, whose writer decides
// on its own whether to write at all.
#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };
enum class LogChannel { Engine, Diagnostic };

struct LogRecord {
  LogLevel level;
  LogChannel channel;
  std::string_view text;  // valid only during Write
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogRecord& record) = 0;
};

// Thread-safe: the ad SDK's threads may log too.
class Logger {
 public:
  static Logger& Instance();

  void AddSink(std::shared_ptr<LogSink> sink);
  void RemoveSink(const std::shared_ptr<LogSink>& sink);
  void ClearSinks();
  void Write(LogLevel level, LogChannel channel, std::string_view text);

 private:
  std::mutex mutex_;
  std::vector<std::shared_ptr<LogSink>> sinks_;
};

// Writes "[level] text" to stderr; quiet below minLevel.
class StderrSink : public LogSink {
 public:
  explicit StderrSink(LogLevel minLevel = LogLevel::Info) : minLevel_(minLevel) {}
  void Write(const LogRecord& record) override;

 private:
  LogLevel minLevel_;
};

// Appends time-stamped lines to a file. A file removed while the game runs
// (the data directory deleted) is made again, folder and all, at the next
// line: the line saying what happened must not vanish with the old file.
class FileSink : public LogSink {
 public:
  explicit FileSink(const std::string& path);
  ~FileSink() override;
  void Write(const LogRecord& record) override;
  bool IsOpen() const { return file_ != nullptr; }

 private:
  void Open();
  void ReopenIfRemoved();

  std::string path_;
  std::FILE* file_ = nullptr;
  unsigned long long device_ = 0;
  unsigned long long inode_ = 0;
};

// Keeps the bare text of the lines, for tests and the scenario runner: every
// line, or only the last keepLast of them, so that a run of hours keeps its
// memory flat (the log file has every line). Lines() and the counts see only
// the lines kept.
class CaptureSink : public LogSink {
 public:
  static constexpr size_t kEveryLine = std::numeric_limits<size_t>::max();

  explicit CaptureSink(size_t keepLast = kEveryLine) : keepLast_(keepLast) {}
  void Write(const LogRecord& record) override;
  std::vector<std::string> Lines() const;
  void Clear();
  int CountContaining(std::string_view text) const;
  int CountExactly(std::string_view text) const;
  // Lines let go since the last Clear to stay within keepLast.
  size_t dropped() const;

 private:
  const size_t keepLast_;
  mutable std::mutex mutex_;
  std::deque<std::string> lines_;
  size_t dropped_ = 0;
};

// Counts the lines that are exactly one text, however many lines go by: what
// a long run watches for without keeping the log.
class LineCounter : public LogSink {
 public:
  explicit LineCounter(std::string text) : text_(std::move(text)) {}
  void Write(const LogRecord& record) override;
  int count() const { return count_.load(); }

 private:
  const std::string text_;
  std::atomic<int> count_{0};
};

// The engine log, as game code writes it.
namespace Debug {
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
}  // namespace Debug

}  // namespace engine
