#include "frontend/AnimatedText.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

void AnimatedText::start() {
  auto* text = gameObject()->GetComponent<engine::Text>();
  objectiveText = text ? text->text : std::string();
  StartCoroutine(Type());
}

// The first step shows nothing; the whole text stands after length steps.
engine::Routine AnimatedText::Type() {
  for (size_t i = 0; i <= objectiveText.size(); ++i) {
    currentTxt = objectiveText.substr(0, i);
    if (auto* text = gameObject()->GetComponent<engine::Text>()) text->text = currentTxt;
    co_await engine::WaitForSeconds{kCharacterSeconds};
  }
}
