// Durable write latency of saved progress: SqlitePrefStore (one WAL commit
// per write) against the common phone approach of rewriting a whole XML
// key/value file per write (temp file, fsync, rename over), at 10, 100 and
// 1,000 existing keys. Files go to $CRUST_BENCH_DIR, else the system temp
// folder; point it at the disk you care about (fsync on tmpfs costs nothing).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "platform/prefs/SqlitePrefStore.h"

namespace {

namespace fs = std::filesystem;

std::string XmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The baseline: every write serialises all entries to a temp file, fsyncs it
// and renames it over the old one, so the file is always whole.
class WholeFileRewriteStore final : public engine::PrefStore {
 public:
  explicit WholeFileRewriteStore(fs::path path) : path_(std::move(path)) {}

  int GetInt(std::string_view key, int defaultValue) const override {
    const auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<int>(found->second)) return defaultValue;
    return std::get<int>(found->second);
  }
  bool SetInt(std::string_view key, int value) override { return Put(key, value); }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    const auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<std::string>(found->second)) {
      return std::string(defaultValue);
    }
    return std::get<std::string>(found->second);
  }
  bool SetString(std::string_view key, std::string_view value) override { return Put(key, std::string(value)); }
  bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
  bool DeleteKey(std::string_view key) override {
    if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
    return Rewrite();
  }
  bool DeleteAll() override {
    values_.clear();
    return Rewrite();
  }
  bool Save() override { return true; }

  bool Failed() const { return failed_; }

 private:
  using Value = std::variant<int, std::string>;

  bool Put(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    return Rewrite();
  }

  std::string Serialise() const {
    std::string xml = "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n";
    for (const auto& [key, value] : values_) {
      if (const int* number = std::get_if<int>(&value)) {
        xml += "    <int name=\"" + XmlEscaped(key) + "\" value=\"" + std::to_string(*number) + "\" />\n";
      } else {
        xml +=
            "    <string name=\"" + XmlEscaped(key) + "\">" + XmlEscaped(std::get<std::string>(value)) + "</string>\n";
      }
    }
    return xml + "</map>\n";
  }

  bool Rewrite() {
    const std::string xml = Serialise();
    const fs::path temp = path_.string() + ".tmp";
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
      failed_ = true;
      return false;
    }
    const bool written = write(fd, xml.data(), xml.size()) == static_cast<ssize_t>(xml.size());
    const bool synced = fsync(fd) == 0;
    close(fd);
    const bool ok = written && synced && std::rename(temp.c_str(), path_.c_str()) == 0;
    failed_ |= !ok;
    return ok;
  }

  fs::path path_;
  std::map<std::string, Value, std::less<>> values_;
  bool failed_ = false;
};

fs::path BenchRoot() {
  if (const char* dir = std::getenv("CRUST_BENCH_DIR"); dir && *dir) return dir;
  return fs::temp_directory_path();
}

fs::path FreshBenchDir() {
  std::random_device random;
  const fs::path dir = BenchRoot() / ("crust-bench-prefs-" + std::to_string(getpid()) + "-" + std::to_string(random()));
  fs::create_directories(dir);
  return dir;
}

std::vector<std::string> KeyNames(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("Progress_Key_" + std::to_string(i));
  return keys;
}

std::unique_ptr<engine::PrefStore> OpenSqlite(const fs::path& dir) {
  return engine::SqlitePrefStore::Open(dir / "prefs.sqlite3");
}

std::unique_ptr<engine::PrefStore> OpenRewrite(const fs::path& dir) {
  return std::make_unique<WholeFileRewriteStore>(dir / "prefs.xml");
}

// Overwrites existing keys in turn, the way the game bumps coins and unlocks.
void DurableWrite(benchmark::State& state, std::unique_ptr<engine::PrefStore> (*openStore)(const fs::path&)) {
  const fs::path dir = FreshBenchDir();
  {
    auto store = openStore(dir);
    const int keyCount = static_cast<int>(state.range(0));
    const auto keys = KeyNames(keyCount);
    for (int i = 0; i < keyCount; ++i) store->SetInt(keys[i], i);
    // Every key count starts from an empty log, as a new session does; else
    // the bigger fills leave a log already grown, whose reuse syncs cheaper.
    store->Save();
    int next = 0;
    int value = 0;
    for (auto _ : state) {
      store->SetInt(keys[next], ++value);
      next = (next + 1) % keyCount;
    }
    state.counters["keys"] = keyCount;
    const auto* rewrite = dynamic_cast<const WholeFileRewriteStore*>(store.get());
    if (rewrite && rewrite->Failed()) state.SkipWithError("a whole-file rewrite failed");
  }
  fs::remove_all(dir);
}

void BM_SqlitePrefStore(benchmark::State& state) { DurableWrite(state, OpenSqlite); }
void BM_WholeFileRewrite(benchmark::State& state) { DurableWrite(state, OpenRewrite); }

// Both stores at the same key counts, timed by the wall clock (the time is
// spent waiting for the disk).
void KeyCounts(benchmark::internal::Benchmark* b) {
  b->ArgName("keys")->Arg(10)->Arg(100)->Arg(1000)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_SqlitePrefStore)->Apply(KeyCounts);
BENCHMARK(BM_WholeFileRewrite)->Apply(KeyCounts);

// Prints the usual table, then keeps each benchmark's time per write (the
// median when repetitions are asked for) so the two stores can be set side
// by side at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.error_occurred || !(median || run.run_type == Run::RT_Iteration)) continue;
      const auto keys = static_cast<int>(run.counters.at("keys").value);
      const double micros = run.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
      microsPerWrite_[run.run_name.function_name][keys] = micros;
    }
  }

  void PrintRatios() const {
    const auto sqlite = microsPerWrite_.find("BM_SqlitePrefStore");
    const auto rewrite = microsPerWrite_.find("BM_WholeFileRewrite");
    if (sqlite == microsPerWrite_.end() || rewrite == microsPerWrite_.end()) return;
    std::printf("\nDurable write, real time per write (files in %s)\n", BenchRoot().c_str());
    std::printf("%6s %16s %20s %18s\n", "keys", "SqlitePrefStore", "whole-file rewrite", "rewrite / SQLite");
    for (const auto& [keys, sqliteMicros] : sqlite->second) {
      const auto other = rewrite->second.find(keys);
      if (other == rewrite->second.end()) continue;
      std::printf("%6d %13.1f us %17.1f us %17.2fx\n", keys, sqliteMicros, other->second, other->second / sqliteMicros);
    }
  }

 private:
  std::map<std::string, std::map<int, double>> microsPerWrite_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
