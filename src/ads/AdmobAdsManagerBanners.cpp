// The banners: two small ones (top left, top right) and the medium
// rectangle, each at a medium tier first and its low tier after a medium
// failure. They are requested once, hidden, at start-up; callers only show
// and hide them afterwards.
#include <memory>
#include <string>

#include "ads/AdmobAdsManager.h"
#include "ads/Admob_LogHelper.h"
#include "ads/Logging.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdSize.h"

using engine::ads::AdError;
using engine::ads::AdPosition;
using engine::ads::AdSize;
using engine::ads::BannerView;

namespace {

using BannerPtr = std::unique_ptr<BannerView>;

void HideIfAny(const BannerPtr& view, const char* line) {
  if (!view) return;
  view->Hide();
  if (line) Logging::Log(line);
}

}  // namespace

// --- First small banner ------------------------------------------------------------

bool AdmobAdsManager::IsSmallFirstBannerReady() { return isSmallBannerLoadedFirst; }

void AdmobAdsManager::Load_Left_SmallBanner() {
  if (!AdsEnabled() || IsSmallFirstBannerReady() || smallBannerStatus == AdsLoadingStatus::Loading ||
      !InternetReachable())
    return;
  BannerView* view = nullptr;
  if (FirstBanner_Medium_Ecpm) {
    SmallBanner_L_Medium_Ecpm =
        std::make_unique<BannerView>(ADMOB_ID.SmallBanner_L_Medium_Ecpm, AdSize::Banner(), AdPosition::TopLeft);
    First_Small_Banner_Low_Ecpm.Add({SelfRef(), &AdmobAdsManager::Load_Left_SmallBanner});
    Logging::Log("FirstSmallBanner_M_Ecpm");
    BindSmallBannerFirstMediumEcpm();
    view = SmallBanner_L_Medium_Ecpm.get();
  } else if (FirstBanner_Low_Ecpm) {
    SmallBanner_L_Low_ECPM =
        std::make_unique<BannerView>(ADMOB_ID.Small_banners_L_Low_Ecpm, AdSize::Banner(), AdPosition::TopLeft);
    Logging::Log("FirstSmallBanner_L_Ecpm");
    BindSmallBannerFirst();
    view = SmallBanner_L_Low_ECPM.get();
  }
  if (!view) return;
  view->LoadAd(engine::ads::AdRequest::Default());
  view->Hide();  // never visible before a show call
}

void AdmobAdsManager::BindSmallBannerFirstMediumEcpm() {
  BannerView& view = *SmallBanner_L_Medium_Ecpm;
  const Self self = SelfRef();
  view.onAdLoaded += [self] {
    OnMainThread(self, [](AdmobAdsManager& m) {
      if (!FirstBanner_Medium_Ecpm) return;
      smallBannerStatus = AdsLoadingStatus::Loaded;
      First_Small_Banner_Low_Ecpm.Remove({m.SelfRef(), &AdmobAdsManager::Load_Left_SmallBanner});
      Logging::Log("GR >> FirstSmallBanner_M_Loaded_Ecpm");
      isSmallBannerLoadedFirst = true;
    });
  };
  view.onAdFailedToLoad += [self](const AdError&) {
    OnMainThread(self, [](AdmobAdsManager&) {
      if (!FirstBanner_Medium_Ecpm) return;
      smallBannerStatus = AdsLoadingStatus::NoInventory;
      Logging::Log("GR >> FirstSmallBanner_M_Fail_Ecpm");
      isSmallBannerLoadedFirst = false;
      FirstBanner_Medium_Ecpm = false;
      FirstBanner_Low_Ecpm = true;
      First_Small_Banner_Low_Ecpm.Run();
    });
  };
  view.onPaidEvent += PaidHandler(ADMOB_ID.SmallBanner_L_Medium_Ecpm, "Banner");
}

void AdmobAdsManager::BindSmallBannerFirst() {
  BannerView& view = *SmallBanner_L_Low_ECPM;
  const Self self = SelfRef();
  view.onAdLoaded += [self] {
    OnMainThread(self, [](AdmobAdsManager&) {
      if (!FirstBanner_Low_Ecpm) return;
      smallBannerStatus = AdsLoadingStatus::Loaded;
      isSmallBannerLoadedFirst = true;
      Logging::Log("GR >> FirstSmallBanner_l_Loaded_Ecpm");
    });
  };
  view.onAdFailedToLoad += [self](const AdError&) {
    OnMainThread(self, [](AdmobAdsManager&) {
      if (!FirstBanner_Low_Ecpm) return;
      smallBannerStatus = AdsLoadingStatus::NoInventory;
      Logging::Log("GR >> FirstSmallBanner_l_Fail_Ecpm");
      isSmallBannerLoadedFirst = false;
    });
  };
  view.onPaidEvent += PaidHandler(ADMOB_ID.Small_banners_L_Low_Ecpm, "Banner");
}

