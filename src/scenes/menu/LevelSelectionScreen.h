// The level selection screen of "_MainMenu". Layout (under the canvas):
//   /Canvas/LevelSelection                          _LSSobject, LevelSelectionHandler; hidden
//   .../LevelSelection/ModePanel                    modeSelectionPannel
//   .../ModePanel/FreeRide                          -> FreeModeClicked
//   .../ModePanel/DrivingTests                      -> DrivingLicenseModeClicked, opens DrivingTestPanel
//   .../ModePanel/Missions                          -> MissionModeClicked
//   .../ModePanel/Career                            -> CareerModeClicked
//   .../ModePanel/<mode>/Lock/Buy                   -> UnlockDrivingtestMode / UnlockMissionMode /
//                                                      UnlockCareerMode; the lock shows until bought
//   .../ModePanel/Back                              -> MainMenuScript.BacktoMM, back to the main panel
//   .../LevelSelection/MissionPanel                 missionSelectionPannel; hidden
//   .../MissionPanel/Viewport/Strip                 missionPannel
//   .../Strip/Mission1 .. Mission20                 -> MissionsPlayLevel(n)
//   .../Strip/Mission<n>/Lock, Outline, VideoButton locks, Outlines, VideoBtn; VideoButton carries
//                                                      a RewardController -> VideoBtnAdComplete
//   .../MissionPanel/LeftArrow, RightArrow          -> MissionMoveLeft, MissionMoveRight
//   .../MissionPanel/Back                           back to the mode panel
//   .../LevelSelection/DrivingTestPanel             hidden; Beginner, Advance, Pro -> DrivingTestPlayLevel(1..3)
//   .../LevelSelection/LoadingPanel                 adsCaller: LoadingProgress and LoadingAds; hidden
#pragma once

#include "platform/engine/GameObject.h"
#include "scenes/menu/MenuRefs.h"

namespace scenes {

inline constexpr int kMissionButtons = 20;
inline constexpr int kDrivingTests = 3;

// Fills refs.levelSelectionScreen, refs.levelSelection, refs.adsCaller and
// refs.missionVideoButtons.
void BuildLevelSelectionScreen(engine::GameObject* canvas, MenuRefs& refs);

// Registers LevelSelectionHandler and the screen's own scene components for reflection.
void BindLevelSelectionSceneTypes();

}  // namespace scenes
