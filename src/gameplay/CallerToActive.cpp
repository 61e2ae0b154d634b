/*
 * On start, switches on the child whose index is saved in the preferences; its siblings are left
 * exactly as they were.
 */
#include "gameplay/CallerToActive.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/PrefKeys.h"

void CallerToActive::Start() {
  const int selected = engine::PlayerPrefs::GetInt(PrefKeys::kSelectedCar, PrefKeys::kDefaultSelectedCar);
  engine::GameObject* chosen = gameObject()->GetChild(selected);
  // With no child for the saved index, nothing is switched on.
  if (!chosen) return;
  engine::Debug::Log(chosen->name());
  chosen->SetActive(true);
}
