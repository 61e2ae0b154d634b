// How a secondary network's show ended: watched to the end, skipped by the
// player, or not known.
#pragma once

namespace engine::ads::secondary {

enum class ShowCompletionState { COMPLETED, SKIPPED, UNKNOWN };

const char* ToString(ShowCompletionState state);

}  // namespace engine::ads::secondary
