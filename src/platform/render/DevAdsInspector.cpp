/*
 * Builds a DevAdsView snapshot from three sources: the ads manager found by class name through
 * reflection, the AdSimulation singleton, and a ring of recent diagnostic log lines. View runs
 * ReadManager, then ReadSimulation, then copies the ring, each filling its own part of the view.
 * Names that do not resolve become status text or empty ids, so a snapshot still comes out with no
 * live manager. The ring is shared with the logger from construction to destruction and has its
 * own lock.
 */
#include "platform/render/DevAdsInspector.h"

#include <deque>
#include <mutex>

#include "platform/ads/AdSimulation.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflection.h"

namespace engine {

// The diagnostic channel's last lines. The ad SDK's threads log too, so it
// keeps its own lock; the logger holds its lock while it writes here.
class DevAdsInspector::EventRing : public LogSink {
 public:
  void Write(const LogRecord& record) override {
    if (record.channel != LogChannel::Diagnostic) return;
    std::string line = record.level == LogLevel::Error     ? "error: "
                       : record.level == LogLevel::Warning ? "warning: "
                                                           : "";
    line.append(record.text);
    // The line is put together before locking, so a reader waits only for the push and the trim.
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
    // With 20 lines held, a 21st is added and the oldest then dropped, so readers see at most
    // kEventLines.
    if (lines_.size() > kEventLines) lines_.pop_front();
  }

  std::vector<std::string> Lines() const {
    std::lock_guard lock(mutex_);
    return {lines_.begin(), lines_.end()};
  }

