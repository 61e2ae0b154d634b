#include "loading/PressAnyKeyToContinue.h"

#include "loading/DPLoadScreen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"

void PressAnyKeyToContinue::Start() {
  text = gameObject()->GetComponent<engine::Text>();
  // The widget, not its object, is hidden: this component has to keep
  // listening for the key on the same object.
  if (auto* prompt = text.get()) prompt->SetEnabled(false);
  engine::Ref<PressAnyKeyToContinue> self(this);
  DPLoadScreen::Instance()->OnStartWaitingEventToActivateScene.Add([self] {
    if (auto* prompt = self.get()) prompt->OnSceneReady();
  });
}

void PressAnyKeyToContinue::OnSceneReady() {
  if (auto* prompt = text.get()) prompt->SetEnabled(true);
  sceneIsReady = true;
}

void PressAnyKeyToContinue::Update() {
  if (sceneIsReady && engine::Input::anyKeyDown()) DPLoadScreen::Instance()->ActivateScene();
}
