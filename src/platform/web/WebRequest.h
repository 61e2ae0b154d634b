// An HTTP GET as game code sees it: made on the main thread, answered at the
// start of a later frame, read on the main thread. A timed sequence waits
// for it with `co_await request->Finished()`.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Coroutine.h"
#include "platform/ui/Texture2D.h"

namespace engine {

enum class WebContent { Text, Image };

// What a finished request holds. A network error (nothing usable came back,
// or a safety limit refused the transfer) has a non-empty `error`; an HTTP
// status of 404 or 500 is no network error.
struct WebResult {
  std::string error;
  long status = 0;
  std::string body;
  std::shared_ptr<Texture2D> texture;  // image requests whose body decoded
};

class WebRequest {
 public:
  // Starts a GET of `url` through the current web mode (WebService).
  static std::shared_ptr<WebRequest> Get(const std::string& url);
  static std::shared_ptr<WebRequest> GetTexture(const std::string& url);

  WebRequest(std::string url, WebContent content) : url_(std::move(url)), content_(content) {}

  const std::string& url() const { return url_; }
  WebContent content() const { return content_; }
  bool isDone() const { return done_; }
  // Nothing usable came back: the transfer failed or a limit refused it.
  const std::string& networkError() const { return result_.error; }
  bool hasNetworkError() const { return done_ && !result_.error.empty(); }
  // The network error, else "HTTP <status>" for a status of 400 or more;
  // empty for a success.
  std::string error() const;
  long responseCode() const { return result_.status; }
  const std::string& text() const { return result_.body; }
  const std::shared_ptr<Texture2D>& texture() const { return result_.texture; }

  // Resumes the awaiting sequence once the request is done.
  Until Finished() const;

  // Main thread, from the web service: the answer arrives (once).
  void Complete(WebResult result);

 private:
  std::string url_;
  WebContent content_;
  bool done_ = false;
  WebResult result_;
};

}  // namespace engine
