// One echo request in flight, as the ping facility's backends run it. Polled
// from the main thread once a frame.
#pragma once

namespace engine {

class PingProbe {
 public:
  virtual ~PingProbe() = default;
  // The echo came back.
  virtual bool IsDone() const = 0;
  // The round trip in milliseconds once done; -1 before (and for ever when
  // the echo is lost).
  virtual int TimeMs() const = 0;
};

}  // namespace engine
