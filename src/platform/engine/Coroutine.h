// Timed sequences: C++20 coroutines returning engine::Routine that co_await
// the waits below. The engine resumes them once per frame; a routine belongs
// to the component that started it (Component::StartCoroutine).
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
// The web build's libc++ 13 has only the Coroutines TS header; clang 14
// takes its names as the standard ones once they are in std.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/engine/FramePhase.h"

namespace engine {

// Resume after this many seconds of scaled time, counted from the end of
// the frame that asked; stands still at time scale 0.
struct WaitForSeconds {
  double seconds;
};
// Resume after this many seconds of unscaled (real or virtual) time.
struct WaitForSecondsRealtime {
  double seconds;
};
// Resume next frame, after Update.
struct NextFrame {};
// Resume at the end of this frame, after LateUpdate.
struct EndOfFrame {};
// Resume once the predicate holds; checked once per frame after Update.
struct Until {
  std::function<bool()> predicate;
};

enum class WaitKind : uint8_t { None, NextFrame, Seconds, Realtime, EndOfFrame, Until };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double target = 0;        // clock value to reach (scaled or unscaled)
  uint64_t askedFrame = 0;  // never resumes in the frame that asked
  FramePhase askedPhase = FramePhase::Idle;
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    WaitState wait;
    Handle child;   // a routine this one awaits, owned here
    Handle parent;  // set while awaited by another routine
    std::exception_ptr error;

    ~promise_type() {
      if (child) child.destroy();
    }
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct ToParent {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept {
          if (auto parent = self.promise().parent) return parent;
          return std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return ToParent{};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct WaitAwaiter {
      bool ready;
      bool await_ready() const noexcept { return ready; }
      void await_suspend(Handle) const noexcept {}
      void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(WaitForSeconds w);
    WaitAwaiter await_transform(WaitForSecondsRealtime w);
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(EndOfFrame);
    WaitAwaiter await_transform(Until u);

    // Runs the awaited routine at once; this one continues when it ends.
    struct ChildAwaiter {
      Handle child;
      Handle self;
      bool await_ready() const noexcept { return !child; }
      std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
        self = awaiting;
        child.promise().parent = awaiting;
        awaiting.promise().child = child;
        return child;
      }
      void await_resume();
    };
    ChildAwaiter await_transform(Routine&& routine);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Hands the frame over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Handle to a running sequence, for StopCoroutine.
struct Coroutine {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace engine
