/*
 * Publishes LevelSelectionHandler to the engine's reflection registry under its class name,
 * pairing text names with member pointers. Scene references and the click sound go in as fields,
 * the button handlers and screen refreshes as operations.
 */
#include "frontend/LevelSelectionHandler.h"
#include "platform/audio/ClipValue.h"
#include "platform/engine/Reflection.h"

namespace {

using engine::ClassBinder;
using L = LevelSelectionHandler;

// The compiler checks the member pointer but not the text beside it, so renaming a member means
// changing both by hand if the names are to stay equal.
void BindSceneFields(ClassBinder<L>& b) {
  b.Field("modeSelectionPannel", &L::modeSelectionPannel);
  b.Field("missionSelectionPannel", &L::missionSelectionPannel);
  b.Field("adsCaller", &L::adsCaller);
  b.Field("missionPannel", &L::missionPannel);
  b.Field("locks", &L::locks);
  b.Field("Outlines", &L::Outlines);
  b.Field("VideoBtn", &L::VideoBtn);
  b.Field("buttonclicksound", &L::buttonclicksound);
}

// OnEnable and the private helpers are not listed, so this binding gives no access to them by
// name; StepStripRight, for instance, is started through MissionMoveRight.
void BindOperations(ClassBinder<L>& b) {
  b.Op("FreeModeClicked", &L::FreeModeClicked);
  b.Op("MissionsPlayLevel", &L::MissionsPlayLevel);
  b.Op("Gameplay", &L::Gameplay);
  b.Op("CareerModeClicked", &L::CareerModeClicked);
  b.Op("DrivingTestPlayLevel", &L::DrivingTestPlayLevel);
  b.Op("DrivingLicenseModeClicked", &L::DrivingLicenseModeClicked);
  b.Op("MissionModeClicked", &L::MissionModeClicked);
  b.Op("MissionMoveRight", &L::MissionMoveRight);
  b.Op("MissionMoveLeft", &L::MissionMoveLeft);
  b.Op("UnlockMissionMode", &L::UnlockMissionMode);
  b.Op("UnlockCareerMode", &L::UnlockCareerMode);
  b.Op("UnlockDrivingtestMode", &L::UnlockDrivingtestMode);
  b.Op("VideoBtnAdComplete", &L::VideoBtnAdComplete);
  b.Op("UnlockAllLevel", &L::UnlockAllLevel);
  b.Op("Init_MissionLevels", &L::Init_MissionLevels);
  b.Op("Init_DrivingTestLevels", &L::Init_DrivingTestLevels);
  b.Op("SetCurrentLevelOnScreen", &L::SetCurrentLevelOnScreen);
}

}  // namespace

void BindLevelSelectionHandler() {
  engine::Registry::Instance().Class<L>("LevelSelectionHandler", [](ClassBinder<L>& b) {
    BindSceneFields(b);
    BindOperations(b);
  });
}
