// A slot's fallback hook: actions that each run one load operation of one
// ads manager once more. Every upper-tier request adds an action, every
// success report of that tier removes one, and an upper-tier failure runs
// them all after switching the slot to its lower tier. Running removes
// nothing, so a request that never got a success report leaves its action
// behind and a later failure runs the load once more for it; the revenue
// reports rely on that count. Each hook has its own action type so that
// one slot's actions can never land in another slot's hook.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/engine/Ref.h"

class AdmobAdsManager;

template <class Kind>
struct FallbackAction {
  engine::Ref<AdmobAdsManager> manager;
  void (AdmobAdsManager::*operation)() = nullptr;

  // An action of a manager that has gone does nothing.
  void operator()() const {
    if (AdmobAdsManager* target = manager.get()) (target->*operation)();
  }
  bool operator==(const FallbackAction&) const = default;
};

template <class Action>
class FallbackHook {
 public:
  void Add(const Action& action) { actions_.push_back(action); }
  // Takes out the latest entry equal to action; nothing when there is none.
  void Remove(const Action& action) {
    auto found = std::find(actions_.rbegin(), actions_.rend(), action);
    if (found != actions_.rend()) actions_.erase(std::next(found).base());
  }
  // Every entry once, in the order added. The entries are read first, so an
  // action that changes the hook does not change this run.
  void Run() const {
    const std::vector<Action> snapshot = actions_;
    for (const Action& action : snapshot) action();
  }
  std::size_t Count() const { return actions_.size(); }
  bool Empty() const { return actions_.empty(); }
  void Clear() { actions_.clear(); }

 private:
  std::vector<Action> actions_;
};
