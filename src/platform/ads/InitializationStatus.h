// The primary SDK's answer to its initialisation: the state of every
// mediation adapter, keyed by the adapter's class name.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace engine::ads {

enum class AdapterState { NotReady, Ready };

struct AdapterStatus {
  AdapterState initializationState = AdapterState::Ready;
  std::string description;
  int latencyMillis = 0;
};

class InitializationStatus {
 public:
  InitializationStatus() = default;
  explicit InitializationStatus(std::map<std::string, AdapterStatus> adapters) : adapters_(std::move(adapters)) {}

  const std::map<std::string, AdapterStatus>& getAdapterStatusMap() const { return adapters_; }

 private:
  std::map<std::string, AdapterStatus> adapters_;
};

}  // namespace engine::ads
