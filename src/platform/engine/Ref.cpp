#include "platform/engine/Ref.h"

namespace engine::detail {

CloneContext*& ActiveCloneContext() {
  static thread_local CloneContext* context = nullptr;
  return context;
}

}  // namespace engine::detail
