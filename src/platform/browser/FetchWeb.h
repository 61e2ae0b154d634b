// The browser's own network for web requests: each job is one fetch
// (emscripten_fetch), answered on the main thread between frames. Same jobs,
// limits and results as the desktop's libcurl worker; redirects are the
// browser's to follow.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/web/WebLimits.h"
#include "platform/web/WebRequest.h"

namespace engine {

class FetchWeb {
 public:
  struct Job {
    uint64_t id = 0;
    std::string url;
    WebContent content = WebContent::Text;
    WebLimits limits;
  };
  struct Finished {
    uint64_t id = 0;
    WebResult result;
  };

  static FetchWeb& Instance();
  FetchWeb(const FetchWeb&) = delete;
  FetchWeb& operator=(const FetchWeb&) = delete;

  void Submit(Job job);
  std::vector<Finished> TakeFinished();
  // The page cannot block for the network: true when a finished transfer
  // already waits to be taken.
  bool WaitForFinished(long timeoutMs);

  // Called from the fetch callbacks.
  void Post(Finished finished);

 private:
  FetchWeb() = default;
  std::vector<Finished> finished_;
};

}  // namespace engine
