// The bike garage of "_MainMenu": the panel over the 3D showcase (see
// GarageShowcase.h). Layout (under the canvas):
//   /Canvas/Garage                         selectionPannel, CarSelectionScript; hidden
//   /Canvas/Garage/Previous, Next          -> PreviousCar, NextCar (bound by the script)
//   /Canvas/Garage/Select, Purchase        -> SelectCar, PurchaseCar (bound by the script)
//   /Canvas/Garage/PriceBar/Price          the price of the bike on show
//   /Canvas/Garage/Back                    -> BackToMM (bound by the script)
//   /Canvas/Garage/UnlockAll               a rewarded video -> MainMenuScript.UnlockAll
//   /Canvas/Garage/PurchasePanel           Success (child 0), Failure (child 1), Close -> ClosePurchasePannel
#pragma once

#include "platform/engine/GameObject.h"
#include "scenes/menu/MenuRefs.h"

namespace scenes {

// Fills refs.garage and refs.carSelection; the level selection screen
// (refs.levelSelectionScreen) is where a selected bike leads, so build that first.
void BuildGarage(engine::GameObject* canvas, MenuRefs& refs);

// Registers CarSelectionScript and the garage's own scene components for reflection.
void BindGarageSceneTypes();

}  // namespace scenes
