#pragma once

#include <optional>
#include <string>

namespace state {

// The one-time set-up of a native bridge class: it runs on first use in a
// run. When it throws, every later use throws again with the same reason,
// as a class whose set-up failed stays unusable for the rest of the run.
class NativeSetUp {
 public:
  explicit NativeSetUp(const char* owner) : owner_(owner) {}

  template <typename Fn>
  void Ensure(Fn&& setUp) {
    if (failure_) ThrowFailure();
    if (done_) return;
    done_ = true;
    try {
      setUp();
    } catch (const std::exception& failure) {
      failure_ = failure.what();
      throw;
    }
  }
  void Reset() {
    done_ = false;
    failure_.reset();
  }

 private:
  [[noreturn]] void ThrowFailure() const;

  const char* owner_;
  bool done_ = false;
  std::optional<std::string> failure_;
};

}  // namespace state
