// Types out the text of its widget, 20 characters per second of scaled time,
// when start() is called (the scene calls it once the text is set).
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace engine {
class AudioClip;
}

class AnimatedText : public engine::Component {
 public:
  static constexpr double kCharacterSeconds = 0.05;

  std::string objectiveText;                     // the full text, taken from the widget at start()
  std::string currentTxt;                        // the part typed so far
  std::shared_ptr<engine::AudioClip> textAudio;  // not played by this component

  void start();

 private:
  engine::Routine Type();
};
