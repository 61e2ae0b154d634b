/*
 * Runs web transfers on one background thread. Submit queues a job and wakes the worker; Loop
 * gives it a curl handle, drives the running transfers together and posts each result to the
 * finished list, which TakeFinished empties. The mutex guards both queues and the stop flag, while
 * the table of running transfers is local to Loop and needs no lock.
 */
#include "platform/web/CurlWeb.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <unordered_map>

#include "platform/web/ImageDecode.h"

namespace engine {

namespace {

// One transfer in flight, owned by the worker.
struct Transfer {
  // Curl holds raw pointers to this struct and its error buffer, so Loop keeps it behind a
  // unique_ptr, where its address stays the same as the table grows.
  CurlWeb::Job job;
  std::string body;
  bool overCap = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

size_t Cap(const Transfer& transfer) {
  return transfer.job.content == WebContent::Image ? transfer.job.limits.maxImageBytes
                                                   : transfer.job.limits.maxTextBytes;
}

// Returning less than was given makes curl end the transfer with an error.
size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // Checked before appending, so the body never grows past the cap even when the server announced
  // no length.
  if (transfer->body.size() + bytes > Cap(*transfer)) {
    transfer->overCap = true;
    return 0;
  }
  transfer->body.append(data, bytes);
  return bytes;
}

CURL* NewEasy(Transfer& transfer) {
  CURL* easy = curl_easy_init();
  if (!easy) return nullptr;
  const WebLimits& limits = transfer.job.limits;
  curl_easy_setopt(easy, CURLOPT_URL, transfer.job.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed, so their targets need the same limit on protocols as the first
  // address.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps curl from using signals for timeouts, which does not suit a threaded program.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Refuses a body whose announced length is already too large; Collect handles the rest.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Cap(transfer)));
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "CrustCourier");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  return easy;
}

std::string ErrorText(const Transfer& transfer, CURLcode code) {
  // Curl reports a stop by Collect as a plain write error, so the flag is what tells the real
  // cause.
  if (transfer.overCap || code == CURLE_FILESIZE_EXCEEDED)
    return "refused: the body is larger than " + std::to_string(Cap(transfer)) + " bytes";
  if (code == CURLE_UNSUPPORTED_PROTOCOL) return "refused: the address or a redirect is not http or https";
  std::string text = std::string("network error: ") + curl_easy_strerror(code);
  if (transfer.errorText[0]) text += std::string(" (") + transfer.errorText + ")";
  return text;
}

WebResult ResultOf(Transfer& transfer, CURL* easy, CURLcode code) {
  WebResult result;
  long status = 0;
  // Stays 0 when no response arrived.
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  result.status = status;
  // An HTTP status such as 404 is still CURLE_OK here, so it comes back with its body and no
  // network error.
  if (code != CURLE_OK) {
    result.error = ErrorText(transfer, code);
    return result;
  }
  result.body = std::move(transfer.body);
  if (transfer.job.content == WebContent::Image)
    DecodeImageInto(result, transfer.job.limits.maxImageSide, transfer.job.url);
  return result;
}

}  // namespace

CurlWeb& CurlWeb::Instance() {
  static CurlWeb web;
  return web;
}

CurlWeb::CurlWeb() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  // Started last, because Loop uses multi_ at once.
  worker_ = std::thread([this] { Loop(); });
}

CurlWeb::~CurlWeb() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Cuts the worker's poll short, so the join need not wait out its timeout.
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  // The worker must be done with the multi handle before it is cleaned up.
  worker_.join();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
  curl_global_cleanup();
}

void CurlWeb::Submit(Job job) {
  {
    std::lock_guard lock(mutex_);
    incoming_.push_back(std::move(job));
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

std::vector<CurlWeb::Finished> CurlWeb::TakeFinished() {
  std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

void CurlWeb::Post(Finished finished) {
  {
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(finished));
  }
  finishedChanged_.notify_all();
}

bool CurlWeb::WaitForFinished(long timeoutMs) {
  std::unique_lock lock(mutex_);
  // Returns at once if a result is already waiting, and false if the time runs out first.
  return finishedChanged_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !finished_.empty(); });
}

void CurlWeb::Loop() {
  auto* multi = static_cast<CURLM*>(multi_);
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;
  for (;;) {
    std::vector<Job> jobs;
    {
      std::lock_guard lock(mutex_);
      // Jobs still queued at this point are dropped without a result.
      if (stopping_) break;
      // Takes the whole queue in one step, so the lock is not held during the network work.
      jobs = std::exchange(incoming_, {});
    }
    for (Job& job : jobs) {
      auto transfer = std::make_unique<Transfer>();
      transfer->job = std::move(job);
      CURL* easy = NewEasy(*transfer);
      if (!easy) {
        // The caller still gets an answer for this id, with status 0.
        Post({transfer->job.id, WebResult{"network error: the transfer could not be set up", 0, {}, {}}});
        continue;
      }
      curl_multi_add_handle(multi, easy);
      transfers.emplace(easy, std::move(transfer));
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      auto found = transfers.find(easy);
      if (found != transfers.end()) {
        Post({found->second->job.id, ResultOf(*found->second, easy, message->data.result)});
        transfers.erase(found);
      }
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
    }
    // Sleeps until there is socket activity, a curl timer is due, a wakeup comes or a second
    // passes. A wakeup sent before the poll starts still ends it, so a job submitted in between is
    // picked up promptly.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  // Transfers cut off by shutdown are released here and post no result.
  for (auto& [easy, transfer] : transfers) {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
  }
}

}  // namespace engine
