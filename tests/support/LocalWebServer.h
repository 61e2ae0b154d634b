// A small HTTP server on 127.0.0.1, on a free port chosen when it starts,
// for the web tests and the promotion demo. Never any other address.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace testweb {

class LocalWebServer {
 public:
  LocalWebServer();
  ~LocalWebServer();
  LocalWebServer(const LocalWebServer&) = delete;
  LocalWebServer& operator=(const LocalWebServer&) = delete;

  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
  // Before Start.
  void Get(const std::string& pattern, Handler handler);
  // Serves the files of `folder` under "/"; before Start.
  bool ServeFolder(const std::filesystem::path& folder);

  // Binds 127.0.0.1 on a free port and serves on a thread of its own;
  // false when no port could be had.
  bool Start();
  void Stop();
  int port() const { return port_; }
  // "http://127.0.0.1:PORT" + path.
  std::string Url(const std::string& path) const;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::atomic<bool> listenEnded_{false};
  int port_ = -1;
};

// A port on 127.0.0.1 that resets every connection it accepts: the peer
// sees the connection torn down mid-request.
class ResettingPort {
 public:
  ResettingPort();
  ~ResettingPort();
  ResettingPort(const ResettingPort&) = delete;
  ResettingPort& operator=(const ResettingPort&) = delete;
  int port() const { return port_; }

 private:
  int listener_ = -1;
  int port_ = -1;
  std::thread thread_;
};

}  // namespace testweb
