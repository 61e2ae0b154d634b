// Turns the pairs touching in each physics step into Enter, Stay and Exit
// messages: Enter in the first step a pair touches, Stay in every later step
// it still touches, Exit in the first step it no longer does (also when one
// side left the world: disabled, deactivated or destroyed). A side that is
// being destroyed hears nothing; its partner hears the Exit at the next step
// or, if none comes first, at Farewell just before the end-of-frame
// destruction, since after that there is nothing left to name.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/physics/ContactDispatch.h"

namespace engine {

// One touching pair of one step. Serials order pairs, so messages go out in
// the same order on every run.
struct ContactReport {
  uint64_t serialA = 0;
  uint64_t serialB = 0;
  Collider* a = nullptr;
  Collider* b = nullptr;
  bool solid = true;
  float distance = 0;    // the deepest point's; negative when overlapping
  SolidContact contact;  // as a sees it
};

class ContactTracker {
 public:
  // The pairs touching in this step, in any order and with duplicates, in
  // place of the last step's; then sends the step's messages.
  void Step(std::vector<ContactReport>& touching);
  // Exit now for every pair with a side being destroyed, to the other side.
  void Farewell();
  // Forgets every pair without a message (the world is going away).
  void Clear() { pairs_.clear(); }
  size_t size() const { return pairs_.size(); }

 private:
  using Key = std::pair<uint64_t, uint64_t>;
  struct Pair {
    Key key;
    Ref<Collider> a;
    Ref<Collider> b;
    bool solid = true;
    SolidContact contact;
  };
  struct Message {
    ContactPhase phase;
    Pair pair;
  };

  static void Merge(std::vector<ContactReport>& touching);
  void Collect(const std::vector<ContactReport>& touching);
  static void Send(const Message& message);

  std::vector<Pair> pairs_;  // sorted by key
  // Kept between steps so a steady step allocates nothing.
  std::vector<Pair> next_;
  std::vector<Message> messages_;
};

}  // namespace engine
