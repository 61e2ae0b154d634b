// Checked references to engine-owned things (objects, components). A Ref reads
// as none once its target is destroyed, so a waiting sequence, an ad callback
// or a scene reference never touches freed memory.
#pragma once

#include <memory>
#include <vector>

namespace engine {

class Identity;

namespace detail {
// Shared between a live thing and every Ref to it; cleared on destruction.
struct Anchor {
  Identity* target = nullptr;
};

class RefBase;

// While an object tree is being copied, every Ref copied into the new tree
// registers here, so that references inside the tree can be re-pointed at the
// copies afterwards (as a prefab instance points at its own parts).
struct CloneContext {
  std::vector<RefBase*> copiedRefs;
};
CloneContext*& ActiveCloneContext();
}  // namespace detail

// Base of everything a Ref can point to.
class Identity {
 public:
  Identity() : anchor_(std::make_shared<detail::Anchor>(detail::Anchor{this})) {}
  Identity(const Identity&) : Identity() {}
  Identity& operator=(const Identity&) { return *this; }
  virtual ~Identity() { anchor_->target = nullptr; }

  const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }

 protected:
  // Makes every Ref to this read as none before the memory goes.
  void Sever() { anchor_->target = nullptr; }

 private:
  std::shared_ptr<detail::Anchor> anchor_;
};

namespace detail {
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Identity* target) : anchor_(target ? target->anchor() : nullptr) {}
  RefBase(const RefBase& other) : anchor_(other.anchor_) { NoteCopy(); }
  RefBase& operator=(const RefBase& other) {
    anchor_ = other.anchor_;
    return *this;
  }
  RefBase(RefBase&&) noexcept = default;
  RefBase& operator=(RefBase&&) noexcept = default;

  Identity* RawTarget() const { return anchor_ ? anchor_->target : nullptr; }
  void Repoint(const Identity* target) { anchor_ = target ? target->anchor() : nullptr; }

 private:
  void NoteCopy() {
    if (auto* ctx = ActiveCloneContext(); ctx && anchor_) ctx->copiedRefs.push_back(this);
  }
  std::shared_ptr<Anchor> anchor_;
};
}  // namespace detail

template <typename T>
class Ref : public detail::RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(target) {}
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : RefBase(static_cast<T*>(other.get())) {}

  // The target, or nullptr once it is destroyed.
  T* get() const { return static_cast<T*>(RawTarget()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
};

}  // namespace engine
