/*
 * Ties a slider to the shared loader: Start finds and hides it, Update copies the loader's
 * progress into it, and LoadAsync registers the callbacks that show and hide it.
 */
#include "loading/ExampleAddictive.h"

#include "loading/DPLoadScreen.h"
#include "platform/engine/GameObject.h"

namespace {

void ShowSlider(const engine::Ref<engine::Slider>& slider, bool visible) {
  if (auto* widget = slider.get()) widget->gameObject()->SetActive(visible);
}

}  // namespace

void ExampleAddictive::Start() {
  slider = gameObject()->GetComponent<engine::Slider>();
  ShowSlider(slider, false);
}

void ExampleAddictive::Update() {
  if (auto* widget = slider.get()) widget->SetValue(static_cast<float>(DPLoadScreen::Instance()->Progress));
}

void ExampleAddictive::LoadAsync() {
  DPLoadScreen* loader = DPLoadScreen::Instance();
  // The callbacks may outlive this scene's objects, so they hold checked handles.
  loader->OnStartLoadEventAddictive.Add([target = slider] { ShowSlider(target, true); });
  loader->OnEndLoadEventAddictive.Add([target = slider] { ShowSlider(target, false); });
  // Called last: the start callback must be in its list before the load raises it.
  loader->LoadLevelAddictive("AddictiveScene");
}