void AdmobAdsManager::Show_Left_SmallBanner() {
  Hide_Left_SmallBannerEvent();
  if (!AdsEnabled() || !isAdmobInitialized) return;
  if (FirstBanner_Medium_Ecpm && SmallBanner_L_Medium_Ecpm) {
    Logging::Log("GR >> FirstBanner_Medium_Ecpm_Show");
    ShowBannerView(*SmallBanner_L_Medium_Ecpm, AdPosition::TopLeft);
  } else if (FirstBanner_Low_Ecpm && SmallBanner_L_Low_ECPM) {
    SmallBanner_L_Low_ECPM->Hide();
    Logging::Log("GR >> SmallBanner_First_ECPM_Show");
    ShowBannerView(*SmallBanner_L_Low_ECPM, AdPosition::TopLeft);
  }
}

void AdmobAdsManager::Hide_Left_SmallBannerEvent() {
  HideIfAny(SmallBanner_L_Medium_Ecpm, "GR >> Admob:smallBanner:Hide_M_Ecpm");
  HideIfAny(SmallBanner_L_Low_ECPM, "GR >> Admob:smallBanner:Hide_L_Ecpm");
}

// Whether the view has loaded is not asked: one shown early appears when the
// network fills it.
void AdmobAdsManager::ShowBannerView(BannerView& view, AdPosition position) {
  view.Hide();
  view.Show();
  view.SetPosition(position);
}

// --- Second small banner -------------------------------------------------------------

bool AdmobAdsManager::IsSecondBannerReady() { return isSmallBannerLoadedSecond; }

void AdmobAdsManager::Load_Right_SmallBanner() {
  if (!AdsEnabled() || IsSecondBannerReady() || small2ndBannerStatus == AdsLoadingStatus::Loading ||
      !InternetReachable())
    return;
  BannerView* view = nullptr;
  if (SecondBanner_Medium_Ecpm) {
    SmallBanner_R_Medium_Ecpm =
        std::make_unique<BannerView>(ADMOB_ID.SmallBanner_R_Medium_Ecpm, AdSize::Banner(), AdPosition::TopRight);
    Second_Small_banner_Low_Ecpm.Add({SelfRef(), &AdmobAdsManager::Load_Right_SmallBanner});
    Logging::Log("SecondSmallBanner_M_Ecpm");
    BindSmallBannerSecondMediumEcpm();
    view = SmallBanner_R_Medium_Ecpm.get();
  } else if (SecondBanner_Low_Ecpm) {
    SmallBanner_R_Low_ECPM =
        std::make_unique<BannerView>(ADMOB_ID.Small_banners_R_Low_Ecpm, AdSize::Banner(), AdPosition::TopRight);
    Logging::Log("SecondSmallBanner_L_Ecpm");
    BindSmallBannerSecondEcpm();
    view = SmallBanner_R_Low_ECPM.get();
  }
  if (!view) return;
  view->LoadAd(engine::ads::AdRequest::Default());
  view->Hide();
}

void AdmobAdsManager::BindSmallBannerSecondMediumEcpm() {
  BannerView& view = *SmallBanner_R_Medium_Ecpm;
  const Self self = SelfRef();
  view.onAdLoaded += [self] {
    OnMainThread(self, [](AdmobAdsManager& m) {
      if (!SecondBanner_Medium_Ecpm) return;
      small2ndBannerStatus = AdsLoadingStatus::Loaded;
      Second_Small_banner_Low_Ecpm.Remove({m.SelfRef(), &AdmobAdsManager::Load_Right_SmallBanner});
      Logging::Log("GR >> 2ndSmallBanner_M_Loaded_Ecpm");
      isSmallBannerLoadedSecond = true;
    });
  };
  view.onAdFailedToLoad += [self](const AdError&) {
    OnMainThread(self, [](AdmobAdsManager&) {
      if (!SecondBanner_Medium_Ecpm) return;
      small2ndBannerStatus = AdsLoadingStatus::NoInventory;
      Logging::Log("GR >> 2ndSmallBanner_M_Failed_Ecpm");
      isSmallBannerLoadedSecond = false;
      SecondBanner_Medium_Ecpm = false;
      SecondBanner_Low_Ecpm = true;
      Second_Small_banner_Low_Ecpm.Run();
    });
  };
  view.onPaidEvent += PaidHandler(ADMOB_ID.SmallBanner_R_Medium_Ecpm, "Banner");
}

