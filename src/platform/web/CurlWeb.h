// The real network: one worker thread drives every transfer through
// libcurl's multi interface. The main thread hands jobs over and takes
// finished ones back; nothing else crosses between the threads.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/web/WebLimits.h"
#include "platform/web/WebRequest.h"

namespace engine {

class CurlWeb {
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

  static CurlWeb& Instance();
  ~CurlWeb();
  CurlWeb(const CurlWeb&) = delete;
  CurlWeb& operator=(const CurlWeb&) = delete;

  void Submit(Job job);
  std::vector<Finished> TakeFinished();
  // Blocks until a finished transfer waits to be taken, or `timeoutMs` passed.
  bool WaitForFinished(long timeoutMs);

 private:
  CurlWeb();
  void Loop();
  void Post(Finished finished);

  std::mutex mutex_;
  std::condition_variable finishedChanged_;
  std::vector<Job> incoming_;
  std::vector<Finished> finished_;
  bool stopping_ = false;
  void* multi_ = nullptr;  // CURLM*, touched by the worker only (and by wakeups)
  std::thread worker_;
};

}  // namespace engine
