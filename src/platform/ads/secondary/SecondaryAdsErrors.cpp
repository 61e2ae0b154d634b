/*
 * Turns the three error enums into their enumerator names, as string literals the caller need not
 * free or copy. The overloads share a pattern and differ only in their enum, so a new code needs
 * its own case in the matching switch.
 */
#include "platform/ads/secondary/SecondaryAdsErrors.h"

namespace engine::ads::secondary {

const char* ToString(InitializationError error) {
  // There is no default case, so compilers that check enum switches can warn when an enumerator is
  // left out.
  switch (error) {
    case InitializationError::UNKNOWN: return "UNKNOWN";
    case InitializationError::INTERNAL_ERROR: return "INTERNAL_ERROR";
    case InitializationError::INVALID_ARGUMENT: return "INVALID_ARGUMENT";
    case InitializationError::AD_BLOCKER_DETECTED: return "AD_BLOCKER_DETECTED";
  }
  return "UNKNOWN";
}

const char* ToString(LoadError error) {
  switch (error) {
    case LoadError::UNKNOWN: return "UNKNOWN";
    case LoadError::INITIALIZE_FAILED: return "INITIALIZE_FAILED";
    case LoadError::INTERNAL_ERROR: return "INTERNAL_ERROR";
    case LoadError::INVALID_ARGUMENT: return "INVALID_ARGUMENT";
    case LoadError::NO_FILL: return "NO_FILL";
    case LoadError::TIMEOUT: return "TIMEOUT";
  }
  // Reached only by a value outside the enumerators, such as an integer cast to LoadError; the
  // caller still gets a printable name, never null.
  return "UNKNOWN";
}

const char* ToString(ShowError error) {
  switch (error) {
    case ShowError::UNKNOWN: return "UNKNOWN";
    case ShowError::NOT_INITIALIZED: return "NOT_INITIALIZED";
    case ShowError::NOT_READY: return "NOT_READY";
    case ShowError::VIDEO_PLAYER_ERROR: return "VIDEO_PLAYER_ERROR";
    case ShowError::INVALID_ARGUMENT: return "INVALID_ARGUMENT";
    case ShowError::NO_CONNECTION: return "NO_CONNECTION";
    case ShowError::ALREADY_SHOWING: return "ALREADY_SHOWING";
    case ShowError::INTERNAL_ERROR: return "INTERNAL_ERROR";
  }
  return "UNKNOWN";
}

}  // namespace engine::ads::secondary
