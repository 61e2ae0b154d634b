// Where web requests go. Simulated (the default, and scenario runs): rules
// per address answer 0.1 s of unscaled time after the request, every other
// address fails with a network error, and so does every request while the
// network is not reachable. Curl (the played game and plain headless runs):
// the real network, through one worker thread; answers reach the requests
// at the start of a frame, on the main thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/web/WebLimits.h"
#include "platform/web/WebRequest.h"

namespace engine {

enum class WebMode { Simulated, Curl };

class WebService {
 public:
  static constexpr double kSimulatedSeconds = 0.1;

  // Main thread. A request refused before it starts (an address that is not
  // http or https) still answers at a frame start, with a network error.
  static std::shared_ptr<WebRequest> Start(const std::string& url, WebContent content);

  static void UseMode(WebMode mode);
  static WebMode mode();
  static void SetLimits(const WebLimits& limits);
  static WebLimits limits();

  // Simulated answers for `url` from now on.
  static void SetSimulatedResponse(const std::string& url, long status, std::string body);
  static void SetSimulatedError(const std::string& url);
  // Requests made for `url` in this run, in either mode.
  static int requests(std::string_view url);

  // Main thread, at the start of a frame: hands finished requests their answers.
  static void DeliverFinished();
  // Requests that have not been answered yet (so tests can wait for them).
  static int pending();
  // Blocks until a real transfer has finished and waits for the next frame
  // start, or `timeoutMs` passed: for runs that have no frame pacing of their
  // own (tests, headless loops) to wait without spinning.
  static bool WaitForNetwork(long timeoutMs);

  // Simulated mode, no rules, no counts, default limits; answers still on
  // their way are dropped.
  static void ResetStatics();
};

}  // namespace engine
