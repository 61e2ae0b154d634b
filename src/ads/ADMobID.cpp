/*
 * Ad unit ids go from built-in defaults into the settings store and come back out as a filled
 * record. One table of names and member pointers drives declaring, reading and prefixing, so these
 * steps cover the same fields. Reading a set declares the settings first, so a caller needs no
 * earlier call.
 */
#include "ads/ADMobID.h"

#include "platform/engine/Settings.h"

namespace {

// The set "android" and the field "UnityId" give "ads.android.UnityId"; declaring and reading both
// build their keys here, so they match.
std::string SettingKey(std::string_view set, std::string_view field) {
  std::string key = "ads.";
  key.append(set).append(".").append(field);
  return key;
}

// The test set is the production set with "test-" in front of every id.
ADMobID Prefixed(const ADMobID& base, std::string_view prefix) {
  ADMobID record = base;
  // A member left out of Fields() would keep its production id in the test set.
  for (const auto& info : ADMobID::Fields()) record.*info.field = std::string(prefix) + base.*info.field;
  return record;
}

}  // namespace

// The size is fixed at 13: raising it without adding a row leaves an entry with a null member
// pointer, which the loops would then dereference.
const std::array<ADMobID::FieldInfo, 13>& ADMobID::Fields() {
  static const std::array<FieldInfo, 13> fields{{
      {"UnityId", &ADMobID::UnityId},
      {"Unity_Interstitial_ID", &ADMobID::Unity_Interstitial_ID},
      {"Unity_RewardedVideo", &ADMobID::Unity_RewardedVideo},
      {"AdmobAPPID", &ADMobID::AdmobAPPID},
      {"Intersitial", &ADMobID::Intersitial},
      {"SmallBanner_L_Medium_Ecpm", &ADMobID::SmallBanner_L_Medium_Ecpm},
      {"Small_banners_L_Low_Ecpm", &ADMobID::Small_banners_L_Low_Ecpm},
      {"SmallBanner_R_Medium_Ecpm", &ADMobID::SmallBanner_R_Medium_Ecpm},
      {"Small_banners_R_Low_Ecpm", &ADMobID::Small_banners_R_Low_Ecpm},
      {"MediumBanner_Medium_Ecpm", &ADMobID::MediumBanner_Medium_Ecpm},
      {"MediumBanner_Low_Ecpm", &ADMobID::MediumBanner_Low_Ecpm},
      {"RewardedVideo", &ADMobID::RewardedVideo},
      {"RewardedInt", &ADMobID::RewardedInt},
  }};
  return fields;
}

ADMobID ADMobID::AndroidDefaults() {
  ADMobID record;
  record.UnityId = "secondary-game";
  record.Unity_Interstitial_ID = "secondary-interstitial";
  record.Unity_RewardedVideo = "secondary-rewarded";
  record.AdmobAPPID = "primary-app";
  record.Intersitial = "interstitial";
  record.SmallBanner_L_Medium_Ecpm = "banner-left-medium";
  record.Small_banners_L_Low_Ecpm = "banner-left-low";
  record.SmallBanner_R_Medium_Ecpm = "banner-right-medium";
  record.Small_banners_R_Low_Ecpm = "banner-right-low";
  record.MediumBanner_Medium_Ecpm = "rect-medium";
  record.MediumBanner_Low_Ecpm = "rect-low";
  record.RewardedVideo = "rewarded";
  record.RewardedInt = "rewarded-interstitial";
  return record;
}

ADMobID ADMobID::TestDefaults() { return Prefixed(AndroidDefaults(), "test-"); }

void ADMobID::DeclareSettings() {
  auto& settings = engine::Settings::Instance();
  const ADMobID android = AndroidDefaults();
  // Derived from the built-in ids, not the configured ones, so overriding an "android" setting
  // leaves its "test" counterpart alone.
  const ADMobID test = TestDefaults();
  for (const auto& info : Fields()) {
    settings.Declare(SettingKey("android", info.name), android.*info.field, "production ad unit id");
    settings.Declare(SettingKey("test", info.name), test.*info.field, "test ad unit id");
  }
}

ADMobID ADMobID::FromSettings(std::string_view set) {
  DeclareSettings();
  const auto& settings = engine::Settings::Instance();
  ADMobID record;
  for (const auto& info : Fields()) record.*info.field = settings.Get<std::string>(SettingKey(set, info.name));
  return record;
}
