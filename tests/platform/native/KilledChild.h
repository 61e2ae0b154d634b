// Runs code in a forked child that is then killed with SIGKILL at a point
// it chose: the child says "ready" only once its last call has returned, and
// the parent kills it there, as a phone's task killer or a power cut would.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace native_test {

// How the child ended: killed at its ready point, or something else
// (it failed before getting there, or ended on its own).
struct KillOutcome {
  bool killedWhenReady = false;
  std::string detail;
};

// `body` runs in the child and returns normally when it is ready to be
// killed; if it throws or cannot run, the child exits without saying ready.
inline KillOutcome RunAndKill(const std::function<void()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return {false, "no pipe"};
  const pid_t pid = fork();
  if (pid < 0) return {false, "no fork"};
  if (pid == 0) {
    close(fds[0]);
    try {
      body();
    } catch (...) {
      _exit(3);
    }
    const char ready = 'R';
    if (write(fds[1], &ready, 1) != 1) _exit(4);
    for (;;) pause();  // waits for the kill; never ends on its own
  }
  close(fds[1]);
  char said = 0;
  const bool ready = read(fds[0], &said, 1) == 1 && said == 'R';
  if (ready) kill(pid, SIGKILL);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  return {ready && killed, "ready " + std::to_string(ready) + ", status " + std::to_string(status)};
}

}  // namespace native_test
