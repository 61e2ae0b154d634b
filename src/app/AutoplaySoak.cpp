#include "app/AutoplaySoak.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/ProcessStats.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

// Counts the error lines and keeps the first few.
class ErrorCounter : public engine::LogSink {
 public:
  void Write(const engine::LogRecord& record) override {
    if (record.level != engine::LogLevel::Error) return;
    std::lock_guard lock(mutex_);
    if (++count_ <= 5) first_.emplace_back(record.text);
  }
  int count() const {
    std::lock_guard lock(mutex_);
    return count_;
  }
  std::vector<std::string> first() const {
    std::lock_guard lock(mutex_);
    return first_;
  }

 private:
  mutable std::mutex mutex_;
  int count_ = 0;
  std::vector<std::string> first_;
};

// The wall-clock time from one frame to the next, drawing included, in a
// histogram made before the run (0.01 ms steps to 100 ms, then 1 ms steps to
// 10 s), so that hours of frames add nothing to the memory being measured.
class FrameTimer : public engine::FrameHook {
 public:
  FrameTimer() : counts_(kFineSteps + kCoarseSteps + 1, 0) {}
  void AfterUpdate() override {
    const auto now = Clock::now();
    if (last_) Count(std::chrono::duration<double, std::milli>(now - *last_).count());
    last_ = now;
  }
  // "p50 1.20, p95 3.40, p99 5.60, max 7.80 ms over N frames".
  std::string Percentiles() const {
    if (frames_ == 0) return "no frames";
    char text[160];
    std::snprintf(text, sizeof text, "p50 %.2f, p95 %.2f, p99 %.2f, max %.2f ms over %llu frames", At(0.50), At(0.95),
                  At(0.99), max_, static_cast<unsigned long long>(frames_));
    return text;
  }

 private:
  static constexpr size_t kFineSteps = 10000;   // of 0.01 ms
  static constexpr size_t kCoarseSteps = 9900;  // of 1 ms, from 100 ms

  void Count(double millis) {
    const size_t bucket = millis < 100 ? static_cast<size_t>(millis * 100)
                                       : std::min(kFineSteps + static_cast<size_t>(millis - 100), counts_.size() - 1);
    ++counts_[bucket];
    ++frames_;
    max_ = std::max(max_, millis);
  }
  static double Millis(size_t bucket) {
    return bucket < kFineSteps ? static_cast<double>(bucket) / 100 : 100 + static_cast<double>(bucket - kFineSteps);
  }
  double At(double quantile) const {
    const auto wanted = static_cast<uint64_t>(quantile * static_cast<double>(frames_ - 1));
    uint64_t seen = 0;
    for (size_t bucket = 0; bucket < counts_.size(); ++bucket) {
      seen += counts_[bucket];
      if (seen > wanted) return Millis(bucket);
    }
    return max_;
  }

  std::optional<Clock::time_point> last_;
  std::vector<uint64_t> counts_;
  uint64_t frames_ = 0;
  double max_ = 0;
};

std::string MiB(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MiB", value);
  return text;
}

// The resident set, and of it the anonymous pages: the mapped libraries'
// pages come and go as the kernel likes, the anonymous ones are what the
// process itself holds.
struct Resident {
  double total = 0, anonymous = 0;
  static Resident Now() { return {ResidentMiB(), AnonymousResidentMiB()}; }
};

std::string Describe(const Resident& at) { return MiB(at.total) + " (anonymous " + MiB(at.anonymous) + ")"; }

}  // namespace

int RunAutoplaySoak(GameApp& game, std::ostream& out, const SoakOptions& options,
                    const std::vector<LevelChoice>& levels, const scenes::CityLayout& city) {
  auto errors = std::make_shared<ErrorCounter>();
  engine::Logger::Instance().AddSink(errors);
  FrameTimer timer;
  game.engine().AddHook(&timer);
  std::ostringstream quiet;  // the levels' own lines; only a failure's are shown
  const auto wallStart = Clock::now();
  const auto wall = [&] { return std::chrono::duration<double>(Clock::now() - wallStart).count(); };
  double gameSeconds = 0;
  Resident warmedUp;
  int rounds = 0, completed = 0, failed = 0;
  bool gaveUp = false;
  while (!gaveUp && gameSeconds < options.gameSeconds && (options.wallSeconds <= 0 || wall() < options.wallSeconds)) {
    for (const LevelChoice& choice : levels) {
      quiet.str({});
      AutoplayLevel level(game.engine(), city, quiet, choice);
      const LevelResult result = level.Play(options.levelSeconds);
      gameSeconds += level.seconds();
      if (result == LevelResult::Completed) ++completed;
      if (result == LevelResult::Failed) ++failed;
      if (result == LevelResult::GaveUp) {
        out << "soak: gave up on " << choice.title << ": " << level.reason() << "\n" << quiet.str();
        gaveUp = true;
        break;
      }
    }
    if (++rounds == 1) warmedUp = Resident::Now();
    // The trend, at rounds 1, 2, 4, 8...: growth that levels off is a cache, growth that goes on a leak.
    if ((rounds & (rounds - 1)) == 0)
      out << "soak: after round " << rounds << ": resident " << Describe(Resident::Now()) << std::endl;
  }
  const Resident end = Resident::Now();
  game.engine().RemoveHook(&timer);
  engine::Logger::Instance().RemoveSink(errors);
  out << "soak: " << rounds << " rounds, " << completed << " levels completed, " << failed << " failed; "
      << static_cast<long>(gameSeconds) << " s of game time in " << static_cast<long>(wall()) << " s\n"
      << "soak: resident memory after warm-up " << MiB(warmedUp.total) << ", at the end " << MiB(end.total)
      << " (growth " << MiB(end.total - warmedUp.total) << ")\n"
      << "soak: of it anonymous after warm-up " << MiB(warmedUp.anonymous) << ", at the end " << MiB(end.anonymous)
      << " (growth " << MiB(end.anonymous - warmedUp.anonymous) << ")\n"
      << "soak: log errors: " << errors->count() << "\n";
  for (const std::string& line : errors->first()) out << "soak:   " << line << "\n";
  out << "soak: frame times: " << timer.Percentiles() << std::endl;
  return gaveUp || errors->count() > 0 ? 1 : 0;
}

}  // namespace app
