/*
 * Drives the analytics pump once per Update, on unscaled time, which due times also use.
 */
#include "platform/analytics/AnalyticsDispatcher.h"

#include "platform/analytics/AnalyticsSdk.h"
#include "platform/engine/Engine.h"

namespace engine {

void AnalyticsDispatcher::Update() { AnalyticsSdk::PumpMainThread(Engine::Current().time().unscaledTime); }

}  // namespace engine
