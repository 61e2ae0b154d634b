#include "scenes/ClassWideState.h"

#include "state/GameConstants.h"

namespace scenes {

void DeclareClassSettings() { GameConstants::DeclareSettings(); }

void ResetClassWideState() {
  GameConstants::Reset();
  GameConstants::ApplySettings();
}

}  // namespace scenes
