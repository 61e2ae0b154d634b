// Records every log line with its level while the object lives, so a test
// can tell an error line from a warning.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace prefs_test {

class ScopedLogCapture {
 public:
  // The logger is shared by the whole process, so lines from any code that logs through it are
  // recorded, not just the test's own.
  ScopedLogCapture() : sink_(std::make_shared<Sink>()) { engine::Logger::Instance().AddSink(sink_); }
  ~ScopedLogCapture() { engine::Logger::Instance().RemoveSink(sink_); }
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

  // Returns a copy taken now; lines logged later need another call.
  std::vector<std::string> Errors() const { return sink_->Texts(engine::LogLevel::Error); }
  std::vector<std::string> Warnings() const { return sink_->Texts(engine::LogLevel::Warning); }

 private:
  class Sink : public engine::LogSink {
   public:
    void Write(const engine::LogRecord& record) override {
      std::lock_guard lock(mutex_);
      // The text is copied so that it stays valid after the record is gone.
      lines_.emplace_back(record.level, std::string(record.text));
    }
    std::vector<std::string> Texts(engine::LogLevel level) const {
      std::lock_guard lock(mutex_);
      std::vector<std::string> texts;
      for (const auto& [lineLevel, text] : lines_) {
        if (lineLevel == level) texts.push_back(text);
      }
      return texts;
    }

   private:
    // Guards lines_, as a line may be written on one thread while the test reads on another.
    mutable std::mutex mutex_;
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
  };

  // Kept because the destructor needs the same pointer to take the sink out again.
  std::shared_ptr<Sink> sink_;
};

}  // namespace prefs_test
