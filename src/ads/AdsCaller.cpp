/*
 * Translates a panel's enable and disable into static ADsShower calls, with the public flags
 * choosing what is requested. It gets no result back, so the log line reports the flags, not
 * whether an ad appeared.
 */
#include "ads/AdsCaller.h"

#include <string>

#include "ads/ADsShower.h"
#include "platform/engine/Log.h"

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

void AdsCaller::OnEnable() {
  if (UseIntersitial) ADsShower::ShowInterstital(ShowLoading, UseDelay);
  if (UseBigBanner) ADsShower::ShowRectBanner();
  engine::Debug::Log(std::string("UsingInter : ") + TrueFalse(UseIntersitial) +
                     "UseRecT :  " + TrueFalse(UseBigBanner));
}

void AdsCaller::OnDisable() {
  if (UseBigBanner) ADsShower::HideRectBanner();
}

void AdsCaller::PlayIntersitial() { ADsShower::ShowInterstital(ShowLoading, UseDelay); }

void AdsCaller::Playinters() {}
