// The gameplay scene's on-screen objects: one canvas holding the driving
// HUD, the pop-ups and every screen of a level run. Paths for scenarios:
//
//   /Canvas/PauseButton                          -> GamePlayScript.Pause
//   /Canvas/ObjectiveButton                      -> GamePlayScript.ShowObjectiveScreen (the last objective)
//   /Canvas/TimerPanel/TimeText                  TimerScript.timeText (the panel is shown and hidden)
//   /Canvas/Coins/Balance, /Canvas/Coins/CoinGain          child 1: the coin label
//   /Canvas/XP/Balance, /Canvas/XP/XpGain, /Canvas/XP/XpLoss   children 1 and 2: gain and loss labels
//   /Canvas/CityMap                              the city map (`citymap`), hidden until driving starts
//   /Canvas/ParkingGauge                         `parkingImg`, a radial filled image, hidden
//   /Canvas/BikeControlBtns                      the bikes' `controls`, hidden until driving starts
//   /Canvas/BikeControlBtns/gpButtons/{Accelerate,Brake,Left,Right,Reset}   -> MotorbikeController
//   /Canvas/BikeControlBtns/rccButtons/{Accelerate,Brake,Reset,Steering(slider)}   hidden
//   /Canvas/BikeControlBtns/rccButtons/ShowGP    -> GamePlayScript.ShowGPButtons
//   /Canvas/ConversationPanelWindow/ConversationDialogbox/Line   the conversation's text (child 0)
//   /Canvas/ConversationPanelWindow/Skip         -> GamePlayScript.OkGotIt
//   /Canvas/StartObjectiveScreen/Box/Text        the first order (child 0 of child 0)
//   /Canvas/StartObjectiveScreen/Box/Close       -> OffParent.OffBar (closes the screen)
//   /Canvas/ObjectiveScreen/Box/Text             the objective (child 0 of child 0)
//   /Canvas/ObjectiveScreen/Box/OK               -> GamePlayScript.OK_ButtonPressed
//   /Canvas/RateScreen/Box/{Rate,NotNow}         -> GamePlayScript.Rate / NotNow
//   /Canvas/Licences/{BeginnerLicense,AdvanceLicense,ProLicense}   the licence pictures, hidden
//   /Canvas/PauseScreen/Box/{Resume,Restart,Home}                  -> GamePlayScript
//   /Canvas/LevelCompleteScreen/Box/{Next,Restart,Home}            Next is `nextlevelbtn`
//   /Canvas/LevelCompleteScreen/Box/RateUs       -> GamePlayScript.ShowRateScreen
//   /Canvas/LevelCompleteScreen/Box/Paid         `levelPaidText`: what completing the level paid
//   /Canvas/LevelFailedScreen/Box/{Restart,Home}
//   /Canvas/Blackout                             `blackoutImg`, full screen, hidden
//
// Elsewhere in the scene: /GameController (GamePlayScript, TimerScript),
// /SpawnHandler (the spawner; its children are the customer spawn points),
// /CallingScene (`callingScene`) with /CallingScene/CallingSet
// (`callingscene`) and its /Mission n/{Caller,CallerCam} (`anim` and
// `cousCam` of mission n), /BikeCamera/MainCamera, /Map.
//
// Screens and pop-ups start hidden; the conversation panel starts shown
// (mission mode opens with it, every other mode hides it at once).
#pragma once

#include "platform/engine/GameObject.h"

namespace engine {
class Image;
class MotorbikeController;
class Text;
}  // namespace engine

class GamePlayScript;

namespace scenes {

struct HudObjects {
  engine::GameObject* canvas = nullptr;
  engine::GameObject* pauseButton = nullptr;
  engine::GameObject* timerPanel = nullptr;
  engine::Text* timeText = nullptr;
  engine::GameObject* coins = nullptr;
  engine::GameObject* xp = nullptr;
  engine::GameObject* citymap = nullptr;
  engine::Image* parkingImg = nullptr;
  engine::GameObject* bikeControlBtns = nullptr;
  engine::GameObject* gpButtons = nullptr;
  engine::GameObject* rccButtons = nullptr;
  engine::GameObject* conversationPanelWindow = nullptr;
  engine::GameObject* conversationDialogbox = nullptr;
  engine::GameObject* startObjectiveScreen = nullptr;
  engine::GameObject* objectiveScreen = nullptr;
  engine::GameObject* rateScreen = nullptr;
  engine::GameObject* beginnerDrivingLicense = nullptr;
  engine::GameObject* advanceDrivingLicense = nullptr;
  engine::GameObject* proDrivingLicense = nullptr;
  engine::GameObject* pauseScreen = nullptr;
  engine::GameObject* levelcompleteScreen = nullptr;
  engine::GameObject* nextlevelbtn = nullptr;
  engine::Text* levelPaidText = nullptr;
  engine::GameObject* levelfailScreen = nullptr;
  engine::GameObject* blackoutImg = nullptr;
};

// The canvas with every object above; buttons call `controller`. The
// driving buttons come later (AddDrivingButtons), once the bike exists.
HudObjects BuildGamePlayHud(GamePlayScript* controller);

}  // namespace scenes
