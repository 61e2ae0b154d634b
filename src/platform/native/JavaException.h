#pragma once

#include <stdexcept>
#include <string>

namespace engine::native {

// A native call that could not be made: a class or method that does not
// exist, a call on a null handle, a result of the wrong type. Like the
// phone's bridge exception it goes up through the game operation that made
// the call, which the engine then logs once and survives.
class JavaException : public std::runtime_error {
 public:
  explicit JavaException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine::native
