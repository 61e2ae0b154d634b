// An error of the primary SDK: a numeric code and a message. ToString() is
// the error's full text ("Code: 3, Message: No fill.").
#pragma once

#include <string>
#include <utility>

namespace engine::ads {

namespace AdErrorCode {
inline constexpr int InternalError = 0;
inline constexpr int InvalidRequest = 1;
inline constexpr int NetworkError = 2;
inline constexpr int NoFill = 3;
inline constexpr int AdNotReady = 4;      // show of an ad that has not loaded
inline constexpr int AdAlreadyUsed = 5;   // show of an ad that was shown already
inline constexpr int AlreadyShowing = 6;  // another full-screen ad is on screen
inline constexpr int ShowFailed = 7;      // the player's device could not present it
}  // namespace AdErrorCode

class AdError {
 public:
  AdError(int code, std::string message) : code_(code), message_(std::move(message)) {}

  int GetCode() const { return code_; }
  const std::string& GetMessage() const { return message_; }
  std::string ToString() const { return "Code: " + std::to_string(code_) + ", Message: " + message_; }

 private:
  int code_;
  std::string message_;
};

}  // namespace engine::ads
