/*
 * Publishes the main menu's classes to the engine's reflection registry, pairing a string name
 * with each listed member so that they can be reached by name. BindMainMenuTypes is the way in: it
 * registers the two currency enums, then the classes, handing each one a callback that fills in
 * its ClassBinder. The larger lists sit in helpers, and templates serve the pairs of classes that
 * share member names. ResetMainMenuStatics and DeclareMainMenuSettings only forward to the
 * classes, so a caller needs none of their headers.
 */
#include "frontend/BindMainMenu.h"

#include "frontend/AnimatedText.h"
#include "frontend/AutoText.h"
#include "frontend/CarSelectionScript.h"
#include "frontend/CoinsText.h"
#include "frontend/CoinsText1.h"
#include "frontend/Data.h"
#include "frontend/LevelSelectionHandler.h"
#include "frontend/MainMenuScript.h"
#include "frontend/MenuToast.h"
#include "frontend/RewardController.h"
#include "platform/audio/ClipValue.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace frontend {

namespace {

using engine::ClassBinder;
using M = MainMenuScript;

// The string is the published name and is independent of the C++ identifier: renaming a member
// leaves its old name in the registry until the literal is changed too.
void BindMenuFields(ClassBinder<M>& b) {
  // The static reference through which the garage, the purchase code and the reward code find the
  // menu, hence StaticField and not Field.
  b.StaticField("_instance", &M::_instance);
  b.Field("_MMobject", &M::_MMobject);
  b.Field("_LSSobject", &M::_LSSobject);
  b.Field("selectionPannel", &M::selectionPannel);
  b.Field("settingsPannel", &M::settingsPannel);
  b.Field("exitPannel", &M::exitPannel);
  b.Field("headerPannel", &M::headerPannel);
  b.Field("storePannel", &M::storePannel);
  b.Field("watchVideoStore", &M::watchVideoStore);
  b.Field("_COINSobject", &M::_COINSobject);
  b.Field("_COINSobject2", &M::_COINSobject2);
  b.Field("_COINSobject3", &M::_COINSobject3);
  b.Field("_XPobject", &M::_XPobject);
  b.Field("mmSound", &M::mmSound);
  b.Field("buttonClick", &M::buttonClick);
  b.Field("totalCoins", &M::totalCoins);
  b.Field("totalXP", &M::totalXP);
  b.Field("CarSelectionSp", &M::CarSelectionSp);
  b.Field("LevelSelection", &M::LevelSelection);
  b.Field("GraphicText", &M::GraphicText);
  b.Field("Settingindex", &M::Settingindex);
  b.Field("SoundOnOutline", &M::SoundOnOutline);
  b.Field("SoundOffOutline", &M::SoundOffOutline);
  b.Field("MusicOnOutline", &M::MusicOnOutline);
  b.Field("MusicOffOutline", &M::MusicOffOutline);
  b.Field("toast", &M::toast);
}

// Binds the methods that can be invoked by name on a menu instance. A new menu method stays
// unreachable by name until it gets a line here.
void BindMenuOperations(ClassBinder<M>& b) {
  b.Op("CarSelection", &M::CarSelection);
  b.Op("PlayLevelSelection", &M::PlayLevelSelection);
  b.Op("OpenStore", &M::OpenStore);
  b.Op("WatchVideoStorepanel", &M::WatchVideoStorepanel);
  b.Op("Settings", &M::Settings);
  b.Op("CloseSettings", &M::CloseSettings);
  b.Op("BacktoMM", &M::BacktoMM);
  b.Op("OnExit", &M::OnExit);
  b.Op("UnlockAll", &M::UnlockAll);
  b.Op("MoreApps", &M::MoreApps);
  b.Op("btn_MoreGameClick", &M::btn_MoreGameClick);
  b.Op("RateUs", &M::RateUs);
  b.Op("PrivacyPolicy", &M::PrivacyPolicy);
  b.Op("PlayLevel", &M::PlayLevel);
  b.Op("GraphicSettingButton", &M::GraphicSettingButton);
  b.Op("NextSetting", &M::NextSetting);
  b.Op("PreviousSetting", &M::PreviousSetting);
  b.Op("SoundOff", &M::SoundOff);
  b.Op("SoundOn", &M::SoundOn);
  b.Op("MusicOff", &M::MusicOff);
  b.Op("MusicOn", &M::MusicOn);
  b.Op("InitializeGraphicSettings", &M::InitializeGraphicSettings);
  b.Op("InitializeSounds", &M::InitializeSounds);
  b.Op("ButtonClickSound", &M::ButtonClickSound);
  // The garage and Data also call this directly after they change the coin balance, to bring the
  // menu's balances up to date.
  b.Op("InitializeCoins", &M::InitializeCoins);
  b.Op("LoadBanner", &M::LoadBanner);
  b.Op("ShowToast", &M::ShowToast);
}

// CoinsText and CoinsText1 share no base class of their own, just the member names `current` and
// `temp`, so a template serves both. A counter lacking either one fails to compile here.
template <typename Counter>
void BindCounter(ClassBinder<Counter>& b) {
  b.Field("current", &Counter::current);
  b.Field("temp", &Counter::temp);
}

// Binds what AnimatedText and AutoText have in common by name. What just one of them has is added
// in its own callback below.
template <typename Typer>
void BindTypingFields(ClassBinder<Typer>& b) {
  b.Field("objectiveText", &Typer::objectiveText);
  b.Field("currentTxt", &Typer::currentTxt);
  b.Field("textAudio", &Typer::textAudio);
}

// All four are static, so they can be called by name with no Data instance at hand.
void BindData(ClassBinder<Data>& b) {
  b.StaticOp("GoldAddition", &Data::GoldAddition);
  b.StaticOp("UnlockAllPurchased", &Data::UnlockAllPurchased);
  b.StaticOp("RemoveAdsPurchased", &Data::RemoveAdsPurchased);
  b.StaticOp("RewardedAdWatched", &Data::RewardedAdWatched);
}

// Mixes members bound directly with computed properties: the events and the static handlers are
// not plain values, so a getter turns each into a number or a flag.
void BindRewardController(engine::Registry& registry) {
  registry.Class<RewardController>("RewardController", [](ClassBinder<RewardController>& b) {
    // An event list reads as how many handlers it holds.
    b.Property("adPlayedEvent", [](RewardController& self) { return self.adPlayedEvent.listenerCount(); });
    b.Property("adCompletedEvent", [](RewardController& self) { return self.adCompletedEvent.listenerCount(); });
    b.Property("adClosedEvent", [](RewardController& self) { return self.adClosedEvent.listenerCount(); });
    b.Field("playAdOneTime", &RewardController::playAdOneTime);
    b.Field("oneTime", &RewardController::oneTime);
    b.Field("adPlayed", &RewardController::adPlayed);
    // Whether a handler is pending.
    b.StaticProperty("videoCompletionFunc", [] { return static_cast<bool>(RewardController::videoCompletionFunc); });
    b.StaticProperty("videoClosedFunc", [] { return static_cast<bool>(RewardController::videoClosedFunc); });
    b.Op("PlayRewardedVideo", &RewardController::PlayRewardedVideo);
    b.Op("PlayRewardedVideoResult", &RewardController::PlayRewardedVideoResult);
    b.Op("PlayIngAD", &RewardController::PlayIngAD);
    // These two are static like the pending handlers above, so they go through StaticOp and need
    // no controller instance.
    b.StaticOp("getRewardNow", &RewardController::getRewardNow);
    b.StaticOp("videoClosed", &RewardController::videoClosed);
  });
}

}  // namespace

