// The screens of a level run as the scene builds them: every path that
// scenarios and players press, every button bound to an operation that its
// target really registers, and the states the screens start in per mode.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/GamePlayScript.h"
#include "gameplay/OffParent.h"
#include "gameplay/SpawnHandler.h"
#include "gameplay/TimerScript.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ClassInfo.h"
#include "platform/engine/Registry.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "scenes/SceneCatalog.h"
#include "scenes/gameplay/GamePlaySceneFixture.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

namespace gameplay_scene_test {
namespace {

using engine::GameObject;

// The constructor registers the game's classes before a test body runs, so the Registry lookups
// further down have something to find. Level() reads the static instance anew on each call and is
// used here after Load().
class GamePlayHudTest : public GamePlaySceneTest {
 protected:
  GamePlayHudTest() { scenes::BindGameTypes(); }
  static GamePlayScript* Level() { return GamePlayScript::_instance.get(); }
};

struct Press {
  const char* path;
  const char* operation;  // the last binding's operation
};

// Walks a table of canvas paths and compares the operation of each button's last click binding. A
// button may carry other bindings in front of that one, but a binding added behind it makes its
// row fail.
TEST_F(GamePlayHudTest, EveryDocumentedButtonIsThereAndCallsItsOperation) {
  Load();
  // Left and Right share SteerWithButton, and this table does not look at arguments. That they
  // steer to opposite sides is checked by pressing them in TheDrivingButtonsRideTheChosenBike.
  const Press presses[] = {
      {"/Canvas/PauseButton", "Pause"},
      {"/Canvas/ObjectiveButton", "ShowObjectiveScreen"},
      {"/Canvas/LevelCompleteScreen/Box/RateUs", "ShowRateScreen"},
      {"/Canvas/PauseScreen/Box/Resume", "Resume"},
      {"/Canvas/PauseScreen/Box/Restart", "Restart"},
      {"/Canvas/PauseScreen/Box/Home", "Home"},
      {"/Canvas/LevelCompleteScreen/Box/Next", "NextLevel"},
      {"/Canvas/LevelCompleteScreen/Box/Restart", "Restart"},
      {"/Canvas/LevelCompleteScreen/Box/Home", "Home"},
      {"/Canvas/LevelFailedScreen/Box/Restart", "Restart"},
      {"/Canvas/LevelFailedScreen/Box/Home", "Home"},
      {"/Canvas/ObjectiveScreen/Box/OK", "OK_ButtonPressed"},
      {"/Canvas/StartObjectiveScreen/Box/Close", "OffBar"},
      {"/Canvas/RateScreen/Box/Rate", "Rate"},
      {"/Canvas/RateScreen/Box/NotNow", "NotNow"},
      {"/Canvas/ConversationPanelWindow/Skip", "OkGotIt"},
      {"/Canvas/BikeControlBtns/gpButtons/Accelerate", "Accelerate"},
      {"/Canvas/BikeControlBtns/gpButtons/Brake", "Brake"},
      {"/Canvas/BikeControlBtns/gpButtons/Left", "SteerWithButton"},
      {"/Canvas/BikeControlBtns/gpButtons/Right", "SteerWithButton"},
      {"/Canvas/BikeControlBtns/gpButtons/Reset", "ResetBike"},
      {"/Canvas/BikeControlBtns/rccButtons/ShowGP", "ShowGPButtons"},
      {"/Canvas/BikeControlBtns/rccButtons/Reset", "ResetBike"},
  };
  for (const Press& press : presses) {
    // The path is added to any failure below, which tells the rows apart. The ASSERTs end the
    // whole test, so after one missing button the rows behind it stay unchecked.
    SCOPED_TRACE(press.path);
    GameObject* object = engine::FindByPath(press.path);
    ASSERT_TRUE(object);
    auto* button = object->GetComponent<engine::Button>();
    ASSERT_TRUE(button);
    const auto bindings = button->onClick.bindings();
    ASSERT_FALSE(bindings.empty());
    EXPECT_EQ(bindings.back().operation, press.operation);
  }
  // The controller's own reference and the path have to lead to the same object, not just to two
  // buttons that look alike.
  EXPECT_EQ(Level()->nextlevelbtn.get(), engine::FindByPath("/Canvas/LevelCompleteScreen/Box/Next"));
}

// A binding whose operation is misspelt, or has the wrong number of
// arguments, does nothing on a press but log: every one must resolve.
TEST_F(GamePlayHudTest, EveryButtonBindingNamesAnOperationItsTargetRegisters) {
  Load();
  int checked = 0;
  // Goes through the live components instead of a list of paths, so a newly added button is
  // covered without a change here.
  for (engine::Component* component : engine.LiveComponents()) {
    auto* button = dynamic_cast<engine::Button*>(component);
    if (!button) continue;
    // This is a copy, so appending the release bindings leaves the button itself as it was. Click
    // and release then pass through the same checks.
    auto bindings = button->onClick.bindings();
    for (const auto& release : button->onRelease.bindings()) bindings.push_back(release);
    for (const auto& binding : bindings) {
      SCOPED_TRACE(button->gameObject()->name() + " -> " + binding.operation);
      // Has to stop the test on failure, because the target and then its class are used in the
      // next steps.
      ASSERT_TRUE(binding.target) << "bound to nothing";
      const engine::ClassInfo* type = engine::Registry::Instance().ClassOf(binding.target.get());
      ASSERT_TRUE(type) << "the target's class is not registered";
      // The lookup takes the name together with the number of bound arguments, so a right name
      // with one argument too many fails as well.
      EXPECT_TRUE(type->FindOperation(binding.operation, binding.args.size()))
          << type->name() << " has no " << binding.operation << " taking " << binding.args.size();
      ++checked;
    }
  }
  // Guards against a loop that found nothing and so passed. The table in the test above already
  // names 23 buttons with at least one binding each, and the total must reach 26.
  EXPECT_GT(checked, 25);
}

TEST_F(GamePlayHudTest, TheControllerAndItsCountdownReachTheScenesScreensClipsAndCallers) {
  Load();
  GamePlayScript* c = Level();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->gameObject()->name(), "GameController");
  // The list holds pointers to the controller's fields, so each reference is first checked for
  // being set and then for its object being switched off. activeSelf() is the object's own switch,
  // whatever its parents are set to.
  for (const auto* screen :
       {&c->levelfailScreen, &c->levelcompleteScreen, &c->pauseScreen, &c->objectiveScreen, &c->rateScreen,
        &c->beginnerDrivingLicense, &c->advanceDrivingLicense, &c->proDrivingLicense}) {
    ASSERT_TRUE(*screen);
    EXPECT_FALSE((*screen)->activeSelf()) << (*screen)->name();
  }
  // For these fields the reference alone is checked, since several of them are on or off depending
  // on the mode; the opening test below covers that.
  for (const auto* shown : {&c->gpButtons, &c->rccButtons, &c->Coins, &c->XP, &c->BikeControlBtns, &c->citymap,
                            &c->callingscene, &c->bikeCamera, &c->ConversationPanelWindow, &c->ConversationDialogbox,
                            &c->traffic, &c->waypointSystem, &c->map, &c->callingScene})
    EXPECT_TRUE(*shown);
  // A free ride opens with its first order.
  ASSERT_TRUE(c->StartObjectiveScreen);
  EXPECT_TRUE(c->StartObjectiveScreen->activeSelf());
  // A search with rfind from position 0 can match at position 0 alone, so this is a "starts with"
  // check. The rest of the order's text is left open.
  EXPECT_EQ(c->StartObjectiveScreen->GetChild(0)->GetChild(0)->GetComponent<engine::Text>()->text.rfind("HI! Dave ", 0),
            0u);
  // The texts sit where the controller writes them.
  EXPECT_TRUE(c->ConversationDialogbox->GetChild(0)->GetComponent<engine::Text>());
  EXPECT_TRUE(c->objectiveScreen->GetChild(0)->GetChild(0)->GetComponent<engine::Text>());
  EXPECT_TRUE(c->StartObjectiveScreen->GetChild(0)->GetChild(0)->GetComponent<engine::Text>());
  // Parent has to be the whole screen and not the box that holds the text, or closing would leave
  // part of the screen standing.
  EXPECT_EQ(c->StartObjectiveScreen->GetComponentInChildren<OffParent>(true)->Parent.get(),
            c->StartObjectiveScreen.get());
  // These are fixed child positions: 1 in Coins, 1 and 2 in XP. A child inserted ahead of them
  // shifts the texts and breaks this.
  EXPECT_TRUE(c->Coins->GetChild(1)->GetComponent<engine::Text>());
  EXPECT_TRUE(c->XP->GetChild(1)->GetComponent<engine::Text>() && c->XP->GetChild(2)->GetComponent<engine::Text>());

