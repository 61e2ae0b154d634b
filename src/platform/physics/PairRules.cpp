/*
 * Decides what a pair counts as by testing for a shared body first, then for triggers, then for a
 * dynamic body.
 */
#include "platform/physics/PairRules.h"

namespace engine {

PairKind ClassifyPair(const ContactSide& a, const ContactSide& b) {
  // A null id means no body, so two static colliders are not taken for parts of one.
  if (a.bodyId && a.bodyId == b.bodyId) return PairKind::None;
  if (a.trigger || b.trigger) {
    const bool anyBody = a.body != BodyKind::None || b.body != BodyKind::None;
    return anyBody ? PairKind::Trigger : PairKind::None;
  }
  const bool anyDynamic = a.body == BodyKind::Dynamic || b.body == BodyKind::Dynamic;
  return anyDynamic ? PairKind::Solid : PairKind::None;
}

}  // namespace engine
