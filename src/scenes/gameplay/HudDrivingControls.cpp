#include "scenes/gameplay/HudDrivingControls.h"

#include <string>

#include "gameplay/GamePlayScript.h"
#include "platform/engine/Ref.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/ArtPalette.h"
#include "scenes/gameplay/HudWidgets.h"

namespace scenes {

namespace {

using engine::GameObject;

const engine::Vector2 kPadSize{200, 200};

// The thumb pads are glass over the street: the panel's blue at 55 %, white
// captions, so the road shows through and the press still reads.
engine::Button* Glass(engine::Button* button) {
  auto* face = button->gameObject()->GetComponent<engine::Image>();
  face->color = palette::WithAlpha(palette::kPanel, 0.55f);
  face->cornerRadius = 28;
  face->edgeColor = palette::WithAlpha(palette::kText, 0.35f);
  button->gameObject()->GetChild(0)->GetComponent<engine::Text>()->color = palette::kText;
  return button;
}

// The left thumb's controls start right of the medium banner's slot.
constexpr float kLeftThumbX = 920;

UiBox LeftSide(float x) { return UiBox{{0, 0}, {x, 160}, kPadSize}; }
UiBox RightSide(float x) { return UiBox{{1, 0}, {-x, 160}, kPadSize}; }

// Each button drives only its own input, so two thumbs can ride and steer
// at once; the brake wins while both pedals are held.
void Throttle(GameObject* group, engine::MotorbikeController* bike) {
  engine::Button* button = Glass(AddPlainButton(group, "Accelerate", RightSide(160), "GO"));
  button->onClick.AddBinding(bike, "Accelerate", {"true"});
  button->onRelease.AddBinding(bike, "Accelerate", {"false"});
}

void Brake(GameObject* group, engine::MotorbikeController* bike) {
  engine::Button* button = Glass(AddPlainButton(group, "Brake", RightSide(400), "BRAKE"));
  button->onClick.AddBinding(bike, "Brake", {"true"});
  button->onRelease.AddBinding(bike, "Brake", {"false"});
}

void SteerButton(GameObject* group, const char* name, const UiBox& box, const char* caption,
                 engine::MotorbikeController* bike, const char* amount) {
  engine::Button* button = Glass(AddButton(group, name, box, caption, bike, "SteerWithButton", {amount}));
  button->onRelease.AddBinding(bike, "SteerWithButton", {"0"});
}

void Reset(GameObject* group, engine::MotorbikeController* bike) {
  Glass(AddButton(group, "Reset", UiBox{{1, 0}, {-280, 400}, {160, 120}}, "RESET", bike, "ResetBike"));
}

// Slides from -1 (full left) to 1 (full right) under the thumb, and springs
// back to straight ahead when the thumb lifts.
void SteeringSlider(GameObject* group, engine::MotorbikeController* bike) {
  auto* slider =
      AddPanel(group, "Steering", UiBox{{0, 0}, {kLeftThumbX + 120, 160}, {440, 120}})->AddComponent<engine::Slider>();
  slider->SetMinValue(-1);
  slider->SetMaxValue(1);
  slider->SetValueWithoutNotify(0);
  slider->draggable = true;
  slider->onValueChanged.AddListener([bike = engine::Ref<engine::MotorbikeController>(bike)](float amount) {
    if (bike) bike->Steer(amount);
  });
  slider->onRelease.AddListener([self = engine::Ref<engine::Slider>(slider)] {
    if (self) self->SetValue(0);
  });
}

}  // namespace

void BuildDrivingControls(GameObject* canvas, GamePlayScript* controller, HudObjects& hud) {
  hud.bikeControlBtns = AddPanel(canvas, "BikeControlBtns", Stretch());
  hud.gpButtons = AddPanel(hud.bikeControlBtns, "gpButtons", Stretch());
  hud.rccButtons = AddPanel(hud.bikeControlBtns, "rccButtons", Stretch());
  AddButton(hud.rccButtons, "ShowGP", UiBox{{0, 0}, {kLeftThumbX + 120, 420}, {220, 100}}, "BUTTONS", controller,
            "ShowGPButtons");
  hud.rccButtons->SetActive(false);
  hud.bikeControlBtns->SetActive(false);  // shown when the driving starts
}

void AddDrivingButtons(const HudObjects& hud, engine::MotorbikeController* bike) {
  GameObject* pad = hud.gpButtons;
  Throttle(pad, bike);
  Brake(pad, bike);
  SteerButton(pad, "Left", LeftSide(kLeftThumbX), "<", bike, "-1");
  SteerButton(pad, "Right", LeftSide(kLeftThumbX + 240), ">", bike, "1");
  Reset(pad, bike);
  GameObject* alternative = hud.rccButtons;
  Throttle(alternative, bike);
  Brake(alternative, bike);
  SteeringSlider(alternative, bike);
  Reset(alternative, bike);
}

}  // namespace scenes
