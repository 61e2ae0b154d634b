/*
 * Turns a stop signal into a flag for ordinary code to poll. The handler keeps the first signal;
 * after Acknowledge, the next one ends the process.
 */
#include "platform/engine/StopSignals.h"

#include <signal.h>

#include <csignal>

namespace engine::StopSignals {

namespace {

volatile std::sig_atomic_t received = 0;
volatile std::sig_atomic_t acknowledged = 0;

extern "C" void OnStopSignal(int signal) {
  if (acknowledged != 0) {
    // The signal is blocked while its handler runs, so the raised one arrives on return and meets
    // the default action.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  if (received == 0) received = signal;
}

}  // namespace

void Install() {
  static const bool installed = [] {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls that can restart do so instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    return true;
  }();
  (void)installed;
}

int Received() { return received; }

void Acknowledge() { acknowledged = 1; }

const char* Name(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    default: return "a stop signal";
  }
}

void Clear() {
  received = 0;
  acknowledged = 0;
}

void EndByReceivedSignal() {
  const int signal = received;
  if (signal == 0) return;
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace engine::StopSignals
