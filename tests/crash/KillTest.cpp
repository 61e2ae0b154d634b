// crust-kill-test: kills the writer (crust-kill-writer) with SIGKILL at
// random moments, start-up included, and after each kill checks the data
// directory: the database passes its integrity check and holds every write
// it acknowledged, the game's store loads them all at its next start, and
// the analytics file has no torn line and every acknowledged line.
//   crust-kill-test --writer PATH --dir DIR [--kills N] [--seed S]
//                   [--remove-wal --expect-losses]
// --remove-wal deletes the write-ahead log after each kill: the negative
// control, which must make the checker report losses (--expect-losses
// turns that into the passing outcome).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/analytics/AnalyticsFiles.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Options {
  fs::path writer;
  fs::path dir;
  int kills = 100;
  unsigned seed = 1;
  bool removeWal = false;
  bool expectLosses = false;
};

struct Figures {
  int kills = 0;
  int startupKills = 0;  // before the writer acknowledged anything
  long writes = 0;       // acknowledged saved-progress writes
  long lines = 0;        // acknowledged analytics lines
  std::set<int> lostWrites;
  std::set<int> lostLines;
  int corruptDatabases = 0;
  int tornLines = 0;
};

// What the writer acknowledged, over every run.
struct Acknowledged {
  std::vector<int> writes;
  std::vector<int> lines;
};

// The acknowledgements of one run, read from the writer's output.
class AckReader {
 public:
  explicit AckReader(int fd) : fd_(fd) {}
  // Reads what is there, waiting up to `wait`; false at end of output.
  bool Read(std::chrono::milliseconds wait, Acknowledged& into, int& count) {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(wait.count())) <= 0) return true;
    char chunk[4096];
    const ssize_t got = ::read(fd_, chunk, sizeof chunk);
    if (got <= 0) return false;
    pending_.append(chunk, static_cast<size_t>(got));
    for (size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
      const int n = std::atoi(pending_.c_str() + 2);
      (pending_[0] == 'P' ? into.writes : into.lines).push_back(n);
      ++count;
    }
    return true;
  }

 private:
  int fd_;
  std::string pending_;
};

pid_t StartWriter(const Options& options, int& outFd) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    execl(options.writer.c_str(), options.writer.c_str(), options.dir.c_str(), nullptr);
    _exit(127);
  }
  close(fds[1]);
  outFd = fds[0];
  return pid;
}

// A quarter of the kills land in the first 3 ms (exec, open, boot), the rest
// anywhere in the first 120 ms of writing.
std::chrono::microseconds KillDelay(std::mt19937& random) {
  if (std::uniform_int_distribution<int>(0, 3)(random) == 0) {
    return std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random));
  }
  return std::chrono::microseconds(std::uniform_int_distribution<int>(3000, 120000)(random));
}

// One writer run killed at a random moment (the control: once it has
// acknowledged 20 writes); its acknowledgements go into `acked`.
bool KillOnce(const Options& options, std::mt19937& random, Acknowledged& acked, Figures& figures) {
  int fd = -1;
  const pid_t pid = StartWriter(options, fd);
  if (pid < 0) return false;
  AckReader reader(fd);
  int count = 0;
  const auto deadline = Clock::now() + KillDelay(random);
  bool open = true;
  if (options.removeWal) {
    while (open && count < 40) open = reader.Read(std::chrono::milliseconds(100), acked, count);
  } else {
    while (open && Clock::now() < deadline) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      open = reader.Read(std::max(left, std::chrono::milliseconds(0)), acked, count);
    }
  }
  const bool killedStarting = count == 0;
  kill(pid, SIGKILL);
  while (reader.Read(std::chrono::milliseconds(1000), acked, count)) {
  }
  close(fd);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFSIGNALED(status)) {
    std::cerr << "kill test: the writer ended by itself (status " << status << ") before the kill\n";
    return false;
  }
  ++figures.kills;
  if (killedStarting) ++figures.startupKills;
  return true;
}

void RemoveLog(const fs::path& dir) {
  std::error_code ignored;
  fs::remove(dir / "prefs.sqlite3-wal", ignored);
  fs::remove(dir / "prefs.sqlite3-shm", ignored);
}

