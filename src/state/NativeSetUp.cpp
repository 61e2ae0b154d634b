/*
 * Rethrows a stored set-up failure, naming the owning class and the first reason.
 */
#include "state/NativeSetUp.h"

#include "platform/native/JavaException.h"

namespace state {

void NativeSetUp::ThrowFailure() const {
  throw engine::native::JavaException(std::string(owner_) + " could not be set up: " + *failure_);
}

}  // namespace state