  for (const auto& clip : {c->buttonclickSound, c->levelcompleteSound, c->levelfailedSound, c->pauseSound, c->gpSound})
    EXPECT_TRUE(clip);
  // The sizes are asserted first because the loop indexes both lists up to 10.
  ASSERT_EQ(c->TalkingMale.size(), 11u);
  ASSERT_EQ(c->TalkingFemale.size(), 11u);
  for (size_t line = 0; line < 11; ++line) {
    ASSERT_TRUE(c->TalkingMale[line] && c->TalkingFemale[line]);
    // The position in the list must match the number in the clip's name: index 0 holds
    // TalkingFemale0 and index 10 holds TalkingFemale10. A clip list in another order fails here.
    EXPECT_EQ(c->TalkingFemale[line]->name(), "TalkingFemale" + std::to_string(line));
  }
  ASSERT_EQ(c->anim.size(), 20u);
  ASSERT_EQ(c->cousCam.size(), 20u);
  // Callers and their cameras are paired by index. Each caller sits two levels below callingscene,
  // and camera 0 is the one switched on after loading.
  for (size_t n = 0; n < 20; ++n) {
    ASSERT_TRUE(c->anim[n] && c->cousCam[n]);
    EXPECT_EQ(c->anim[n]->gameObject()->parent()->parent(), c->callingscene.get());
    EXPECT_EQ(c->cousCam[n]->activeSelf(), n == 0) << "only the handed-over mission's caller is filmed";
  }
  ASSERT_TRUE(c->spawnhandler);
  EXPECT_EQ(c->spawnhandler->gameObject(), refs->spawner.get());

