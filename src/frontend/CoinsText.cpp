#include "frontend/CoinsText.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

void CoinsText::OnEnable() {
  const auto key = current == Currency::Coins ? PrefKeys::kTotalCoins : PrefKeys::kTotalXP;
  temp = engine::PlayerPrefs::GetInt(key, GameConstants::_TotalCoins);
  StartCoroutine(CountUp());
}

engine::Routine CoinsText::CountUp() {
  if (0 >= temp) {
    Show(temp);
    co_return;
  }
  // The balance replaces the step that reaches it at once, with no wait of its own.
  for (int i = 0; i < temp; i += kStep) {
    co_await engine::WaitForSeconds{kStepSeconds};
    Show(i);
  }
  Show(temp);
}

void CoinsText::Show(int value) {
  if (auto* text = gameObject()->GetComponent<engine::Text>()) text->text = std::to_string(value);
}
