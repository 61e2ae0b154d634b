/*
 * Copies the widget's text on activation, then lets a coroutine write back ever longer prefixes of
 * it.
 */
#include "frontend/AutoText.h"

#include "audio/SoundManager.h"
#include "platform/ui/Text.h"

void AutoText::OnEnable() {
  auto* text = gameObject()->GetComponent<engine::Text>();
  objectiveText = text ? text->text : std::string();
  StartCoroutine(Type());
}

engine::Routine AutoText::Type() {
  ShowOkButton(false);
  // The bound is inclusive: "Go" takes three steps, empty, "G" and "Go", and the button waits out
  // the last pause too.
  for (size_t i = 0; i <= objectiveText.size(); ++i) {
    currentTxt = objectiveText.substr(0, i);
    if (textAudio) TovikTools::SoundManager::SoundManager::PlayUISound(textAudio);
    if (auto* text = gameObject()->GetComponent<engine::Text>()) text->text = currentTxt;
    co_await engine::WaitForSeconds{kCharacterSeconds};
  }
  ShowOkButton(true);
}

void AutoText::ShowOkButton(bool shown) {
  if (engine::GameObject* button = okButton.get()) button->SetActive(shown);
}