  // The countdown is looked up on the controller's own object, so moving it to another object
  // breaks this test.
  auto* timer = c->gameObject()->GetComponent<TimerScript>();
  ASSERT_TRUE(timer && timer->timeText);
  EXPECT_EQ(timer->timeText->gameObject()->parent()->name(), "TimerPanel");
}

// The test sets neither the mode nor the time scale, so both values are what loading alone leaves
// behind. A scale other than 1 would mean that some start-up step had the last word on the clock.
TEST_F(GamePlayHudTest, TheSpawnersSetUpComesFirstSoTheLevelRunsInRealTime) {
  Load();
  EXPECT_DOUBLE_EQ(engine.time().timeScale, 1.0);
  EXPECT_EQ(Level()->currentMode, GamePlayScript::GameMode::FreeMode);
}

// menuMode is written to GameConstants::currentMode. Both flags are false for a mode that opens
// with neither the call nor the first order, as mode 2 does.
struct OpeningCase {
  int menuMode;
  bool conversation;  // the call opens the level
  bool firstOrder;    // the spawner's first order opens it
};

class GamePlayHudOpeningTest : public GamePlayHudTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(GamePlayHudOpeningTest, AMissionOpensWithTheCallAndEveryOtherModeWithTheControls) {
  // The mode has to be set before Load(), because the screens checked below are already in their
  // opening state when Load() returns.
  GameConstants::currentMode = GetParam().menuMode;
  Load();
  GamePlayScript* c = Level();
  // The call and the driving controls exclude each other: with the conversation up, the controls
  // and the city map are off, and the other way round.
  EXPECT_EQ(c->ConversationPanelWindow->activeSelf(), GetParam().conversation);
  // Asked through the hierarchy, so the dialogue box counts as hidden when just the panel above it
  // is switched off.
  EXPECT_EQ(c->ConversationDialogbox->activeInHierarchy(), GetParam().conversation);
  EXPECT_EQ(c->BikeControlBtns->activeSelf(), !GetParam().conversation);
  EXPECT_EQ(c->citymap->activeSelf(), !GetParam().conversation);
  // The two button sets start the same way in all four modes, even while their common parent is
  // hidden during a call.
  EXPECT_TRUE(c->gpButtons->activeSelf());
  EXPECT_FALSE(c->rccButtons->activeSelf());
  // Both references must name one object, or code switching the controls through one of them would
  // leave the other's object on the screen.
  EXPECT_EQ(refs->controlBtns.get(), c->BikeControlBtns.get());
  // callingScene and callingscene are two separate fields that differ in the case of one letter.
  // The first is checked by its own switch, the second through its parents as well.
  EXPECT_EQ(Level()->callingScene->activeSelf(), GetParam().conversation);
  EXPECT_EQ(Level()->callingscene->activeInHierarchy(), GetParam().conversation) << "no caller filmed without a call";
  EXPECT_EQ(c->StartObjectiveScreen->activeSelf(), GetParam().firstOrder);
  EXPECT_EQ(c->objectiveScreen->activeSelf(), GetParam().menuMode == 2) << "a driving test opens with its objective";
}

// Mode 4, for example, expects the panel and the caller to be on, and the controls, the city map
// and the start objective to be off. Modes 1 and 3 expect the controls together with the first
// order.
INSTANTIATE_TEST_SUITE_P(Modes, GamePlayHudOpeningTest,
                         ::testing::Values(OpeningCase{1, false, true}, OpeningCase{2, false, false},
                                           OpeningCase{3, false, true}, OpeningCase{4, true, false}));

struct ObjectiveCase {
  int menuMode;
  int level;  // the mission or driving test chosen
  std::string objective;
};

class GamePlayHudObjectiveTest : public GamePlayHudTest, public ::testing::WithParamInterface<ObjectiveCase> {};

// "?" before anything has happened: the level's own objective, never a blank screen.
TEST_P(GamePlayHudObjectiveTest, TheObjectiveButtonShowsTheLevelsObjectiveFromTheStart) {
  GameConstants::currentMode = GetParam().menuMode;
  // Both keys get the same number, so a case does not have to say which of the two its mode goes
  // by. Like the mode, they are set before loading.
  engine::PlayerPrefs::SetInt(PrefKeys::kSelectedMission, GetParam().level);
  engine::PlayerPrefs::SetInt(PrefKeys::kSelectedDrivingTest, GetParam().level);
  Load();
  // Called directly instead of through the button, whose binding to this operation is covered by
  // the path table.
  Level()->ShowObjectiveScreen();
  GameObject* screen = Level()->objectiveScreen.get();
  ASSERT_TRUE(screen->activeInHierarchy());
  EXPECT_EQ(screen->GetChild(0)->GetChild(0)->GetComponent<engine::Text>()->text, GetParam().objective);
}

// The texts are compared in full, spelling and spacing included, so a change to an objective has
// to be made here too. Modes 1 and 3 expect the same text, while modes 2 and 4 pick theirs by
// level.
INSTANTIATE_TEST_SUITE_P(
    Modes, GamePlayHudObjectiveTest,
    ::testing::Values(ObjectiveCase{1, 1, "Go & Deliver Pizza To The Person Who Order"},
                      ObjectiveCase{3, 1, "Go & Deliver Pizza To The Person Who Order"},
                      ObjectiveCase{2, 1, "Beginner TEST! Drive Carefully without Colliding anywhere."},
                      ObjectiveCase{2, 3, "Pro TEST!Drive Carefully without Colliding anywhere."},
                      ObjectiveCase{4, 1, "Hey! Pick and Drop a Customer waiting. Hurry Up!"},
                      ObjectiveCase{4, 6, "Today's Misson! Pick and Drop 2 Customers."},
                      ObjectiveCase{4, 11, "Give Pick and Drop to 3 Customers."},
                      ObjectiveCase{4, 19, "Final Mission! Provide Pick n Drop to 4 Customers. Thankyou."}));

TEST_F(GamePlayHudTest, TheDrivingButtonsRideTheChosenBike) {
  Load();
  auto* bike = Level()->spawnhandler->taxi->GetComponent<engine::MotorbikeController>();
  // The bike the spawner holds and the one the fixture drives must be the same, or the presses
  // below would be read back from the wrong controller.
  ASSERT_EQ(bike, GamePlaySceneTest::Controller());
  auto button = [](const char* name) {
    return engine::FindByPath(std::string("/Canvas/BikeControlBtns/gpButtons/") + name)->GetComponent<engine::Button>();
  };
  // Each button holds its own input, so throttle, brake and steering overlap.
  button("Accelerate")->Click();
  EXPECT_TRUE(bike->throttleInput);
  button("Left")->Click();
  EXPECT_FLOAT_EQ(bike->steerButtonInput, -1);
  button("Brake")->Click();
  EXPECT_TRUE(bike->throttleInput);
  EXPECT_TRUE(bike->brakeInput);
  button("Brake")->Release();
  EXPECT_FALSE(bike->brakeInput);
  // Letting go of Left brings the button steering from -1 back to 0 and leaves the throttle alone.
  button("Left")->Release();
  EXPECT_FLOAT_EQ(bike->steerButtonInput, 0);
  EXPECT_TRUE(bike->throttleInput);
  button("Accelerate")->Release();
  EXPECT_FALSE(bike->throttleInput);
  button("Right")->Click();
  EXPECT_FLOAT_EQ(bike->steerButtonInput, 1);

  // The scene starts with gpButtons shown, so the sets are swapped by hand to bring the slider and
  // ShowGP into play.
  Level()->gpButtons->SetActive(false);
  Level()->rccButtons->SetActive(true);
  auto* steering = engine::FindByPath("/Canvas/BikeControlBtns/rccButtons/Steering")->GetComponent<engine::Slider>();
  steering->SetValue(-0.5f);
  // The slider writes steerInput, a different field from the steerButtonInput that the Left and
  // Right buttons set. Right is still held at this point without disturbing it.
  EXPECT_FLOAT_EQ(bike->steerInput, -0.5f);
  engine::FindByPath("/Canvas/BikeControlBtns/rccButtons/ShowGP")->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(Level()->gpButtons->activeSelf());
  EXPECT_FALSE(Level()->rccButtons->activeSelf());
}

TEST_F(GamePlayHudTest, TheStartObjectiveClosesItselfAndTheGaugeStartsEmpty) {
  Load();
  GamePlayScript* c = Level();
  // In this mode the screen is already open after loading, so the new text is what proves that the
  // call had an effect.
  c->GiveOrderFirst("Deliver it");
  ASSERT_TRUE(c->StartObjectiveScreen->activeSelf());
  EXPECT_EQ(engine::FindByPath("/Canvas/StartObjectiveScreen/Box/Text")->GetComponent<engine::Text>()->text,
            "Deliver it");
  engine::FindByPath("/Canvas/StartObjectiveScreen/Box/Close")->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(c->StartObjectiveScreen->activeSelf());

  // The component is read while its object is switched off: the gauge has to be empty before it is
  // first shown.
  auto* gauge = refs->parkingImg->GetComponent<engine::Image>();
  ASSERT_TRUE(gauge);
  EXPECT_EQ(gauge->type, engine::Image::Type::Filled);
  EXPECT_FLOAT_EQ(gauge->fillAmount(), 0);
  EXPECT_FALSE(refs->parkingImg->activeSelf());
  EXPECT_FALSE(refs->blackoutImg->activeSelf());
}

}  // namespace
}  // namespace gameplay_scene_test
