// The ear of the scene, on the active camera: the device hears every placed
// source from the newest enabled listener's position and facing. Also home
// of the global pause of all sound output (`pause`), which holds every voice
// where it is until it is lifted.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {

class AudioListener : public Component {
 public:
  static bool pause();
  static void SetPause(bool paused);
  // The listener the device hears through, or nullptr.
  static AudioListener* active();
  // No listener, no pause: as after a restart of the app.
  static void ResetStatics();

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Report() const;

  static std::vector<Ref<AudioListener>> enabled_;  // oldest first
};

}  // namespace engine
