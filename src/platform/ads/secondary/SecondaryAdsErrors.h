// Error codes of the secondary ad network, with their printable names
// ("NO_FILL"), as its listeners receive them.
#pragma once

namespace engine::ads::secondary {

enum class InitializationError { UNKNOWN, INTERNAL_ERROR, INVALID_ARGUMENT, AD_BLOCKER_DETECTED };
enum class LoadError { UNKNOWN, INITIALIZE_FAILED, INTERNAL_ERROR, INVALID_ARGUMENT, NO_FILL, TIMEOUT };
enum class ShowError {
  UNKNOWN,
  NOT_INITIALIZED,
  NOT_READY,
  VIDEO_PLAYER_ERROR,
  INVALID_ARGUMENT,
  NO_CONNECTION,
  ALREADY_SHOWING,
  INTERNAL_ERROR
};

const char* ToString(InitializationError error);
const char* ToString(LoadError error);
const char* ToString(ShowError error);

}  // namespace engine::ads::secondary
