/*
 * Turns each co_await in a Routine into a wait record in its promise, which the engine polls to
 * decide when to resume. Awaiting another routine instead runs it as a child, and its end hands
 * control back to the parent.
 */
#include "platform/engine/Coroutine.h"

#include "platform/engine/Engine.h"

namespace engine {

namespace {
Routine::promise_type::WaitAwaiter Suspend(WaitState& wait, WaitKind kind, double target = 0) {
  const Engine& engine = Engine::Current();
  wait.kind = kind;
  wait.target = target;
  // Frame and phase let the engine refuse to resume in the asking frame, except for an
  // end-of-frame wait asked before that phase.
  wait.askedFrame = engine.time().frameCount;
  wait.askedPhase = engine.phase();
  wait.predicate = nullptr;
  return {false};
}
}  // namespace

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
  return Suspend(wait, WaitKind::Seconds, Engine::Current().time().time + w.seconds);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  return Suspend(wait, WaitKind::Realtime, Engine::Current().time().unscaledTime + w.seconds);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  return Suspend(wait, WaitKind::NextFrame);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
  return Suspend(wait, WaitKind::EndOfFrame);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Until u) {
  // A condition that already holds does not suspend at all.
  if (u.predicate && u.predicate()) return {true};
  auto awaiter = Suspend(wait, WaitKind::Until);
  // Must follow Suspend, which clears the predicate.
  wait.predicate = std::move(u.predicate);
  return awaiter;
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& routine) {
  return ChildAwaiter{routine.Release(), {}};
}

void Routine::promise_type::ChildAwaiter::await_resume() {
  if (!child) return;
  // The error lives in the child's frame, so it is taken before that is destroyed.
  std::exception_ptr error = child.promise().error;
  // Unlinked first, or the parent's promise would destroy the child a second time.
  if (self) self.promise().child = {};
  child.destroy();
  child = {};
  if (error) std::rethrow_exception(error);
}

}  // namespace engine
