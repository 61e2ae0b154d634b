// crust-kill-writer DATA_DIR: writes saved progress and analytics lines as
// the game does (its SqlitePrefStore and JsonLinesFile, in the game's file
// names), for ever, and prints each write once it is acknowledged:
//   "P n" once key w<n> = n (and "last" = n) is committed,
//   "A n" once the analytics line of n is appended.
// The kill test (KillTest.cpp) kills it and checks that every acknowledged
// write is there. It goes on from the last value it finds saved.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/analytics/AnalyticsFiles.h"
#include "platform/analytics/EventJson.h"
#include "platform/analytics/JsonLinesFile.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace {

// One write(2) per acknowledgement: nothing waits in a buffer when the kill comes.
void Acknowledge(char kind, int n) {
  const std::string line = std::string(1, kind) + " " + std::to_string(n) + "\n";
  if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(3);
}

std::string EventLine(int n) {
  engine::AnalyticsEvent event;
  event.time = 1767225600.0 + n;
  event.name = "kill_test";
  event.parameters.emplace_back("n", n);
  return engine::EventToJsonLine(event);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: crust-kill-writer DATA_DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  auto store = engine::SqlitePrefStore::Open(dir / "prefs.sqlite3");
  if (!store->IsPersistent()) return 4;
  engine::JsonLinesFile events;
  events.Open(dir / engine::kAnalyticsEventsFile);
  for (int n = store->GetInt("last", 0) + 1;; ++n) {
    if (!store->SetInt("w" + std::to_string(n), n) || !store->SetInt("last", n)) return 5;
    Acknowledge('P', n);
    if (events.Append(EventLine(n))) Acknowledge('A', n);
  }
}
