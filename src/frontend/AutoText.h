// Types out the text of its widget each time it becomes active, 20
// characters per second of scaled time, with a typing sound per step, and
// shows the OK button once the text is complete. Re-shown mid-way, it starts
// again from whatever the widget holds by then.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace engine {
class AudioClip;
}

class AutoText : public engine::Component {
 public:
  static constexpr double kCharacterSeconds = 0.05;

  std::string objectiveText;                     // the full text, taken from the widget when shown
  std::string currentTxt;                        // the part typed so far
  std::shared_ptr<engine::AudioClip> textAudio;  // played on the interface channel per step, when set
  engine::Ref<engine::GameObject> okButton;      // hidden while typing

  void OnEnable() override;

 private:
  engine::Routine Type();
  void ShowOkButton(bool shown);
};
