// Checked references to engine-owned things (objects, components). A Ref reads
// as none once its target is destroyed, so a waiting sequence, an ad callback
// or a scene reference never touches freed memory.
#pragma once

#include <atomic>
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
// copies afterwards (as a prefab instance points at its own parts). A Ref that
// moves or goes before that keeps the list true, so it never names a dead
// Ref. Active from construction to destruction (scoped: an exception out of a
// copy leaves no stale context behind).
class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  const std::vector<RefBase*>& copiedRefs() const { return copiedRefs_; }
  void Note(RefBase* ref) { copiedRefs_.push_back(ref); }
  // These look at every active context: a copy may instantiate in turn.
  static void Moved(const RefBase* from, RefBase* to);
  static void Forget(const RefBase* ref);

 private:
  CloneContext* outer_;
  std::vector<RefBase*> copiedRefs_;
};

// Constant-initialised, so reading it costs a Ref nothing but a load.
inline constinit thread_local CloneContext* activeCloneContext = nullptr;
}  // namespace detail

// Base of everything a Ref can point to.
class Identity {
 public:
  Identity() : anchor_(std::make_shared<detail::Anchor>(detail::Anchor{this})), instanceId_(NextInstanceId()) {}
  Identity(const Identity&) : Identity() {}
  Identity& operator=(const Identity&) { return *this; }
  virtual ~Identity() { anchor_->target = nullptr; }

  const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }
  // Unique for the run (a copy gets its own); names made from it never clash.
  int GetInstanceID() const { return instanceId_; }

 protected:
  // Makes every Ref to this read as none before the memory goes.
  void Sever() { anchor_->target = nullptr; }

 private:
  static int NextInstanceId() {
    static std::atomic<int> next{0};
    return ++next;
  }

  std::shared_ptr<detail::Anchor> anchor_;
  int instanceId_;
};

namespace detail {
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Identity* target) : anchor_(target ? target->anchor() : nullptr) {}
  RefBase(const RefBase& other) : anchor_(other.anchor_) { NoteCopy(); }
  RefBase& operator=(const RefBase& other) {
    anchor_ = other.anchor_;
    NoteCopy();
    return *this;
  }
  RefBase(RefBase&& other) noexcept : anchor_(std::move(other.anchor_)) { NoteMove(other); }
  RefBase& operator=(RefBase&& other) noexcept {
    anchor_ = std::move(other.anchor_);
    NoteMove(other);
    return *this;
  }
  ~RefBase() {
    if (activeCloneContext) CloneContext::Forget(this);
  }

  Identity* RawTarget() const { return anchor_ ? anchor_->target : nullptr; }
  void Repoint(const Identity* target) { anchor_ = target ? target->anchor() : nullptr; }

 protected:
  void NoteCopy() {
    if (activeCloneContext && anchor_) activeCloneContext->Note(this);
  }

 private:
  void NoteMove(const RefBase& from) {
    if (activeCloneContext) CloneContext::Moved(&from, this);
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
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : RefBase(static_cast<T*>(other.get())) {
    NoteCopy();
  }

  // The target, or nullptr once it is destroyed.
  T* get() const { return static_cast<T*>(RawTarget()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
};

}  // namespace engine
