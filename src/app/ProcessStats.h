// What the desktop run (--verbose) and the benchmarks report about their own
// process: how long after it started something happened, and its peak memory.
#pragma once

#include <optional>

namespace app {

// Seconds since the kernel started this process (its start time in
// /proc/self/stat, in clock ticks: about 10 ms steps); nullopt where unknown.
std::optional<double> SecondsSinceProcessStart();
// Seconds since this program's static objects were made, just before main.
double SecondsSinceMainStarted();
// The process's peak resident set size so far, in MiB (getrusage).
double PeakResidentMiB();
// The resident set size now, in MiB (/proc/self/statm); 0 where unknown.
double ResidentMiB();
// Of it, the anonymous pages (RssAnon in /proc/self/status): the heaps and
// what the process wrote, without the mapped files' pages (the shared
// libraries' code), which the kernel drops and reads back as it pleases.
double AnonymousResidentMiB();

}  // namespace app
