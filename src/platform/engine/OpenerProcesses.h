// The desktop's opener programs (xdg-open) started for addresses: each is
// given the program name and the address as its only argument, no shell.
// Nothing here waits for one in a frame: ended openers are collected with
// ReapEnded, and those that failed are logged then. Openers still running
// when this goes are left to run (a browser outlives the game).
//
// Main thread only.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/engine/Result.h"

namespace engine {

class OpenerProcesses {
 public:
  OpenerProcesses() = default;
  OpenerProcesses(const OpenerProcesses&) = delete;
  OpenerProcesses& operator=(const OpenerProcesses&) = delete;

  // Starts `opener address` (opener is looked up on PATH unless it holds a
  // '/'); a failure to start says why.
  Result<void> Launch(const std::string& opener, const std::string& address);
  // Collects the openers that have ended, logging each that exited with a
  // failure. Never blocks.
  void ReapEnded();
  // Waits for every opener still running, then collects them (tests).
  void WaitForAll();
  size_t running() const { return children_.size(); }

 private:
  struct Child {
    pid_t pid;
    std::string opener;
    std::string address;
  };
  void Collect(bool wait);

  std::vector<Child> children_;
};

}  // namespace engine
