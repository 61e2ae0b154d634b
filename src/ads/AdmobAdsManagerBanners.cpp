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
  if (!AdsEnabled() || IsMediumBannerReady() || mediumBannerStatus == AdsLoadingStatus::Loading || !InternetReachable())
    return;
  BannerView* view = nullptr;
  if (MediumBanner_Medium_Ecpm) {
    MediumbannerLowEcpm.Add({SelfRef(), &AdmobAdsManager::LoadMediumBanner});
    Admob_LogHelper::LogSender(AdmobEvents::MediumBanner_Load_MediumEcpm);
    MediumBannerMediumEcpm = std::make_unique<BannerView>(ADMOB_ID.MediumBanner_Medium_Ecpm, AdSize::MediumRectangle(),
                                                          AdPosition::BottomLeft);
    BindMediumBannerEvents_M_Ecpm();
    view = MediumBannerMediumEcpm.get();
  } else if (MediumBanner_Low_Ecpm) {
    Admob_LogHelper::LogSender(AdmobEvents::MediumBanner_Load_LowEcpm);
    MediumBannerLowEcpm =
        std::make_unique<BannerView>(ADMOB_ID.MediumBanner_Low_Ecpm, AdSize::MediumRectangle(), AdPosition::BottomLeft);
    BindMediumBannerEvents_L_Ecpm();
    view = MediumBannerLowEcpm.get();
  }
  if (!view) return;
  view->LoadAd(engine::ads::AdRequest::Default());
  view->Hide();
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

// --- The banner tiers ------------------------------------------------------------

// What one tier of one banner slot needs for its handlers. The small banners
// report in debug lines, the medium one in catalogue events; a medium tier
// hands over to its low tier when it finds no ad.
struct AdmobAdsManager::BannerTier {
  std::unique_ptr<BannerView> AdmobAdsManager::*view;
  std::string ADMobID::*unit;
  bool* active;  // the tier flag; a handler of a tier no longer active does nothing
  AdsLoadingStatus* status;
  bool* loaded;
  AdsLoadingStatus failedStatus;
  const char* loadedLine = nullptr;
  const char* failedLine = nullptr;  // the medium banner's is followed by " :: " and the error
  std::optional<AdmobEvents> loadedEvent{}, failedEvent{}, openedEvent{};
  const char* closedLine = nullptr;
  // A medium tier only: the low tier to switch to, and its pending reload.
  bool* lowTier = nullptr;
  void (*runFallback)() = nullptr;
  void (*dropReload)(AdmobAdsManager&) = nullptr;
};

const AdmobAdsManager::BannerTier AdmobAdsManager::kBannerTiers[6] = {
    {.view = &AdmobAdsManager::SmallBanner_L_Medium_Ecpm,
     .unit = &ADMobID::SmallBanner_L_Medium_Ecpm,
     .active = &FirstBanner_Medium_Ecpm,
     .status = &smallBannerStatus,
     .loaded = &isSmallBannerLoadedFirst,
     .failedStatus = AdsLoadingStatus::NoInventory,
     .loadedLine = "GR >> FirstSmallBanner_M_Loaded_Ecpm",
     .failedLine = "GR >> FirstSmallBanner_M_Fail_Ecpm",
     .lowTier = &FirstBanner_Low_Ecpm,
     .runFallback = [] { First_Small_Banner_Low_Ecpm.Run(); },
     .dropReload =
         [](AdmobAdsManager& m) {
           First_Small_Banner_Low_Ecpm.Remove({m.SelfRef(), &AdmobAdsManager::Load_Left_SmallBanner});
         }},
    {.view = &AdmobAdsManager::SmallBanner_L_Low_ECPM,
     .unit = &ADMobID::Small_banners_L_Low_Ecpm,
     .active = &FirstBanner_Low_Ecpm,
     .status = &smallBannerStatus,
     .loaded = &isSmallBannerLoadedFirst,
     .failedStatus = AdsLoadingStatus::NoInventory,
     .loadedLine = "GR >> FirstSmallBanner_l_Loaded_Ecpm",
     .failedLine = "GR >> FirstSmallBanner_l_Fail_Ecpm"},
    {.view = &AdmobAdsManager::SmallBanner_R_Medium_Ecpm,
     .unit = &ADMobID::SmallBanner_R_Medium_Ecpm,
     .active = &SecondBanner_Medium_Ecpm,
     .status = &small2ndBannerStatus,
     .loaded = &isSmallBannerLoadedSecond,
     .failedStatus = AdsLoadingStatus::NoInventory,
     .loadedLine = "GR >> 2ndSmallBanner_M_Loaded_Ecpm",
     .failedLine = "GR >> 2ndSmallBanner_M_Failed_Ecpm",
     .lowTier = &SecondBanner_Low_Ecpm,
     .runFallback = [] { Second_Small_banner_Low_Ecpm.Run(); },
     .dropReload =
         [](AdmobAdsManager& m) {
           Second_Small_banner_Low_Ecpm.Remove({m.SelfRef(), &AdmobAdsManager::Load_Right_SmallBanner});
         }},
    {.view = &AdmobAdsManager::SmallBanner_R_Low_ECPM,
     .unit = &ADMobID::Small_banners_R_Low_Ecpm,
     .active = &SecondBanner_Low_Ecpm,
     .status = &small2ndBannerStatus,
     .loaded = &isSmallBannerLoadedSecond,
     .failedStatus = AdsLoadingStatus::NoInventory,
     .loadedLine = "GR >> 2ndSmallBanner_l_Loaded_Ecpm",
     .failedLine = "GR >> 2ndSmallBanner_l_Fail_Ecpm"},
    {.view = &AdmobAdsManager::MediumBannerMediumEcpm,
     .unit = &ADMobID::MediumBanner_Medium_Ecpm,
     .active = &MediumBanner_Medium_Ecpm,
     .status = &mediumBannerStatus,
     .loaded = &isMediumBannerLoaded,
     .failedStatus = AdsLoadingStatus::NotLoaded,
     .failedLine = "GR >> Admob:mediumBanner:NoInventory_M_Ecpm",
     .loadedEvent = AdmobEvents::MediumBanner_Loaded_MediumEcpm,
     .failedEvent = AdmobEvents::MediumBanner_NoInventory_MediumEcpm,
     .openedEvent = AdmobEvents::MediumBanner_Displayed_MediumEcpm,
     .lowTier = &MediumBanner_Low_Ecpm,
     .runFallback = [] { MediumbannerLowEcpm.Run(); },
     .dropReload =
         [](AdmobAdsManager& m) {
           MediumbannerLowEcpm.Remove({m.SelfRef(), &AdmobAdsManager::LoadMediumBanner});
         }},
    {.view = &AdmobAdsManager::MediumBannerLowEcpm,
     .unit = &ADMobID::MediumBanner_Low_Ecpm,
     .active = &MediumBanner_Low_Ecpm,
     .status = &mediumBannerStatus,
     .loaded = &isMediumBannerLoaded,
     .failedStatus = AdsLoadingStatus::NotLoaded,
     .failedLine = "GR >> Admob:mediumBanner:NoInventory_L_Ecpm",
     .loadedEvent = AdmobEvents::MediumBanner_Loaded_LowEcpm,
     .failedEvent = AdmobEvents::MediumBanner_NoInventory_LowEcpm,
     .openedEvent = AdmobEvents::MediumBanner_Displayed_LowEcpm,
     .closedLine = "GR >> Admob:mediumBanner:Closed"},
};

