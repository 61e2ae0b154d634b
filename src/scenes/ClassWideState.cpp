#include "scenes/ClassWideState.h"

#include "audio/SoundManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/DebugDraw.h"
#include "platform/engine/Random.h"
#include "platform/kits/BindKits.h"
#include "platform/kits/TrafficManager.h"
#include "state/GameConstants.h"

namespace scenes {

void DeclareClassSettings() { GameConstants::DeclareSettings(); }

void ResetClassWideState() {
  engine::Random::Reset();
  engine::DebugDraw::SetSink(nullptr);
  engine::ResetKitStatics();
  engine::AudioListener::ResetStatics();
  TovikTools::SoundManager::SoundManager::ResetStatics();
  // The traffic kit asks the game whether this is a free ride.
  engine::TrafficManager::freeRideQuery = [] { return GameConstants::currentMode == 1; };
  GameConstants::Reset();
  GameConstants::ApplySettings();
}

}  // namespace scenes
