// The dev overlay's ads inspector, without ImGui or GL: the game's ads
// manager read through the reflection registry by class name (the platform
// never sees the game's ads code), the simulated networks' view of each of
// its units, and the last lines of the ads subsystem's diagnostic log.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/render/DevInspector.h"

namespace engine {

// Where the manager keeps one unit: the unit id field its id operation
// answers for, and the network it is asked of.
struct DevAdUnitSpec {
  std::string idField;
  ads::AdNetwork network = ads::AdNetwork::Primary;
  bool banner = false;
};

// One ad slot: its status field (static or per instance) and its units,
// upper price tier first.
struct DevAdSlotSpec {
  std::string name;
  std::string statusField;
  std::vector<DevAdUnitSpec> units;
};

struct DevAdsConfig {
  std::string managerClass;
  std::string unitIdOperation;  // takes the id field's name, returns the unit id
  std::vector<DevAdSlotSpec> slots;

  // The game's ads manager, under the names it binds.
  static DevAdsConfig Game();
};

struct DevAdUnit {
  std::string idField;
  std::string unitId;  // empty without a live manager
  ads::AdNetwork network = ads::AdNetwork::Primary;
  bool banner = false;
  int loads = 0;
  int shows = 0;
  int views = 0;         // banner views created
  bool visible = false;  // a banner view of the unit is shown and filled
};

struct DevAdSlot {
  std::string name;
  std::string status;  // the status field's value, or why it could not be read
  std::vector<DevAdUnit> units;
};

struct DevAdsView {
  Ref<Component> manager;     // none without a live manager
  std::string managerObject;  // its object's name
  std::vector<DevAdSlot> slots;
  std::vector<DevField> flags;   // bool fields, class-wide and per instance: tiers, loaded flags
  std::vector<DevField> counts;  // int fields (hook sizes) and arrays (by length)

  // The simulated networks.
  std::string showing;  // unit id of the full-screen ad on screen, or "none"
  std::string showingNetwork;
  bool primaryInitialized = false;  // initialisation finished
  bool secondaryInitialized = false;
  size_t pendingReports = 0;
  double latency = 0;

  std::vector<std::string> events;  // the diagnostic log's last lines, newest last
};

class DevAdsInspector {
 public:
  static constexpr size_t kEventLines = 20;

  // Listens to the diagnostic log from now until destroyed.
  explicit DevAdsInspector(DevAdsConfig config = DevAdsConfig::Game());
  ~DevAdsInspector();
  DevAdsInspector(const DevAdsInspector&) = delete;
  DevAdsInspector& operator=(const DevAdsInspector&) = delete;

  const DevAdsConfig& config() const { return config_; }
  DevAdsView View() const;
  std::vector<std::string> RecentEvents() const;

 private:
  class EventRing;

  Component* Manager() const;
  void ReadManager(DevAdsView& view) const;
  void ReadSimulation(DevAdsView& view) const;

  DevAdsConfig config_;
  std::shared_ptr<EventRing> events_;
  // Found once: looking means walking every live component.
  mutable Ref<Component> manager_;
};

}  // namespace engine
