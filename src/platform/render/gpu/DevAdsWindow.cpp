/*
 * Draws the ads window from a DevAdsView snapshot: the slots table, the simulated networks and the
 * event lines are read from it, while flags and sizes go through two DevFieldTables whose edits
 * are written by ManagerCommit. Draw reports whether an edit was written, so the caller knows its
 * snapshot is out of date. One DevFieldTable per section keeps their error text and half-typed
 * edits apart.
 */
#include "platform/render/gpu/DevAdsWindow.h"

#include <imgui.h>

#include <algorithm>

namespace engine {

namespace {

const char* YesNo(bool yes) { return yes ? "yes" : "no"; }

// Holds its own copy of the manager reference, tested at the edit. Statics are written by owner
// and name and so need no live manager; other edits without one return a failure, which the table
// shows.
DevFieldTable::Commit ManagerCommit(const DevAdsView& view) {
  return [manager = view.manager](const DevField& field, const Value& value) -> Result<void> {
    if (field.isStatic) return DevInspector::EditStatic(field.owner, field.name, value);
    if (!manager) return Failure{"the ads manager is gone"};
    return DevInspector::Edit(*manager.get(), field.name, value);
  };
}

void UnitRow(const DevAdUnit& unit) {
  ImGui::TableNextColumn();
  // Falls back to the field's name when the unit has no id.
  ImGui::TextUnformatted(unit.unitId.empty() ? unit.idField.c_str() : unit.unitId.c_str());
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", unit.idField.c_str());
  ImGui::TableNextColumn();
  ImGui::TextUnformatted(unit.network == ads::AdNetwork::Primary ? "1st" : "2nd");
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("the %s network", ads::ToString(unit.network));
  ImGui::TableNextColumn();
  ImGui::Text("%d/%d", unit.loads, unit.shows);
  ImGui::TableNextColumn();
  if (unit.banner) ImGui::Text("%d%s", unit.views, unit.visible ? ", shown" : "");
}

}  // namespace

bool DevAdsWindow::Draw(const DevAdsView& view, const DevAdsConfig& config) {
  ImGui::SetNextWindowPos({800, 10}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({470, 700}, ImGuiCond_FirstUseEver);
  bool written = false;
  if (ImGui::Begin("Ads")) {
    if (view.manager)
      ImGui::Text("%s on \"%s\"", config.managerClass.c_str(), view.managerObject.c_str());
    else
      ImGui::TextDisabled("no live %s", config.managerClass.c_str());
    DrawSlots(view);
    DrawSimulation(view);
    DrawEvents(view);
    if (ImGui::CollapsingHeader("Flags", ImGuiTreeNodeFlags_DefaultOpen))
      written = flags_.Draw("flags", view.flags, ManagerCommit(view)) || written;
    // Draw stands left of the ||, as an edit written above would otherwise skip drawing this
    // table.
    if (ImGui::CollapsingHeader("Hooks and sizes", ImGuiTreeNodeFlags_DefaultOpen))
      written = counts_.Draw("counts", view.counts, ManagerCommit(view)) || written;
  }
  // ImGui wants End after Begin even when the window is collapsed and Begin returned false.
  ImGui::End();
  return written;
}

void DevAdsWindow::DrawSlots(const DevAdsView& view) {
  if (!ImGui::CollapsingHeader("Slots", ImGuiTreeNodeFlags_DefaultOpen)) return;
  constexpr ImGuiTableFlags flags =
      ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerH | ImGuiTableFlags_SizingFixedFit;
  if (!ImGui::BeginTable("slots", 5, flags)) return;
  for (const char* heading : {"slot, status", "unit", "net", "loads/shows", "views"}) ImGui::TableSetupColumn(heading);
  ImGui::TableHeadersRow();
  // The slot's name over its status in the first column, a unit a row.
  for (const DevAdSlot& slot : view.slots) {
    // Two rows at least, as name and status take one each: a slot with no units still shows both,
    // and one with three units leaves the first column empty in the third row.
    const size_t rows = std::max<size_t>(2, slot.units.size());
    for (size_t i = 0; i < rows; ++i) {
      ImGui::TableNextRow();
      ImGui::TableNextColumn();
      if (i == 0) ImGui::TextUnformatted(slot.name.c_str());
      if (i == 1) ImGui::TextDisabled("%s", slot.status.c_str());
      if (i < slot.units.size()) UnitRow(slot.units[i]);
    }
  }
  ImGui::EndTable();
}

void DevAdsWindow::DrawSimulation(const DevAdsView& view) {
  if (!ImGui::CollapsingHeader("Simulated networks", ImGuiTreeNodeFlags_DefaultOpen)) return;
  if (view.showingNetwork.empty())
    ImGui::Text("on screen: %s", view.showing.c_str());
  else
    ImGui::Text("on screen: %s (%s)", view.showing.c_str(), view.showingNetwork.c_str());
  ImGui::Text("initialised: primary %s, secondary %s", YesNo(view.primaryInitialized),
              YesNo(view.secondaryInitialized));
  ImGui::Text("reports pending: %zu, latency %.2f s", view.pendingReports, view.latency);
}

void DevAdsWindow::DrawEvents(const DevAdsView& view) {
  if (!ImGui::CollapsingHeader("Last events", ImGuiTreeNodeFlags_DefaultOpen)) return;
  if (view.events.empty()) ImGui::TextDisabled("nothing in the ads log yet");
  // Walks backwards, so the list's last line comes first.
  for (auto line = view.events.rbegin(); line != view.events.rend(); ++line) ImGui::TextUnformatted(line->c_str());
}

}  // namespace engine
