// The one promotion manager: holds the promotion slots and, once per run,
// downloads each slot's banner and store link (two sequences side by side),
// and the ads backend's two status texts when asked to. Kept across loads.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Ref.h"
#include "promo/Links.h"

class cpManager : public engine::Component {
 public:
  static engine::Ref<cpManager> instance;

  std::vector<promo::Links> _links;
  bool isAdBackendCall = false;
  std::string AdsStatusLink;
  std::string getAdsStatus;
  std::string bannerAdLink;
  std::string getBannerStatus;
  float AdsVersionID = 0;
  float versionID = 0;

  // Takes the slots and addresses from the settings.
  void ApplySettings();

  void Awake() override;
  void Start() override;

  engine::Routine GetTexture();
  engine::Routine GetText();
  engine::Routine checkAdsStatus();
  engine::Routine checkBannerAds();

  // Creates the kept manager (the start-up's list of persistent objects).
  static void CreatePersistent();
  static void ResetStatics();
};
