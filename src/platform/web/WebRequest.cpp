/*
 * Starts requests through WebService and holds the one answer that Complete brings, which error
 * and Finished then report.
 */
#include "platform/web/WebRequest.h"

#include "platform/web/WebService.h"

namespace engine {

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) { return WebService::Start(url, WebContent::Text); }

std::shared_ptr<WebRequest> WebRequest::GetTexture(const std::string& url) {
  return WebService::Start(url, WebContent::Image);
}

std::string WebRequest::error() const {
  if (!result_.error.empty()) return result_.error;
  if (result_.status >= 400) return "HTTP " + std::to_string(result_.status);
  return {};
}

Until WebRequest::Finished() const {
  // The condition reads this object, so the request must outlive the wait.
  return Until{[this] { return done_; }};
}

void WebRequest::Complete(WebResult result) {
  // The first answer stays; later ones are dropped.
  if (done_) return;
  result_ = std::move(result);
  done_ = true;
}

}  // namespace engine
