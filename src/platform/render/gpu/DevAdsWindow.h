// The dev overlay's "Ads" window: each slot's status and units with what the
// simulated networks saw of them, the manager's flags (editable) and sizes,
// the full-screen ad on screen and the ads log's last lines.
#pragma once

#include "platform/render/DevAdsInspector.h"
#include "platform/render/gpu/DevFieldTable.h"

namespace engine {

class DevAdsWindow {
 public:
  // Inside the overlay's ImGui frame; true when an edit was written.
  bool Draw(const DevAdsView& view, const DevAdsConfig& config);

 private:
  void DrawSlots(const DevAdsView& view);
  void DrawSimulation(const DevAdsView& view);
  void DrawEvents(const DevAdsView& view);

  DevFieldTable flags_{false};
  DevFieldTable counts_{false};
};

}  // namespace engine
