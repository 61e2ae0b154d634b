// One set of ad unit ids: the secondary network's game and units and the
// primary network's application and units. The game keeps a production set,
// a second platform's set and a test set; each field is a setting.
#pragma once

#include <array>
#include <string>
#include <string_view>

class ADMobID {
 public:
  std::string UnityId;                    // secondary network game id
  std::string Unity_Interstitial_ID;      // secondary interstitial unit
  std::string Unity_RewardedVideo;        // secondary rewarded unit
  std::string AdmobAPPID;                 // primary application id (not read by the manager)
  std::string Intersitial;                // primary interstitial unit
  std::string SmallBanner_L_Medium_Ecpm;  // first small banner, medium tier
  std::string Small_banners_L_Low_Ecpm;   // first small banner, low tier
  std::string SmallBanner_R_Medium_Ecpm;  // second small banner, medium tier
  std::string Small_banners_R_Low_Ecpm;   // second small banner, low tier
  std::string MediumBanner_Medium_Ecpm;   // medium banner, medium tier
  std::string MediumBanner_Low_Ecpm;      // medium banner, low tier
  std::string RewardedVideo;              // primary rewarded video unit
  std::string RewardedInt;                // primary rewarded interstitial unit

  struct FieldInfo {
    std::string_view name;
    std::string ADMobID::*field;
  };
  // Every field in record order, for settings and reflection.
  static const std::array<FieldInfo, 13>& Fields();

  // The built-in production and test sets the scenes start from.
  static ADMobID AndroidDefaults();
  static ADMobID TestDefaults();

  // Settings "ads.<set>.<field>" for the sets "android" and "test"; safe to
  // call again.
  static void DeclareSettings();
  // The set as the settings have it now ("android" or "test").
  static ADMobID FromSettings(std::string_view set);
};
