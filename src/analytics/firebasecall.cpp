#include "analytics/firebasecall.h"

#include <chrono>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"

bool firebasecall::firebaseInitialized = false;

namespace {
constexpr const char* kSignUpMethod = "Google";
constexpr const char* kUserId = "zezu_user_510";
constexpr std::chrono::minutes kSessionTimeout{30};

// The bridge's own start-up lines go to the diagnostic channel whatever the
// ads' debug-log switch says: they are how a missing analytics set-up shows.
void Diagnostic(engine::LogLevel level, const std::string& text) {
  engine::Logger::Instance().Write(level, engine::LogChannel::Diagnostic, text);
}
}  // namespace

void firebasecall::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  // The continuation may come after this component is gone (the app is
  // shutting down); it then has nobody to report to.
  engine::Ref<firebasecall> self(this);
  engine::AnalyticsSdk::CheckAndFixDependenciesAsync([self](engine::DependencyStatus status) {
    if (auto* bridge = self.get()) bridge->OnDependencyCheck(status);
  });
}

void firebasecall::OnDependencyCheck(engine::DependencyStatus status) {
  dependencyStatus = status;
  if (status == engine::DependencyStatus::Available) {
    InitializeAnalytics();
    return;
  }
  Diagnostic(engine::LogLevel::Error,
             "Could not resolve all analytics dependencies: " + std::string(engine::DependencyStatusName(status)));
}

void firebasecall::InitializeAnalytics() {
  Diagnostic(engine::LogLevel::Info, "Enabling data collection.");
  engine::AnalyticsSdk::SetAnalyticsCollectionEnabled(true);
  Diagnostic(engine::LogLevel::Info, "Set user properties.");
  engine::AnalyticsSdk::SetUserProperty(engine::UserProperty::SignUpMethod, kSignUpMethod);
  engine::AnalyticsSdk::SetUserId(kUserId);
  engine::AnalyticsSdk::SetSessionTimeoutDuration(kSessionTimeout);
  firebaseInitialized = true;
}

void firebasecall::LogGAEvent(const std::string& Log) {
  if (firebaseInitialized) engine::AnalyticsSdk::LogEvent(Log);
}

void firebasecall::LogSender(AdmobEvents Log) {
  if (const auto name = AdmobEventName(Log)) LogGAEvent(std::string(*name));
}

void firebasecall::ResetStatics() { firebaseInitialized = false; }
