// The analytics bridge: a persistent component that starts the main
// analytics service (dependency check, data collection, user id and
// property, session time-out) and from then on lets named events through.
#pragma once

#include <string>

#include "analytics/AdmobEvents.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/engine/Component.h"

class firebasecall : public engine::Component {
 public:
  // Set once, on the main thread, when initialisation has finished; until
  // then every event sent through LogGAEvent is dropped (never queued).
  static bool firebaseInitialized;

  // The dependency check's result; "other" until the check answers.
  engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;

  void Awake() override;

  // An event named Log with no parameters, if the bridge is initialised.
  static void LogGAEvent(const std::string& Log);
  // The catalogue event's name through LogGAEvent; members without a name
  // (and values outside the catalogue) are ignored.
  static void LogSender(AdmobEvents Log);

  static void ResetStatics();

 private:
  void OnDependencyCheck(engine::DependencyStatus status);
  void InitializeAnalytics();
};
