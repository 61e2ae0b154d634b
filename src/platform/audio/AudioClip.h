// A sound asset: its name and how long it plays. Shared by shared_ptr, as
// several sources may hold the same clip. The audio device that decodes and
// plays the samples sits behind AudioSource; a clip carries no samples here.
#pragma once

#include <string>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, double lengthSeconds)
      : name_(std::move(name)), length_(lengthSeconds < 0 ? 0 : lengthSeconds) {}

  const std::string& name() const { return name_; }
  // Seconds of real time the clip sounds for, at normal pitch.
  double length() const { return length_; }

 private:
  std::string name_;
  double length_;
};

}  // namespace engine