// The file as SQLite sees it: the integrity verdict and every w<n> row.
bool ReadDatabase(const fs::path& file, std::unordered_map<int, int>& rows) {
  sqlite3* db = nullptr;
  bool healthy = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
  sqlite3_stmt* statement = nullptr;
  if (healthy && sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    healthy = std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "ok") == 0;
  } else {
    healthy = false;
  }
  sqlite3_finalize(statement);
  const char* select = "SELECT key, int_value FROM prefs WHERE key LIKE 'w%'";
  if (healthy && sqlite3_prepare_v2(db, select, -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      const char* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      rows[std::atoi(key + 1)] = sqlite3_column_int(statement, 1);
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return healthy;
}

bool HasDamagedCopy(const fs::path& dir) {
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
  }
  return false;
}

void CheckDatabase(const fs::path& dir, const Acknowledged& acked, Figures& figures) {
  const fs::path file = dir / "prefs.sqlite3";
  if (!fs::exists(file)) {
    figures.lostWrites.insert(acked.writes.begin(), acked.writes.end());
    return;
  }
  std::unordered_map<int, int> rows;
  if (!ReadDatabase(file, rows)) ++figures.corruptDatabases;
  for (const int n : acked.writes) {
    const auto found = rows.find(n);
    if (found == rows.end() || found->second != n) figures.lostWrites.insert(n);
  }
  // The next start: the game's own store must load the same values.
  const auto store = engine::SqlitePrefStore::Open(file);
  if (HasDamagedCopy(dir)) ++figures.corruptDatabases;
  for (const int n : acked.writes) {
    if (store->GetInt("w" + std::to_string(n), -1) != n) figures.lostWrites.insert(n);
  }
}

// Every line parses as an event; the file ends with a whole line.
void CheckAnalytics(const fs::path& dir, const Acknowledged& acked, Figures& figures) {
  std::ifstream in(dir / engine::kAnalyticsEventsFile, std::ios::binary);
  std::stringstream whole;
  whole << in.rdbuf();
  const std::string text = whole.str();
  std::set<int> seen;
  size_t start = 0;
  figures.tornLines = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const auto event = nlohmann::json::parse(text.substr(start, end - start), nullptr, false);
    if (event.is_object() && event.value("name", "") == "kill_test" && event["parameters"]["n"].is_number_integer()) {
      seen.insert(event["parameters"]["n"].get<int>());
    } else {
      ++figures.tornLines;
    }
  }
  if (start != text.size()) ++figures.tornLines;
  for (const int n : acked.lines) {
    if (!seen.count(n)) figures.lostLines.insert(n);
  }
}

void Report(const Figures& f, std::ostream& out) {
  out << "kill test: " << f.kills << " kills (" << f.startupKills << " during start-up), " << f.writes
      << " acknowledged writes, " << f.lines << " acknowledged analytics lines; lost: " << f.lostWrites.size()
      << " writes, " << f.lostLines.size() << " lines; corrupt: " << f.corruptDatabases << " databases, " << f.tornLines
      << " torn lines" << std::endl;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--writer" && hasValue)
      options.writer = argv[++i];
    else if (arg == "--dir" && hasValue)
      options.dir = argv[++i];
    else if (arg == "--kills" && hasValue)
      options.kills = std::atoi(argv[++i]);
    else if (arg == "--seed" && hasValue)
      options.seed = static_cast<unsigned>(std::atol(argv[++i]));
    else if (arg == "--remove-wal")
      options.removeWal = true;
    else if (arg == "--expect-losses")
      options.expectLosses = true;
    else
      return false;
  }
  return !options.writer.empty() && !options.dir.empty() && options.kills > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << "usage: crust-kill-test --writer PATH --dir DIR [--kills N] [--seed S] [--remove-wal] "
                 "[--expect-losses]\n";
    return 2;
  }
  std::error_code ignored;
  fs::remove_all(options.dir, ignored);
  fs::create_directories(options.dir);
  std::mt19937 random(options.seed);
  Acknowledged acked;
  Figures figures;
  for (int i = 0; i < options.kills; ++i) {
    if (!KillOnce(options, random, acked, figures)) return 1;
    if (options.removeWal) RemoveLog(options.dir);
    CheckDatabase(options.dir, acked, figures);
    CheckAnalytics(options.dir, acked, figures);
  }
  figures.writes = static_cast<long>(acked.writes.size());
  figures.lines = static_cast<long>(acked.lines.size());
  Report(figures, std::cout);
  const bool clean = figures.lostWrites.empty() && figures.lostLines.empty() && figures.corruptDatabases == 0 &&
                     figures.tornLines == 0;
  if (options.expectLosses) {
    std::cout << (figures.lostWrites.empty() ? "negative control: the checker saw no loss, so it cannot fail\n"
                                             : "negative control: the checker reported the losses\n");
    return figures.lostWrites.empty() ? 1 : 0;
  }
  return clean ? 0 : 1;
}
