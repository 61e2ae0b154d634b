/*
 * Registers the types of the engine and the game for reflection by calling each module's own bind
 * function in one pass. The platform modules come first, then the game's scene behaviours, state,
 * services and screens. The function keeps no state itself, so calling it repeatedly relies on
 * each bind function accepting a repeat.
 */
#include "ads/BindAdTriggers.h"
#include "ads/BindAds.h"
#include "analytics/BindAnalytics.h"
#include "audio/BindSoundManager.h"
#include "frontend/BackKey.h"
#include "frontend/BindMainMenu.h"
#include "frontend/Rating.h"
#include "gameplay/BindSceneBehaviours.h"
#include "gameplay/GamePlayScript.h"
#include "gameplay/SpawnHandler.h"
#include "loading/BindLoading.h"
#include "platform/audio/BindAudio.h"
#include "platform/engine/BindRender.h"
#include "platform/engine/Reflection.h"
#include "platform/kits/BindKits.h"
#include "platform/physics/BindPhysics.h"
#include "platform/render/BindMaterials.h"
#include "platform/ui/BindUi.h"
#include "promo/BindPromo.h"
#include "scenes/SceneCatalog.h"
#include "scenes/menu/GarageScreen.h"
#include "scenes/menu/LevelSelectionScreen.h"
#include "scenes/menu/StoreBindings.h"
#include "state/BindState.h"
#include "visual/BindVisual.h"

namespace scenes {

// A module with a new bind function needs its call added here, and its header above, for this pass
// to reach it.
void BindGameTypes() {
  engine::BindEngineTypes();
  engine::BindRenderTypes();
  engine::BindMaterialTypes();
  engine::BindUiTypes();
  engine::BindPhysicsTypes();
  engine::BindKitTypes();
  engine::BindAudioTypes();
  gameplay::BindSceneBehaviours();
  BindSpawnAndTriggerTypes();
  BindGamePlayScript();
  state::BindStateTypes();
  audio::BindSoundManager();
  analytics::BindAnalyticsTypes();
  ads::BindAdsTypes();
  ads::BindAdTriggerTypes();
  loading::BindLoadingTypes();
  BindStoreTypes();
  frontend::BindMainMenuTypes();
  frontend::BindBackKey();
  promo::BindPromoTypes();
  frontend::BindRatingTypes();
  BindLevelSelectionSceneTypes();
  BindGarageSceneTypes();
  visual::BindVisualTypes();
}

}  // namespace scenes
