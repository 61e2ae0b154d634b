#include "support/LocalWebServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace testweb {

LocalWebServer::LocalWebServer() : server_(std::make_unique<httplib::Server>()) {
  // One request per connection: a client's idle kept-alive connection would
  // otherwise hold Stop() up until the server's keep-alive time-out.
  server_->set_keep_alive_max_count(1);
}

LocalWebServer::~LocalWebServer() { Stop(); }

void LocalWebServer::Get(const std::string& pattern, Handler handler) { server_->Get(pattern, std::move(handler)); }

bool LocalWebServer::ServeFolder(const std::filesystem::path& folder) {
  return server_->set_mount_point("/", folder.string());
}

bool LocalWebServer::Start() {
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) return false;
  // The socket listens from here on: connections wait in its backlog until
  // the thread accepts them, so no one needs to wait for it to be ready.
  thread_ = std::thread([this] {
    server_->listen_after_bind();
    listenEnded_ = true;
  });
  return true;
}

void LocalWebServer::Stop() {
  if (!thread_.joinable()) return;
  // httplib's stop() does nothing before the thread has begun to listen, and
  // the thread would then listen for ever: a test that never called this
  // server could hang in its teardown on a busy machine.
  while (!server_->is_running() && !listenEnded_) std::this_thread::yield();
  server_->stop();
  thread_.join();
}

std::string LocalWebServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

ResettingPort::ResettingPort() {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(listener_, 4) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return;
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([listener = listener_] {
    for (;;) {
      const int peer = ::accept(listener, nullptr, nullptr);
      if (peer < 0) return;  // the listener was shut down
      std::array<char, 512> request{};
      [[maybe_unused]] const auto got = ::recv(peer, request.data(), request.size(), 0);
      // A zero linger time makes close() send a reset instead of a goodbye.
      const linger abort{1, 0};
      ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
      ::close(peer);
    }
  });
}

ResettingPort::~ResettingPort() {
  if (listener_ >= 0) ::shutdown(listener_, SHUT_RDWR);
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) ::close(listener_);
}

}  // namespace testweb
