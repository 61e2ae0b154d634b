/*
 * Reads the process's age and memory use from Linux sources: /proc files, getrusage and the boot
 * clock. Each call takes a fresh reading, and only the static start time is kept. A failed read
 * gives nullopt for the kernel-based age and 0 for the memory figures.
 */
#include "app/ProcessStats.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace app {

namespace {

const std::chrono::steady_clock::time_point programStart = std::chrono::steady_clock::now();

// Field 22 of /proc/self/stat; the command name (field 2) may hold blanks, so
// counting starts after its closing parenthesis.
std::optional<long long> StartTimeTicks() {
  std::ifstream in("/proc/self/stat");
  std::string stat;
  if (!std::getline(in, stat)) return std::nullopt;
  // The last one, because the command name may itself hold a parenthesis.
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  // Reads past fields 3 to 21, so the next read gets field 22.
  for (int skipped = 3; skipped < 22; ++skipped) fields >> field;
  long long ticks = 0;
  if (!(fields >> ticks)) return std::nullopt;
  return ticks;
}

}  // namespace

std::optional<double> SecondsSinceProcessStart() {
  const auto ticks = StartTimeTicks();
  const long perSecond = sysconf(_SC_CLK_TCK);
  timespec now{};
  // The kernel counts a process's start time on the boot clock.
  if (!ticks || perSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
  // With 100 ticks a second, 12345 ticks mean a start 123.45 s after boot; at 125.00 s the age is
  // 1.55 s.
  const double started = static_cast<double>(*ticks) / static_cast<double>(perSecond);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

double SecondsSinceMainStarted() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - programStart).count();
}

double PeakResidentMiB() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports KiB
}

double ResidentMiB() {
  std::ifstream in("/proc/self/statm");
  long long pages = 0, resident = 0;
  if (!(in >> pages >> resident)) return 0;
  // 2560 resident pages of 4096 bytes give 10 MiB.
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double AnonymousResidentMiB() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("RssAnon:")) continue;
    // The label is 8 characters long; reading a number skips the blanks after it.
    std::istringstream fields(line.substr(8));
    double kib = 0;
    return fields >> kib ? kib / 1024.0 : 0;
  }
  return 0;
}

}  // namespace app
