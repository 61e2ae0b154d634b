/*
 * Reads the saved balance whenever the component is enabled and writes it to the Text beside it; a
 * later change shows here only after the next enabling.
 */
#include "frontend/CoinsText1.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

void CoinsText1::OnEnable() {
  const auto key = current == Currency::Coins ? PrefKeys::kTotalCoins : PrefKeys::kTotalXP;
  temp = engine::PlayerPrefs::GetInt(key, GameConstants::_TotalCoins);
  // Without a Text, `temp` still holds the balance.
  if (auto* text = gameObject()->GetComponent<engine::Text>()) text->text = std::to_string(temp);
  engine::Debug::Log("the Value of XP in GP Temp is" + std::to_string(temp));
}
