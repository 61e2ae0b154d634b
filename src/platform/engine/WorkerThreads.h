// Whether this build may start threads of its own. The browser build has no
// worker threads: what a worker would run, the main thread runs at the same
// point instead (a task its caller waits for runs inside the call; an answer
// held back until released is posted when released), so the order of every
// callback stays the same.
#pragma once

namespace engine {

enum class ThreadMode {
  Worker,  // a real thread of its own
  Inline,  // the caller's thread, at the point the worker would have run
};

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr ThreadMode kDefaultThreadMode = ThreadMode::Inline;
#else
inline constexpr ThreadMode kDefaultThreadMode = ThreadMode::Worker;
#endif

}  // namespace engine
