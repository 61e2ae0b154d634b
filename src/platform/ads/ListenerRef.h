// A listener handed to the secondary SDK. When the listener is an engine
// component (or any engine Identity), the reference reads as none once it
// is destroyed, so a late report never reaches freed memory.
#pragma once

#include <memory>

#include "platform/engine/Ref.h"

namespace engine::ads {

template <typename T>
class ListenerRef {
 public:
  ListenerRef() = default;
  explicit ListenerRef(T* listener) : listener_(listener) {
    if (auto* identity = dynamic_cast<const Identity*>(listener)) anchor_ = identity->anchor();
  }

  T* get() const {
    if (anchor_ && !anchor_->target) return nullptr;
    return listener_;
  }

 private:
  T* listener_ = nullptr;
  std::shared_ptr<detail::Anchor> anchor_;
};

}  // namespace engine::ads
