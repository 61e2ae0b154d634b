/*
 * Names a show's end state for printing. A value outside the enumerators also reads UNKNOWN, so
 * the result is never null.
 */
#include "platform/ads/secondary/ShowCompletionState.h"

namespace engine::ads::secondary {

const char* ToString(ShowCompletionState state) {
  switch (state) {
    case ShowCompletionState::COMPLETED: return "COMPLETED";
    case ShowCompletionState::SKIPPED: return "SKIPPED";
    case ShowCompletionState::UNKNOWN: return "UNKNOWN";
  }
  return "UNKNOWN";
}

}  // namespace engine::ads::secondary