 private:
  mutable std::mutex mutex_;
  std::deque<std::string> lines_;
};

namespace {

using ads::AdNetwork;

DevAdUnitSpec Primary(std::string field, bool banner = false) { return {std::move(field), AdNetwork::Primary, banner}; }
DevAdUnitSpec Secondary(std::string field) { return {std::move(field), AdNetwork::Secondary, false}; }

// Gives the field's value as text or the reason there is none. A static field is read by class
// name and needs no manager; an instance field needs a live one.
std::string Status(const ClassInfo* info, Component* manager, const std::string& field) {
  const MemberInfo* member = info ? info->FindMember(field) : nullptr;
  if (!member) return "not bound";
  if (!member->isStatic && !manager) return "no live manager";
  auto read = member->isStatic ? GetStatic(info->name(), field) : GetMember(Value(manager), field);
  return read ? read.value().ToText() : read.error();
}

// An empty result covers both a missing manager and a failed call; CountUnit then leaves the
// unit's counters at zero.
std::string UnitId(Component* manager, const std::string& operation, const std::string& field) {
  if (!manager) return "";
  auto id = InvokeOperation(Value(manager), operation, {Value(field)});
  return id ? id.value().ToText() : "";
}

void CountUnit(DevAdUnit& unit) {
  if (unit.unitId.empty()) return;
  const auto& simulation = ads::AdSimulation::Instance();
  unit.loads = simulation.Loads(unit.network, unit.unitId);
  unit.shows = simulation.Shows(unit.network, unit.unitId);
  // Views and visibility are asked for banners only, so other units keep 0 and false.
  if (!unit.banner) return;
  unit.views = simulation.Views(unit.unitId);
  unit.visible = simulation.Visible(unit.unitId);
}

// Bool fields are the manager's flags; int fields and arrays its sizes.
// The engine's own component members (enabled, transform ...) say nothing of ads.
void Sort(std::vector<DevField> fields, DevAdsView& view) {
  const ClassInfo* component = Registry::Instance().FindClass<Component>();
  for (auto& field : fields) {
    // The owner is the class that binds the field, so an inherited member is dropped here, while
    // one the manager's class binds again under the same name stays.
    if (component && field.owner == component->name()) continue;
    if (field.type == "bool")
      view.flags.push_back(std::move(field));
    else if (field.type == "int" || field.IsArray())
      view.counts.push_back(std::move(field));
  }
}

}  // namespace

// Status fields are looked up by these strings at run time, so a name that matches no bound member
// shows as "not bound" and does not stop the build. The `true` marks a banner unit.
DevAdsConfig DevAdsConfig::Game() {
  return {"AdmobAdsManager",
          "UnitId",
          {
              {"Interstitial", "iAdStatus", {Primary("Intersitial"), Secondary("Unity_Interstitial_ID")}},
              {"Rewarded", "rAdStatus", {Primary("RewardedVideo"), Secondary("Unity_RewardedVideo")}},
              {"Rewarded int.", "riAdStatus", {Primary("RewardedInt")}},
              {"Banner left",
               "smallBannerStatus",
               {Primary("SmallBanner_L_Medium_Ecpm", true), Primary("Small_banners_L_Low_Ecpm", true)}},
              {"Banner right",
               "small2ndBannerStatus",
               {Primary("SmallBanner_R_Medium_Ecpm", true), Primary("Small_banners_R_Low_Ecpm", true)}},
              {"Medium rect",
               "mediumBannerStatus",
               {Primary("MediumBanner_Medium_Ecpm", true), Primary("MediumBanner_Low_Ecpm", true)}},
          }};
}

DevAdsInspector::DevAdsInspector(DevAdsConfig config)
    : config_(std::move(config)), events_(std::make_shared<EventRing>()) {
  // The logger gets the same shared pointer that events_ keeps, which lets the destructor remove
  // exactly this sink.
  Logger::Instance().AddSink(events_);
}

DevAdsInspector::~DevAdsInspector() { Logger::Instance().RemoveSink(events_); }

std::vector<std::string> DevAdsInspector::RecentEvents() const { return events_->Lines(); }

DevAdsView DevAdsInspector::View() const {
  DevAdsView view;
  ReadManager(view);
  ReadSimulation(view);
  view.events = RecentEvents();
  return view;
}

// Keeps returning the cached manager while it is usable. Once it or its object is destroyed, the
// live instances are walked again and the first usable one is cached; if there is none, the next
// call searches again.
Component* DevAdsInspector::Manager() const {
  const auto usable = [](Component* component) {
    return component && !component->IsDestroyed() && component->gameObject() && !component->gameObject()->IsDestroyed();
  };
  if (usable(manager_.get())) return manager_.get();
  manager_ = nullptr;
  for (Component* component : LiveInstances(config_.managerClass))
    if (usable(component)) {
      manager_ = component;
      break;
    }
  return manager_.get();
}

void DevAdsInspector::ReadManager(DevAdsView& view) const {
  const ClassInfo* info = Registry::Instance().FindClass(config_.managerClass);
  // Without a registered class the search is skipped, and every slot's status reads "not bound".
  Component* manager = info ? Manager() : nullptr;
  view.manager = manager;
  if (manager) view.managerObject = manager->gameObject()->name();
  for (const auto& spec : config_.slots) {
    DevAdSlot slot{spec.name, Status(info, manager, spec.statusField), {}};
    for (const auto& unitSpec : spec.units) {
      DevAdUnit unit{unitSpec.idField, UnitId(manager, config_.unitIdOperation, unitSpec.idField), unitSpec.network,
                     unitSpec.banner};
      CountUnit(unit);
      slot.units.push_back(std::move(unit));
    }
    view.slots.push_back(std::move(slot));
  }
  if (manager) Sort(DevInspector::InstanceFields(*manager), view);
  // Class-wide fields are read even with no live manager. The loop climbs the bases because
  // StaticFields covers one class at a time.
  for (const ClassInfo* type = info; type; type = type->base()) Sort(DevInspector::StaticFields(*type), view);
}

void DevAdsInspector::ReadSimulation(DevAdsView& view) const {
  const auto& simulation = ads::AdSimulation::Instance();
  view.showing = simulation.Showing();
  const auto network = simulation.ShowingNetwork();
  // No network is reported when the optional is empty, so the text is left empty too.
  view.showingNetwork = network ? ads::ToString(*network) : "";
  view.primaryInitialized = simulation.PrimaryInitialized();
  view.secondaryInitialized = simulation.SecondaryInitialized();
  view.pendingReports = simulation.PendingReports();
  view.latency = simulation.latency();
}

}  // namespace engine
