/*
 * Builds the player class around one activity made up front; the field's getter captures that
 * handle, so repeated reads compare equal.
 */
#include "platform/native/GamePlayer.h"

namespace engine::native {

std::shared_ptr<const NativeClass> MakePlayerClass() {
  const auto activityClass = std::make_shared<const NativeClass>(kActivityClass);
  const JavaObject activity(std::make_shared<NativeObject>(activityClass));
  auto player = std::make_shared<NativeClass>(kPlayerClass);
  player->AddStaticField("currentActivity", [activity] { return JavaValue(activity); });
  return player;
}

}  // namespace engine::native