// The nested enums have the same constants but are distinct C++ types, so each is registered by
// itself, under a name qualified by its class. They come ahead of the counters whose `current`
// field has that type.
void BindMainMenuTypes() {
  auto& registry = engine::Registry::Instance();
  registry.Enum<CoinsText::Currency>("CoinsText.Currency",
                                     {{"Coins", CoinsText::Currency::Coins}, {"XP", CoinsText::Currency::XP}});
  registry.Enum<CoinsText1::Currency>("CoinsText1.Currency",
                                      {{"Coins", CoinsText1::Currency::Coins}, {"XP", CoinsText1::Currency::XP}});
  registry.Class<M>("MainMenuScript", [](ClassBinder<M>& b) {
    BindMenuFields(b);
    BindMenuOperations(b);
  });
  // The template instance is itself the callback, as a counter has nothing to bind beyond the two
  // shared fields.
  registry.Class<CoinsText>("CoinsText", BindCounter<CoinsText>);
  registry.Class<CoinsText1>("CoinsText1", BindCounter<CoinsText1>);
  registry.Class<AnimatedText>("AnimatedText", [](ClassBinder<AnimatedText>& b) {
    BindTypingFields(b);
    b.Op("start", &AnimatedText::start);
  });
  registry.Class<AutoText>("AutoText", [](ClassBinder<AutoText>& b) {
    BindTypingFields(b);
    b.Field("okButton", &AutoText::okButton);
  });
  registry.Class<Data>("Data", BindData);
  BindRewardController(registry);
  registry.Class<MenuToast>("MenuToast", [](ClassBinder<MenuToast>& b) {
    b.Field("label", &MenuToast::label);
    b.Field("background", &MenuToast::background);
    // ReadOnly lets the value be looked at through reflection but not set, unlike the two fields
    // above it.
    b.Field("secondsShown", &MenuToast::secondsShown, engine::Access::ReadOnly);
    b.Op("Show", &MenuToast::Show);
  });
}

// Covers the two classes whose statics are published above: the menu's `_instance` and the reward
// controller's pending handlers. The counters and Data keep no changing statics; if one is ever
// added there, its reset belongs here, or its value carries over into the next run.
void ResetMainMenuStatics() {
  MainMenuScript::ResetStatics();
  RewardController::ResetStatics();
}

void DeclareMainMenuSettings() { MainMenuScript::DeclareSettings(); }

}  // namespace frontend
