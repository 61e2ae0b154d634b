/*
 * Launch spawns a child process and records it in children_; Collect later asks waitpid about each
 * record and drops those that are finished. ReapEnded and WaitForAll share that pass and differ
 * only in whether it blocks. An ended child stays in the process table until it is waited for, so
 * Launch also reaps before it spawns.
 */
#include "platform/engine/OpenerProcesses.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/engine/Log.h"
#include "platform/engine/UrlPolicy.h"

extern char** environ;

namespace engine {

namespace {

std::string DescribeExit(int status) {
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "was ended by signal " + std::to_string(WTERMSIG(status));
  return "ended with status " + std::to_string(status);
}

enum class ChildState { Running, Ended, Lost };

ChildState Poll(pid_t pid, bool wait, int& status) {
  // Goes round again only on EINTR, when a signal cut waitpid short and the child's state is still
  // unknown.
  for (;;) {
    const pid_t got = ::waitpid(pid, &status, wait ? 0 : WNOHANG);
    if (got == pid) return ChildState::Ended;
    if (got == 0) return ChildState::Running;
    if (errno != EINTR) return ChildState::Lost;  // collected by someone else
  }
}

}  // namespace

Result<void> OpenerProcesses::Launch(const std::string& opener, const std::string& address) {
  ReapEnded();
  // argv needs writable char pointers, hence the copies of the const strings.
  std::string program = opener;
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) return Failure{"launching the opener '" + opener + "' failed: " + std::strerror(error)};
  children_.push_back({pid, opener, address});
  return {};
}

void OpenerProcesses::ReapEnded() { Collect(false); }

void OpenerProcesses::WaitForAll() { Collect(true); }

void OpenerProcesses::Collect(bool wait) {
  auto ended = [wait](const Child& child) {
    int status = 0;
    const ChildState state = Poll(child.pid, wait, status);
    if (state == ChildState::Running) return false;
    // A Lost child left no usable status, so it is dropped without a warning.
    if (state == ChildState::Ended && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
      Debug::LogWarning("OpenURL: the opener '" + child.opener + "' " + DescribeExit(status) + " for \"" +
                        UrlPolicy::Printable(child.address) + "\"");
    return true;
  };
  children_.erase(std::remove_if(children_.begin(), children_.end(), ended), children_.end());
}

}  // namespace engine