void AdmobAdsManager::BindSmallBannerSecondEcpm() {
  BannerView& view = *SmallBanner_R_Low_ECPM;
  const Self self = SelfRef();
  view.onAdLoaded += [self] {
    OnMainThread(self, [](AdmobAdsManager&) {
      if (!SecondBanner_Low_Ecpm) return;
      small2ndBannerStatus = AdsLoadingStatus::Loaded;
      isSmallBannerLoadedSecond = true;
      Logging::Log("GR >> 2ndSmallBanner_l_Loaded_Ecpm");
    });
  };
  view.onAdFailedToLoad += [self](const AdError&) {
    OnMainThread(self, [](AdmobAdsManager&) {
      if (!SecondBanner_Low_Ecpm) return;
      small2ndBannerStatus = AdsLoadingStatus::NoInventory;
      Logging::Log("GR >> 2ndSmallBanner_l_Fail_Ecpm");
      isSmallBannerLoadedSecond = false;
    });
  };
  view.onPaidEvent += PaidHandler(ADMOB_ID.Small_banners_R_Low_Ecpm, "Banner");
}

void AdmobAdsManager::Show_Right_SmallBanner() {
  Hide_Right_SmallBannerEvent();
  if (!AdsEnabled() || !isAdmobInitialized) return;
  if (SecondBanner_Medium_Ecpm && SmallBanner_R_Medium_Ecpm) {
    ShowBannerView(*SmallBanner_R_Medium_Ecpm, AdPosition::TopRight);
    Logging::Log("GR >> SecondBanner_Medium__Ecpm_Show");
  } else if (SecondBanner_Low_Ecpm && SmallBanner_R_Low_ECPM) {
    ShowBannerView(*SmallBanner_R_Low_ECPM, AdPosition::TopRight);
    Logging::Log("GR >> SecondBanner_Low_Ecpm_Show");
  }
}

void AdmobAdsManager::Hide_Right_SmallBannerEvent() {
  HideIfAny(SmallBanner_R_Medium_Ecpm, "GR >> Admob:smallBanner:Hide_M_Ecpm");
  HideIfAny(SmallBanner_R_Low_ECPM, "GR >> Admob:smallBanner:Hide_L_Ecpm");
}

void AdmobAdsManager::ShowBanner() {
  Show_Left_SmallBanner();
  Show_Right_SmallBanner();
}

void AdmobAdsManager::HideBanner() {
  Hide_Left_SmallBannerEvent();
  Hide_Right_SmallBannerEvent();
}

// --- Medium banner ---------------------------------------------------------------------

bool AdmobAdsManager::IsMediumBannerReady() { return isMediumBannerLoaded; }

void AdmobAdsManager::LoadMediumBanner() {
  if (!AdsEnabled() || IsMediumBannerReady() || mediumBannerStatus == AdsLoadingStatus::Loading ||
      !InternetReachable())
    return;
  BannerView* view = nullptr;
  if (MediumBanner_Medium_Ecpm) {
    MediumbannerLowEcpm.Add({SelfRef(), &AdmobAdsManager::LoadMediumBanner});
    Admob_LogHelper::LogSender(AdmobEvents::MediumBanner_Load_MediumEcpm);
    MediumBannerMediumEcpm = std::make_unique<BannerView>(ADMOB_ID.MediumBanner_Medium_Ecpm,
                                                          AdSize::MediumRectangle(), AdPosition::BottomLeft);
    BindMediumBannerEvents_M_Ecpm();
    view = MediumBannerMediumEcpm.get();
  } else if (MediumBanner_Low_Ecpm) {
    Admob_LogHelper::LogSender(AdmobEvents::MediumBanner_Load_LowEcpm);
    MediumBannerLowEcpm = std::make_unique<BannerView>(ADMOB_ID.MediumBanner_Low_Ecpm, AdSize::MediumRectangle(),
                                                       AdPosition::BottomLeft);
    BindMediumBannerEvents_L_Ecpm();
    view = MediumBannerLowEcpm.get();
  }
  if (!view) return;
  view->LoadAd(engine::ads::AdRequest::Default());
  view->Hide();
}

