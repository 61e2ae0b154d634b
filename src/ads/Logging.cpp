/*
 * Gates each diagnostic line on one flag, read afresh at every call.
 */
#include "ads/Logging.h"

#include "ads/AdmobAdsManager.h"
#include "platform/engine/Log.h"

void Logging::Log(std::string_view message) {
  // Relaxed order is enough, as the flag guards no other data.
  if (AdmobAdsManager::Logs.load(std::memory_order_relaxed)) return;
  engine::Logger::Instance().Write(engine::LogLevel::Info, engine::LogChannel::Diagnostic, message);
}
