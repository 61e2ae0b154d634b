// The simulated networks' reports under way, each due at an unscaled time
// and never in the frame that asked for it (so latency 0 means the next
// frame). Not locked: the simulation guards it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ads/AdNetwork.h"

namespace engine::ads {

class ReportQueue {
 public:
  struct Report {
    uint64_t id;
    double due;
    uint64_t askedFrame;
    AdNetwork network;
    std::function<void()> body;
  };

  uint64_t Add(AdNetwork network, double due, uint64_t askedFrame, std::function<void()> body);
  // False when it is not waiting (delivered or taken already).
  bool Cancel(uint64_t id);
  // The reports due at `now` in `frame` (of `only` that network, when
  // given), taken out, by due time then by order of asking.
  std::vector<Report> TakeDue(double now, uint64_t frame, std::optional<AdNetwork> only = std::nullopt);
  size_t size() const { return reports_.size(); }
  void Clear() { reports_.clear(); }

 private:
  std::vector<Report> reports_;
  uint64_t nextId_ = 1;
};

}  // namespace engine::ads
