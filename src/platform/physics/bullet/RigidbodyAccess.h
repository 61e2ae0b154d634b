// The world's way to what code asked of a body since the last step.
#pragma once

#include "platform/physics/Rigidbody.h"

namespace engine::detail {

struct RigidbodyAccess {
  static PendingMotion& Pending(Rigidbody& body) { return body.pending_; }
};

}  // namespace engine::detail
