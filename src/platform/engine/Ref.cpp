#include "platform/engine/Ref.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine::detail {

CloneContext::CloneContext() : outer_(std::exchange(activeCloneContext, this)) {}

CloneContext::~CloneContext() { activeCloneContext = outer_; }

// Searched from the back: what moves during a copy is mostly what was
// copied last.
void CloneContext::Moved(const RefBase* from, RefBase* to) {
  for (CloneContext* context = activeCloneContext; context; context = context->outer_) {
    auto& refs = context->copiedRefs_;
    if (auto it = std::find(refs.rbegin(), refs.rend(), from); it != refs.rend()) *it = to;
  }
}

void CloneContext::Forget(const RefBase* ref) {
  // Every entry: a Ref assigned twice during the copy is listed twice.
  for (CloneContext* context = activeCloneContext; context; context = context->outer_)
    std::erase(context->copiedRefs_, ref);
}

}  // namespace engine::detail