void AdmobAdsManager::BindSmallBannerFirstMediumEcpm() { BindBannerTier(kBannerTiers[0]); }
void AdmobAdsManager::BindSmallBannerFirst() { BindBannerTier(kBannerTiers[1]); }
void AdmobAdsManager::BindSmallBannerSecondMediumEcpm() { BindBannerTier(kBannerTiers[2]); }
void AdmobAdsManager::BindSmallBannerSecondEcpm() { BindBannerTier(kBannerTiers[3]); }
void AdmobAdsManager::BindMediumBannerEvents_M_Ecpm() { BindBannerTier(kBannerTiers[4]); }
void AdmobAdsManager::BindMediumBannerEvents_L_Ecpm() { BindBannerTier(kBannerTiers[5]); }

// The handlers run on the main thread, and only while their tier is the
// slot's active one (the medium tier's close drops its pending reload either way).
void AdmobAdsManager::BindBannerTier(const BannerTier& tier) {
  BannerView& view = *(this->*tier.view);
  const Self self = SelfRef();
  const BannerTier* t = &tier;
  view.onAdLoaded += [self, t] {
    OnMainThread(self, [t](AdmobAdsManager& m) {
      if (!*t->active) return;
      *t->status = AdsLoadingStatus::Loaded;
      if (t->dropReload) t->dropReload(m);
      if (t->loadedLine) Logging::Log(t->loadedLine);
      if (t->loadedEvent) Admob_LogHelper::LogSender(*t->loadedEvent);
      *t->loaded = true;
    });
  };
  view.onAdFailedToLoad += [self, t](const AdError& error) {
    OnMainThread(self, [t, text = error.ToString()](AdmobAdsManager&) {
      if (!*t->active) return;
      *t->status = t->failedStatus;
      if (t->failedLine) Logging::Log(t->failedEvent ? std::string(t->failedLine) + " :: " + text : t->failedLine);
      if (t->failedEvent) Admob_LogHelper::LogSender(*t->failedEvent);
      *t->loaded = false;
      if (!t->lowTier) return;
      *t->active = false;
      *t->lowTier = true;
      t->runFallback();
    });
  };
  if (t->openedEvent)
    view.onAdOpening += [self, t] {
      OnMainThread(self, [t](AdmobAdsManager& m) {
        if (!*t->active) return;
        Admob_LogHelper::LogSender(*t->openedEvent);
        if (t->dropReload) t->dropReload(m);
      });
    };
  if (t->dropReload && t->openedEvent)
    view.onAdClosed += [self, t] { OnMainThread(self, [t](AdmobAdsManager& m) { t->dropReload(m); }); };
  if (t->closedLine)
    view.onAdClosed += [self, t] {
      OnMainThread(self, [t](AdmobAdsManager&) {
        if (*t->active) Logging::Log(t->closedLine);
      });
    };
  view.onPaidEvent += PaidHandler(ADMOB_ID.*tier.unit, "Banner");
}
