/*
 * Puts the analytics bridge and the internet checker on objects kept across scene loads, declares
 * the address setting that the checker later reads, and clears both classes' statics between runs.
 */
#include "analytics/AnalyticsStartup.h"

#include "analytics/CheckInternetPing_GF.h"
#include "analytics/firebasecall.h"
#include "platform/analytics/AnalyticsFiles.h"
#include "platform/engine/GameObject.h"
#include "platform/net/PingService.h"

namespace analytics {

namespace {
template <typename T>
void CreateKept(const char* name) {
  engine::GameObject* object = engine::GameObject::Create(name);
  engine::DontDestroyOnLoad(object);
  object->AddComponent<T>();
}
}  // namespace

void CreatePersistentAnalyticsObjects() {
  CreateKept<firebasecall>("firebasecall");
  CreateKept<CheckInternetPing_GF>("CheckInternetPing");
}

void DeclareAnalyticsSettings() { CheckInternetPing_GF::DeclareSettings(); }

void ResetAnalyticsStatics() {
  // With firebaseInitialized false again, events are dropped until a bridge passes its dependency
  // check anew.
  firebasecall::ResetStatics();
  CheckInternetPing_GF::ResetStatics();
  engine::ResetAnalyticsServices();
  engine::PingService::ResetStatics();
}

}  // namespace analytics
