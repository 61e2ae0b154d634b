/*
 * Registers GamePlayScript, its mode enum, TimerScript and the animator with the engine's
 * reflection registry, so their members can be reached by string name. BindGamePlayScript fetches
 * the registry and gives it one binder function per class; GamePlayScript's long list is split
 * over three helpers that fill the same binder in turn. The strings are the names a lookup goes
 * by, so renaming a C++ member leaves its bound name as it was until the string is changed too.
 */
#include "gameplay/GamePlayScript.h"
#include "gameplay/SpawnHandler.h"
#include "gameplay/TimerScript.h"
#include "gameplay/pizzaboxoff.h"
#include "platform/audio/ClipValue.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Text.h"

namespace {

using engine::ClassBinder;
using engine::Overload;
using Mode = GamePlayScript::GameMode;
using G = GamePlayScript;

// Fields go in as pointers to members, so nothing is read here and no GamePlayScript has to exist
// yet. A member removed from the class stops the build, but a misspelt string compiles and just
// binds the wrong name.
void BindSceneFields(ClassBinder<G>& b) {
  b.Field("NotCollisionLayer", &G::NotCollisionLayer);
  b.Field("currentMode", &G::currentMode);
  b.Field("gpButtons", &G::gpButtons);
  b.Field("rccButtons", &G::rccButtons);
  b.Field("nextlevelbtn", &G::nextlevelbtn);
  b.Field("levelfailScreen", &G::levelfailScreen);
  b.Field("levelcompleteScreen", &G::levelcompleteScreen);
  b.Field("levelPaidText", &G::levelPaidText);
  // Read-only, like the XP below: the paid amounts can be inspected by name but not set through
  // the registry.
  b.Field("levelPaidCoins", &G::levelPaidCoins, engine::Access::ReadOnly);
  b.Field("levelPaidXP", &G::levelPaidXP, engine::Access::ReadOnly);
  b.Field("pauseScreen", &G::pauseScreen);
  b.Field("objectiveScreen", &G::objectiveScreen);
  b.Field("rateScreen", &G::rateScreen);
  b.Field("StartObjectiveScreen", &G::StartObjectiveScreen);
  b.Field("Coins", &G::Coins);
  b.Field("XP", &G::XP);
  b.Field("beginnerDrivingLicense", &G::beginnerDrivingLicense);
  b.Field("advanceDrivingLicense", &G::advanceDrivingLicense);
  b.Field("proDrivingLicense", &G::proDrivingLicense);
  b.Field("BikeControlBtns", &G::BikeControlBtns);
  b.Field("citymap", &G::citymap);
  b.Field("callingscene", &G::callingscene);
  b.Field("bikeCamera", &G::bikeCamera);
  b.Field("ConversationPanelWindow", &G::ConversationPanelWindow);
  b.Field("ConversationDialogbox", &G::ConversationDialogbox);
  b.Field("buttonclickSound", &G::buttonclickSound);
  b.Field("levelfailedSound", &G::levelfailedSound);
  b.Field("levelcompleteSound", &G::levelcompleteSound);
  b.Field("pauseSound", &G::pauseSound);
  b.Field("gpSound", &G::gpSound);
  b.Field("TalkingMale", &G::TalkingMale);
  b.Field("TalkingFemale", &G::TalkingFemale);
  b.Field("Levels", &G::Levels);
}

void BindStateFields(ClassBinder<G>& b) {
  b.Field("selectedMissionPlayerPrefs", &G::selectedMissionPlayerPrefs);
  b.Field("unlockedMissionPlayerPrefs", &G::unlockedMissionPlayerPrefs);
  b.Field("selectedDrivingTestPLayerPrefs", &G::selectedDrivingTestPLayerPrefs);
  b.Field("unlockedDrivingTestPlayerPrefs", &G::unlockedDrivingTestPlayerPrefs);
  b.Field("traffic", &G::traffic);
  b.Field("waypointSystem", &G::waypointSystem);
  b.Field("map", &G::map);
  b.Field("spawnhandler", &G::spawnhandler);
  // A static member belongs to no object, so its address is a plain pointer rather than a pointer
  // to member; that is why it goes through StaticField.
  b.StaticField("_instance", &G::_instance);
  b.Field("levelcompleteTest", &G::levelcompleteTest);
  b.Field("levelfailTest", &G::levelfailTest);
  b.Field("levelcompletefail", &G::levelcompletefail);
  b.Field("showBannerAd", &G::showBannerAd);
  b.Field("iscameraactive", &G::iscameraactive);
  b.Field("oddlevel", &G::oddlevel);
  b.Field("evenlevel", &G::evenlevel);
  b.Field("anim", &G::anim);
  b.Field("cousCam", &G::cousCam);
  // Differs from callingscene, bound in BindSceneFields, only by the capital S. They are two
  // separate members, so keep the case exact in both strings.
  b.Field("callingScene", &G::callingScene);
  b.Field("LookAtTarget", &G::LookAtTarget);
  b.Field("isskip", &G::isskip);
}

// A bare address works while a method has a single form. Adding an overload to one of these makes
// its line ambiguous until Overload picks the form to bind.
void BindOperations(ClassBinder<G>& b) {
  b.Op("Pause", &G::Pause);
  b.Op("Resume", &G::Resume);
  b.Op("Restart", &G::Restart);
  b.Op("Home", &G::Home);
  b.Op("NextLevel", &G::NextLevel);
  b.Op("LevelComplete", &G::LevelComplete);
  b.Op("LevelFailed", &G::LevelFailed);
  b.Op("HideGPButtons", &G::HideGPButtons);
  b.Op("ShowGPButtons", &G::ShowGPButtons);
  b.Op("StartTimer", &G::StartTimer);
  b.Op("ResumeTimer", &G::ResumeTimer);
  b.Op("StopTimer", &G::StopTimer);
  b.Op("AddCoins", &G::AddCoins);
  b.Op("ResetCoins", &G::ResetCoins);
  b.Op("AddXP", &G::AddXP);
  b.Op("MinusXP", &G::MinusXP);
  b.Op("ResetXP", &G::ResetXP);
  b.Op("GiveOrderFirst", &G::GiveOrderFirst);
  // The method has two forms, so Overload selects one by its parameter types: a string here,
  // nothing on the next line. Both are bound under the same name.
  b.Op("ShowObjectiveScreen", Overload<const std::string&>(&G::ShowObjectiveScreen));
  b.Op("ShowObjectiveScreen", Overload<>(&G::ShowObjectiveScreen));
  b.Op("ShowConversationDialog", &G::ShowConversationDialog);
  b.Op("Conversationplusplus", &G::Conversationplusplus);
  b.Op("OkGotIt", &G::OkGotIt);
  b.Op("OK_ButtonPressed", &G::OK_ButtonPressed);
  b.Op("ShowRateScreen", &G::ShowRateScreen);
  b.Op("Rate", &G::Rate);
  b.Op("NotNow", &G::NotNow);
}

void BindTimer(ClassBinder<TimerScript>& b) {
  b.Field("timeVal", &TimerScript::timeVal);
  b.Field("stop", &TimerScript::stop);
  b.Field("timeText", &TimerScript::timeText);
  b.Field("once", &TimerScript::once);
  // Two forms under one name again: the first takes a float, the second takes no argument.
  b.Op("StartTimer", Overload<float>(&TimerScript::StartTimer));
  b.Op("StartTimer", Overload<>(&TimerScript::StartTimer));
  b.Op("StopTimer", &TimerScript::StopTimer);
}

// The animation parameters the level code sets ("idle", "receive").
void BindAnimator(ClassBinder<engine::Animator>& b) {
  b.Op("SetBool", &engine::Animator::SetBool);
  b.Op("GetBool", &engine::Animator::GetBool);
}

}  // namespace

void BindGamePlayScript() {
  auto& registry = engine::Registry::Instance();
  // Each pair ties a spelling to its enumerator rather than to a number, so reordering GameMode
  // does no harm here. A new mode has no name until it gets a pair of its own.
  registry.Enum<Mode>("GameMode", {{"FreeMode", Mode::FreeMode},
                                   {"DrivingMode", Mode::DrivingMode},
                                   {"MissionMode", Mode::MissionMode},
                                   {"CareerMode", Mode::CareerMode}});
  // The lambda runs the three helpers on one binder, so all their names end up on the same class.
  // The two classes below need one function each and pass it directly.
  registry.Class<G>("GamePlayScript", [](ClassBinder<G>& b) {
    BindSceneFields(b);
    BindStateFields(b);
    BindOperations(b);
  });
  registry.Class<TimerScript>("TimerScript", BindTimer);
  // BindSceneBehaviours also registers this class name, without members; SetBool and GetBool are
  // bound here.
  registry.Class<engine::Animator>("Animator", BindAnimator);
}
