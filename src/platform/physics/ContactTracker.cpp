/*
 * Compares the pairs touching in this step with those remembered from the last one and sends the
 * difference as messages. Step reduces the raw reports to one per pair, sorted by serials, then
 * queues the messages while it builds the new pair list, and sends them only once that list is in
 * place. Farewell works between steps: it removes pairs with a dying side and sends their Exit
 * early.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

namespace engine {

namespace {
// Puts the lower serial first, so a pair reported as (7, 3) and as (3, 7) gets the one key (3, 7).
// Velocity and normal are as a sees them, so they flip with the swap.
void Orient(ContactReport& r) {
  if (r.serialA <= r.serialB) return;
  std::swap(r.serialA, r.serialB);
  std::swap(r.a, r.b);
  r.contact.relativeVelocity = -r.contact.relativeVelocity;
  r.contact.normal = -r.contact.normal;
}
}  // namespace

// One report per pair: the deepest point stands for the pair.
void ContactTracker::Merge(std::vector<ContactReport>& touching) {
  for (auto& report : touching) Orient(report);
  std::sort(touching.begin(), touching.end(), [](const ContactReport& x, const ContactReport& y) {
    if (x.serialA != y.serialA) return x.serialA < y.serialA;
    if (x.serialB != y.serialB) return x.serialB < y.serialB;
    // Puts the deepest point first in its pair, -0.02 before 0.01, and the first is the one that
    // std::unique keeps.
    return x.distance < y.distance;
  });
  auto same = [](const ContactReport& x, const ContactReport& y) {
    return x.serialA == y.serialA && x.serialB == y.serialB;
  };
  touching.erase(std::unique(touching.begin(), touching.end(), same), touching.end());
}

// Both lists are sorted by pair, so one walk finds what began, went on and ended.
void ContactTracker::Collect(const std::vector<ContactReport>& touching) {
  next_.clear();
  size_t old = 0;
  for (const auto& report : touching) {
    const Key key{report.serialA, report.serialB};
    // Old pairs below the current key have no match left. With (1,2), (1,5), (2,3) before and
    // (1,5), (2,4) now, the walk gives Exit (1,2), Stay (1,5), Exit (2,3), Enter (2,4).
    for (; old < pairs_.size() && pairs_[old].key < key; ++old)
      messages_.push_back({ContactPhase::Exit, std::move(pairs_[old])});
    Pair pair{key, Ref<Collider>(report.a), Ref<Collider>(report.b), report.solid, report.contact};
    if (old < pairs_.size() && pairs_[old].key == key) {
      if (pairs_[old].solid == report.solid) {
        messages_.push_back({ContactPhase::Stay, pair});
      } else {
        // A pair that switched between solid and trigger ends as the old kind and begins as the
        // new, so each Enter gets an Exit of its own kind.
        messages_.push_back({ContactPhase::Exit, std::move(pairs_[old])});
        messages_.push_back({ContactPhase::Enter, pair});
      }
      ++old;
    } else {
      messages_.push_back({ContactPhase::Enter, pair});
    }
    next_.push_back(std::move(pair));
  }
  for (; old < pairs_.size(); ++old) messages_.push_back({ContactPhase::Exit, std::move(pairs_[old])});
  pairs_.swap(next_);
}

void ContactTracker::Send(const Message& message) {
  Collider* a = message.pair.a.get();
  Collider* b = message.pair.b.get();
  if (!a || !b) return;
  if (message.pair.solid) {
    ContactDispatch::Solid(message.phase, *a, *b, message.pair.contact);
  } else if (a->isTrigger || !b->isTrigger) {
    ContactDispatch::Trigger(message.phase, *a, *b);
  } else {
    // Only b is a trigger here, so the sides are swapped to pass it as the volume.
    ContactDispatch::Trigger(message.phase, *b, *a);
  }
}

void ContactTracker::Farewell() {
  std::vector<Message> messages;
  std::erase_if(pairs_, [&](Pair& pair) {
    const Collider* a = pair.a.get();
    const Collider* b = pair.b.get();
    if (a && b && !a->IsDestroyed() && !b->IsDestroyed()) return false;
    // Sent only after erase_if is done, as handlers must not run while pairs_ is being rearranged.
    // The pair leaves the list here, so the next step does not send its Exit again.
    messages.push_back({ContactPhase::Exit, std::move(pair)});
    return true;
  });
  for (const auto& message : messages) Send(message);
}

void ContactTracker::Step(std::vector<ContactReport>& touching) {
  Merge(touching);
  messages_.clear();
  Collect(touching);
  for (const auto& message : messages_) Send(message);
  messages_.clear();  // drops the Refs
}

}  // namespace engine
