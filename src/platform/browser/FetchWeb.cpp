/*
 * Runs web requests through Emscripten's fetch API and collects their results for polling. Submit
 * sends a Transfer along as user data; the callbacks turn the response into a WebResult, release
 * the transfer and Post the result under the job's id. TakeFinished hands over what has gathered.
 * Size limits depend on whether the job wants an image or text.
 */
#include "platform/browser/FetchWeb.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <memory>
#include <utility>

#include "platform/web/ImageDecode.h"

namespace engine {

namespace {

// What one fetch carries through its callbacks.
struct Transfer {
  FetchWeb::Job job;
  // Set by OnProgress so that OnError reports the size limit instead of a network error.
  bool overCap = false;
};

size_t Cap(const Transfer& transfer) {
  return transfer.job.content == WebContent::Image ? transfer.job.limits.maxImageBytes
                                                   : transfer.job.limits.maxTextBytes;
}

// Takes the transfer back from the fetch and closes it.
std::unique_ptr<Transfer> Close(emscripten_fetch_t* fetch) {
  std::unique_ptr<Transfer> transfer(static_cast<Transfer*>(fetch->userData));
  emscripten_fetch_close(fetch);
  return transfer;
}

// Also used for HTTP error answers. The cap is checked again on the complete body, and an
// oversized image is refused before it reaches the decoder.
WebResult Succeeded(const Transfer& transfer, const emscripten_fetch_t* fetch) {
  WebResult result;
  result.status = fetch->status;
  result.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
  if (result.body.size() > Cap(transfer)) {
    result.error = "refused: the body is larger than " + std::to_string(Cap(transfer)) + " bytes";
    result.body.clear();
    return result;
  }
  if (transfer.job.content == WebContent::Image)
    DecodeImageInto(result, transfer.job.limits.maxImageSide, transfer.job.url);
  return result;
}

void OnSuccess(emscripten_fetch_t* fetch) {
  // The id and body are copied out before Close, which frees both the fetch's data and the
  // transfer.
  const uint64_t id = static_cast<Transfer*>(fetch->userData)->job.id;
  WebResult result = Succeeded(*static_cast<Transfer*>(fetch->userData), fetch);
  Close(fetch);
  FetchWeb::Instance().Post({id, std::move(result)});
}

// A failed fetch with an HTTP status is still an answer (as libcurl gives
// it); status 0 means nothing came back.
void OnError(emscripten_fetch_t* fetch) {
  auto* transfer = static_cast<Transfer*>(fetch->userData);
  WebResult result;
  if (transfer->overCap) {
    result.error = "refused: the body is larger than " + std::to_string(Cap(*transfer)) + " bytes";
  } else if (fetch->status == 0) {
    result.error = std::string("network error: ") + (fetch->statusText[0] ? fetch->statusText : "no answer");
  } else {
    // A 404 page, for example, arrives with its status and body and no error text from here.
    result = Succeeded(*transfer, fetch);
  }
  const uint64_t id = transfer->job.id;
  Close(fetch);
  FetchWeb::Instance().Post({id, std::move(result)});
}

// A body that announces or reaches more than the cap is cut off at once.
void OnProgress(emscripten_fetch_t* fetch) {
  auto* transfer = static_cast<Transfer*>(fetch->userData);
  // The total is 0 when the server announces no length, so the bytes received are tested too. With
  // a cap of 1000, an announced 5000 is refused at once, and an unannounced body when offset 900
  // plus 200 bytes makes 1100.
  if (fetch->totalBytes > Cap(*transfer) || fetch->dataOffset + fetch->numBytes > Cap(*transfer)) {
    transfer->overCap = true;
    OnError(fetch);
  }
}

}  // namespace

FetchWeb& FetchWeb::Instance() {
  static FetchWeb web;
  return web;
}

void FetchWeb::Submit(Job job) {
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(job.limits.totalTimeoutMs);
  attr.onsuccess = OnSuccess;
  attr.onerror = OnError;
  attr.onprogress = OnProgress;
  auto transfer = std::make_unique<Transfer>(Transfer{std::move(job)});
  attr.userData = transfer.get();
  // Copied while the pointer is still held, since release empties it.
  const std::string url = transfer->job.url;
  transfer.release();  // the callbacks own it now
  emscripten_fetch(&attr, url.c_str());
}

// Each result is handed out once; the exchange leaves an empty list behind.
std::vector<FetchWeb::Finished> FetchWeb::TakeFinished() { return std::exchange(finished_, {}); }

// Does not wait, whatever time is given: the callbacks arrive through the browser's event loop,
// which blocking here would hold up.
bool FetchWeb::WaitForFinished(long) { return !finished_.empty(); }

void FetchWeb::Post(Finished finished) { finished_.push_back(std::move(finished)); }

}  // namespace engine