void AdmobAdsManager::BindMediumBannerEvents_M_Ecpm() {
  BannerView& view = *MediumBannerMediumEcpm;
  const Self self = SelfRef();
  view.onAdLoaded += [self] {
    OnMainThread(self, [](AdmobAdsManager& m) {
      if (!MediumBanner_Medium_Ecpm) return;
      mediumBannerStatus = AdsLoadingStatus::Loaded;
      Admob_LogHelper::LogSender(AdmobEvents::MediumBanner_Loaded_MediumEcpm);
      MediumbannerLowEcpm.Remove({m.SelfRef(), &AdmobAdsManager::LoadMediumBanner});
      isMediumBannerLoaded = true;
    });
  };
  view.onAdFailedToLoad += [self](const AdError& error) {
    OnMainThread(self, [text = error.ToString()](AdmobAdsManager&) {
      if (!MediumBanner_Medium_Ecpm) return;
      mediumBannerStatus = AdsLoadingStatus::NotLoaded;
      Logging::Log("GR >> Admob:mediumBanner:NoInventory_M_Ecpm :: " + text);
      Admob_LogHelper::LogSender(AdmobEvents::MediumBanner_NoInventory_MediumEcpm);
      MediumBanner_Medium_Ecpm = false;
      MediumBanner_Low_Ecpm = true;
      isMediumBannerLoaded = false;
      MediumbannerLowEcpm.Run();
    });
  };
  view.onAdOpening += [self] {
    OnMainThread(self, [](AdmobAdsManager& m) {
      if (!MediumBanner_Medium_Ecpm) return;
      Admob_LogHelper::LogSender(AdmobEvents::MediumBanner_Displayed_MediumEcpm);
      MediumbannerLowEcpm.Remove({m.SelfRef(), &AdmobAdsManager::LoadMediumBanner});
    });
  };
  view.onAdClosed += [self] {
    OnMainThread(self, [](AdmobAdsManager& m) {
      MediumbannerLowEcpm.Remove({m.SelfRef(), &AdmobAdsManager::LoadMediumBanner});
    });
  };
  view.onPaidEvent += PaidHandler(ADMOB_ID.MediumBanner_Medium_Ecpm, "Banner");
}

void AdmobAdsManager::BindMediumBannerEvents_L_Ecpm() {
  BannerView& view = *MediumBannerLowEcpm;
  const Self self = SelfRef();
  view.onAdLoaded += [self] {
    OnMainThread(self, [](AdmobAdsManager&) {
      if (!MediumBanner_Low_Ecpm) return;
      mediumBannerStatus = AdsLoadingStatus::Loaded;
      Admob_LogHelper::LogSender(AdmobEvents::MediumBanner_Loaded_LowEcpm);
      isMediumBannerLoaded = true;
    });
  };
  view.onAdFailedToLoad += [self](const AdError& error) {
    OnMainThread(self, [text = error.ToString()](AdmobAdsManager&) {
      if (!MediumBanner_Low_Ecpm) return;
      mediumBannerStatus = AdsLoadingStatus::NotLoaded;
      Logging::Log("GR >> Admob:mediumBanner:NoInventory_L_Ecpm :: " + text);
      Admob_LogHelper::LogSender(AdmobEvents::MediumBanner_NoInventory_LowEcpm);
      isMediumBannerLoaded = false;
    });
  };
  view.onAdOpening += [self] {
    OnMainThread(self, [](AdmobAdsManager&) {
      if (MediumBanner_Low_Ecpm) Admob_LogHelper::LogSender(AdmobEvents::MediumBanner_Displayed_LowEcpm);
    });
  };
  view.onAdClosed += [self] {
    OnMainThread(self, [](AdmobAdsManager&) {
      if (MediumBanner_Low_Ecpm) Logging::Log("GR >> Admob:mediumBanner:Closed");
    });
  };
  view.onPaidEvent += PaidHandler(ADMOB_ID.MediumBanner_Low_Ecpm, "Banner");
}

void AdmobAdsManager::ShowMediumBanner(AdPosition pos) {
  if (!AdsEnabled() || !isAdmobInitialized) return;
  if (MediumBanner_Medium_Ecpm) {
    Admob_LogHelper::LogSender(AdmobEvents::MediumBanner_Show_MediumEcpm);
    if (MediumBannerMediumEcpm) ShowBannerView(*MediumBannerMediumEcpm, pos);
  } else if (MediumBanner_Low_Ecpm) {
    Admob_LogHelper::LogSender(AdmobEvents::MediumBanner_Show_LowEcpm);
    if (MediumBannerLowEcpm) ShowBannerView(*MediumBannerLowEcpm, pos);
  }
}

void AdmobAdsManager::HideMediumBannerEvent() {
  HideIfAny(MediumBannerMediumEcpm, "GR >> Admob:mediumBanner:Hide_M_Ecpm");
  HideIfAny(MediumBannerLowEcpm, nullptr);
}
