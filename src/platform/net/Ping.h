// The ping facility as game code sees it: constructing a Ping sends one echo
// request to a numeric address; poll isDone() each frame. An echo that is
// lost (or cannot be sent) never reports done, and its time stays -1.
#pragma once

#include <memory>
#include <string>

#include "platform/net/PingProbe.h"

namespace engine {

class Ping {
 public:
  explicit Ping(std::string address);
  Ping(const Ping&) = delete;
  Ping& operator=(const Ping&) = delete;

  bool isDone() const;
  // Round trip in milliseconds; -1 until the echo came back.
  int time() const;
  const std::string& ip() const { return ip_; }

 private:
  std::string ip_;
  std::shared_ptr<PingProbe> probe_;
};

}  // namespace engine
