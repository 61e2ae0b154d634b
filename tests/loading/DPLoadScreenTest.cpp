/*
 * Drives the scene loader one engine frame at a time and checks what it publishes, when it raises
 * its events and when the target scene arrives. Frames last 1/64 s and a background load half a
 * second, so the counts are exact: one frame for the loading scene to appear, one for the load to
 * start, then 32 until it is done. Requests go through one loader object that survives scene
 * changes, so its Progress and callback lists carry over from one request to the next unless the
 * loader resets them. Tests that loop over cases therefore go back to the Start scene in between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LoaderFixture.h"
#include "loading/DPLoadScreen.h"
#include "loading/PressAnyKeyToContinue.h"
#include "loading/ProgressBar.h"
#include "platform/engine/Input.h"
#include "platform/engine/Probe.h"
#include "platform/ui/Slider.h"

namespace {

using loader_test::LoaderTest;
using testing_support::Journal;
using testing_support::Probe;

// A target whose probe tells whether anything of it ever woke.
class AbandonedTargetTest : public LoaderTest {
 protected:
  // The lambda runs when the scene is built, not here, so it may take the address of a journal
  // that is not yet constructed at registration.
  AbandonedTargetTest() {
    engine.scenes().Register("Abandoned", [this] {
      engine::GameObject::Create("AbandonedRoot")->AddComponent<Probe>("abandoned", &journal);
    });
  }
  // The probes write to the journal as they go, so they go first.
  ~AbandonedTargetTest() override { engine.DestroyAllObjects(); }
  // As a member of the derived class this is destroyed before the engine in the base class, which
  // is why the destructor above has to remove the probes itself.
  Journal journal;
};

TEST(DPLoadScreenRoundingTest, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    int rounded;
  };
  // Ties with an even number below (86.5 gives 86) and above (87.5 gives 88) are both needed:
  // rounding halves up would pass the second and fail the first. 0.49 and 0.51 pin the sides of a
  // tie.
  for (const Case& c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{86.5, 86}, Case{87.5, 88}, Case{99.5, 100},
                        Case{0.49, 0}, Case{0.51, 1}, Case{42.0, 42}, Case{100.0, 100}})
    EXPECT_EQ(DPLoadScreen::RoundHalfToEven(c.value), c.rounded) << c.value;
}

TEST_F(LoaderTest, InstanceIsOneKeptLoaderAndAFreshOneAfterItIsDestroyed) {
  EXPECT_FALSE(DPLoadScreen::instance);
  DPLoadScreen* first = DPLoadScreen::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "_DPLoadScreen");
  EXPECT_EQ(DPLoadScreen::Instance(), first);
  // The scene change takes effect in the next frame, so the check on the kept loader has to come
  // after it.
  engine.scenes().LoadScene("Other");
  Frames(1);
  EXPECT_EQ(DPLoadScreen::instance.get(), first) << "kept across a scene load";

  // Once the destroyed object is gone the static handle tests false, and that is what makes the
  // next Instance() call build a new loader instead of returning the old one.
  engine::Destroy(first->gameObject());
  Frames(1);
  EXPECT_FALSE(DPLoadScreen::instance);
  DPLoadScreen* second = DPLoadScreen::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->IsDestroyed());
  EXPECT_EQ(engine::FindObject("_DPLoadScreen"), second->gameObject());
}

TEST_F(LoaderTest, AutomaticActivationShowsTheLoadingSceneAndNeverForcesOneHundred) {
  DPLoadScreen* loader = DPLoadScreen::Instance();
  // A leftover value from an earlier load, planted to show that LoadLevel resets it at once,
  // before a frame has run.
  loader->Progress = 55;
  loader->LoadLevel("Target", "LoadScreen");
  EXPECT_EQ(loader->Progress, 0);
  Frames(1);
  EXPECT_EQ(Scene(), "LoadScreen");
  std::vector<int> published;
  // The cap of 600 ends the loop if the target never arrives; the scene check after it then fails
  // instead of the test hanging.
  while (Scene() == "LoadScreen" && published.size() < 600) {
    published.push_back(loader->Progress);
    auto* bar = engine::FindObjectOfType<ProgressBar>();
    ASSERT_NE(bar, nullptr);
    Frames(1);
    // The bar updates before the loader in a frame, so it shows the last value.
    if (Scene() == "LoadScreen") {
      EXPECT_FLOAT_EQ(bar->slider->value(), static_cast<float>(published.back()));
    }
  }
  ASSERT_EQ(Scene(), "Target");
  EXPECT_TRUE(std::is_sorted(published.begin(), published.end()));
  // The last progress seen was 0.9 * 31/32 = 0.871875.
  EXPECT_EQ(loader->Progress, 87);
  // Automatic activation publishes the raw load progress, 87.1875 rounded to 87, and the scene
  // switches before a 100 could be seen.
  EXPECT_EQ(published.back(), 87);
  EXPECT_EQ(std::count(published.begin(), published.end(), 100), 0);
}

TEST_F(LoaderTest, ManualActivationWaitsAtOneHundredAndRaisesTheWaitingEventOnce) {
  DPLoadScreen* loader = DPLoadScreen::Instance();
  loader->LoadLevel("Target", true, "LoadScreenPressToContinue");
  int raised = 0;
  // Added after LoadLevel, because a new request empties the waiting list and would drop a
  // callback added earlier.
  loader->OnStartWaitingEventToActivateScene.Add([&] { ++raised; });
  Frames(1);
  ASSERT_EQ(Scene(), "LoadScreenPressToContinue");
  Frames(1);  // the prompt has subscribed by now
  auto* prompt = engine::FindObjectOfType<PressAnyKeyToContinue>();
  ASSERT_NE(prompt, nullptr);
  EXPECT_FALSE(prompt->text->enabled());
  engine::Input::PostKeyPress(engine::KeyCode::Space);  // before the scene is ready: ignored
  Frames(10);
  EXPECT_LT(loader->Progress, 100);
  // With the 12 frames already run this passes the 32-frame load, so the loader now stands at the
  // ready point.
  Frames(40);
  EXPECT_EQ(loader->Progress, 100);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(loader->_activeScene);
  EXPECT_TRUE(prompt->sceneIsReady);
  EXPECT_TRUE(prompt->text->enabled());
  // Nearly two more seconds: the wait has no timeout, and the event is not raised again while it
  // lasts.
  Frames(120);
  EXPECT_EQ(Scene(), "LoadScreenPressToContinue");
  EXPECT_EQ(raised, 1);

  engine::Input::PostKeyPress(engine::KeyCode::Return);
  EXPECT_EQ(FramesUntil("Target", 5), 2) << "the press is seen next frame, the scene takes over the one after";
  EXPECT_EQ(loader->OnStartWaitingEventToActivateScene.Count(), 0);
}

TEST_F(LoaderTest, ManualProgressReachesOneHundredAtTheReadyPoint) {
  DPLoadScreen* loader = DPLoadScreen::Instance();
  loader->LoadLevel("Target", true, "LoadScreen");
  Frames(2);   // loading scene shown, the background load starts
  // Manual activation scales progress by the 0.9 at which a held load stops: 0.45 / 0.9 gives 50,
  // where the raw value would give 45. After 16 more frames 0.9 / 0.9 gives 100.
  Frames(16);  // half of the half-second load: p = 0.45
  EXPECT_EQ(loader->Progress, 50);
  Frames(16);
  EXPECT_EQ(loader->Progress, 100);
}

// ActivateScene from inside the waiting event releases the scene that very
// frame; from outside, the loader notices it a frame later.
TEST_F(LoaderTest, ActivatingFromTheWaitingEventReleasesTheSceneInTheSameFrame) {
  struct Case {
    bool fromInside;
    int framesAfterEvent;
  };
  for (const Case& c : {Case{true, 1}, Case{false, 2}}) {
    DPLoadScreen* loader = DPLoadScreen::Instance();
    loader->LoadLevel("Target", true, "LoadScreen");
    // Zero stands for "not raised yet"; the fixture has already run a frame, so a real frame
    // number differs from it.
    uint64_t eventFrame = 0;
    loader->OnStartWaitingEventToActivateScene.Add([&, loader] {
      eventFrame = FrameCount();
      if (c.fromInside) loader->ActivateScene();
    });
    while (eventFrame == 0 && FrameCount() < 1000) Frames(1);
    // By now the frame that raised the event is over, so the loader sees the flag in the next
    // frame and the scene takes over in the one after, hence 2 instead of 1.
    if (!c.fromInside) loader->ActivateScene();
    EXPECT_EQ(FramesUntil("Target", 10), c.framesAfterEvent) << (c.fromInside ? "inside" : "outside");
    // Leaves Target again; otherwise FramesUntil would find it already active in the next case and
    // return 0.
    engine.scenes().LoadScene("Start");
    Frames(1);
  }
}

TEST_F(LoaderTest, ASecondRequestRestartsWithTheNewTarget) {
  DPLoadScreen* loader = DPLoadScreen::Instance();
  loader->LoadLevel("Target", "LoadScreen");
  // Long enough for the background load to be under way, but well short of its 32 frames, so
  // Target is still pending when the second request comes.
  Frames(12);
  ASSERT_GT(loader->Progress, 0);
  loader->LoadLevel("Other", "LoadScreen");
  EXPECT_EQ(loader->Progress, 0);
  FramesUntil("Other");
  EXPECT_EQ(Scene(), "Other");
  // The scene name alone would not show whether Target had been built on the way, so its root
  // object is looked up too.
  EXPECT_EQ(engine::FindObject("TargetRoot"), nullptr);
}

// A target held at its ready point must not hold back the next request.
TEST_F(LoaderTest, ASecondRequestWhileTheFirstWaitsAtTheReadyPointStillArrives) {
  DPLoadScreen* loader = DPLoadScreen::Instance();
  loader->LoadLevel("Target", true, "LoadScreenPressToContinue");
  Frames(60);
  ASSERT_EQ(loader->Progress, 100);
  // The one entry is the prompt of the loading scene, which subscribed by itself.
  ASSERT_EQ(loader->OnStartWaitingEventToActivateScene.Count(), 1);
  loader->LoadLevel("Other", "LoadScreen");
  EXPECT_EQ(loader->Progress, 0);
  EXPECT_EQ(loader->OnStartWaitingEventToActivateScene.Count(), 0) << "the new request empties the waiting list";
  EXPECT_LE(FramesUntil("Other"), 60);
  EXPECT_EQ(Scene(), "Other");
}

// The abandoned request's background load is cancelled: nothing of its target
// wakes, and the new loading scene takes over on the next frame rather than
// waiting behind it.
TEST_F(AbandonedTargetTest, ARestartCancelsTheAbandonedBackgroundLoad) {
  struct Case {
    const char* what;
    void (*request)(DPLoadScreen*);
    int framesBefore;
  };
  // Twelve frames leave a load halfway, sixty leave it finished but held. The additive case has no
  // loading scene, so it checks that cancelling does not depend on one.
  const Case cases[] = {
      {"automatic", [](DPLoadScreen* l) { l->LoadLevel("Abandoned", "LoadScreen"); }, 12},
      {"held at the ready point", [](DPLoadScreen* l) { l->LoadLevel("Abandoned", true, "LoadScreen"); }, 60},
      {"additive", [](DPLoadScreen* l) { l->LoadLevelAddictive("Abandoned"); }, 12},
  };
  for (const Case& c : cases) {
    DPLoadScreen* loader = DPLoadScreen::Instance();
    c.request(loader);
    Frames(c.framesBefore);
    // Guards the case itself: with no progress there would be no running load to cancel, and the
    // checks below would pass for nothing.
    ASSERT_GT(loader->Progress, 0) << c.what;

    // A different loading scene from the one in the cases, so that its name proves the new request
    // has taken over.
    loader->LoadLevel("Other", "LoadScreenPressToContinue");
    Frames(1);
    EXPECT_EQ(Scene(), "LoadScreenPressToContinue") << c.what;
    // One frame for the loading scene to start, then the target's own 32.
    EXPECT_EQ(FramesUntil("Other"), 1 + 32) << c.what;
    EXPECT_EQ(journal.Take(), "") << c.what;
    // A second scene here would mean that the additive load had still been added.
    EXPECT_EQ(engine.scenes().sceneCount(), 1) << c.what;

    engine.scenes().LoadScene("Start");
    Frames(1);
  }
}

TEST_F(AbandonedTargetTest, AnAdditiveRequestCancelsTheAbandonedTargetToo) {
  DPLoadScreen* loader = DPLoadScreen::Instance();
  loader->LoadLevel("Abandoned", "LoadScreen");
  Frames(12);
  int ended = 0;
  loader->OnEndLoadEventAddictive.Add([&] { ++ended; });
  loader->LoadLevelAddictive("AddictiveScene");
  Frames(60);
  EXPECT_EQ(journal.Take(), "");
  // An additive load leaves the active scene alone, so the loading scene of the abandoned request
  // stays active and no target replaces it.
  EXPECT_EQ(Scene(), "LoadScreen");
  EXPECT_EQ(engine.scenes().sceneCount(), 2) << "added to the loading scene";
  EXPECT_EQ(ended, 1);
}

// Game code's own single load cancels the loader's background load; the
// loader's sequence ends with it instead of waiting for good.
TEST_F(AbandonedTargetTest, ASceneLoadFromElsewhereEndsTheLoadersSequence) {
  DPLoadScreen* loader = DPLoadScreen::Instance();
  loader->LoadLevel("Abandoned", true, "LoadScreenPressToContinue");
  Frames(60);
  ASSERT_EQ(loader->OnStartWaitingEventToActivateScene.Count(), 1) << "the prompt waits at the ready point";
  engine.scenes().LoadScene("Start");
  Frames(1);
  EXPECT_EQ(Scene(), "Start");
  // One frame brings in Start; the loader notices in the following one that its load was
  // cancelled, and clears its list.
  Frames(1);
  EXPECT_EQ(loader->OnStartWaitingEventToActivateScene.Count(), 0) << "the gone prompt's callback is dropped";
  // The sequence has ended, so a late activation must neither bring back the abandoned target nor
  // change the scene.
  loader->ActivateScene();
  Frames(60);
  EXPECT_EQ(Scene(), "Start");
  EXPECT_EQ(journal.Take(), "");
}

TEST_F(LoaderTest, AnAdditiveLoadNotifiesOneFrameBeforeItStartsAndOnceWhenItEnds) {
  DPLoadScreen* loader = DPLoadScreen::Instance();
  std::vector<uint64_t> started, ended;
  loader->OnStartLoadEventAddictive.Add([&] { started.push_back(FrameCount()); });
  loader->OnEndLoadEventAddictive.Add([&] { ended.push_back(FrameCount()); });
  const uint64_t requestFrame = FrameCount();
  loader->LoadLevelAddictive("AddictiveScene");
  // No frame has run since the request, so the start callbacks are called inside
  // LoadLevelAddictive itself and must be added before it.
  ASSERT_EQ(started, std::vector<uint64_t>{requestFrame}) << "raised with the request";
  Frames(1);
  EXPECT_EQ(loader->OnStartLoadEventAddictive.Count(), 1) << "not emptied when the load starts";
  EXPECT_EQ(loader->Progress, 0) << "the load has just been started";
  Frames(1);
  // 0.9 / 32 is 0.028125, or 2.8 percent, which rounds to 3; cutting off the fraction would show
  // 2.
  EXPECT_EQ(loader->Progress, 3) << "0.9 / 32 after one frame";
  while (engine.scenes().sceneCount() < 2 && FrameCount() < requestFrame + 600) Frames(1);
  const uint64_t addedFrame = FrameCount();
  // The background load starts the frame after the request and takes 32 frames.
  EXPECT_EQ(addedFrame, requestFrame + 1 + 32);
  EXPECT_EQ(ended, std::vector<uint64_t>{addedFrame}) << "found done in the frame the scene was added";
  EXPECT_EQ(loader->OnStartLoadEventAddictive.Count(), 0);
  EXPECT_EQ(loader->OnEndLoadEventAddictive.Count(), 0);
  EXPECT_EQ(Scene(), "Start");
  // Both lists were emptied at the end, so further frames must not add a second notification.
  Frames(30);
  EXPECT_EQ(started.size(), 1u);
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(LoaderTest, UnknownScenesAreLoggedAndTheLoaderCarriesOn) {
  DPLoadScreen* loader = DPLoadScreen::Instance();
  loader->LoadLevel("NoSuchScene", "LoadScreen");
  Frames(5);
  EXPECT_EQ(Scene(), "LoadScreen");
  EXPECT_EQ(log->CountContaining("'NoSuchScene' couldn't be loaded"), 1);

  int ended = 0;
  loader->OnEndLoadEventAddictive.Add([&] { ++ended; });
  loader->LoadLevelAddictive("NoSuchScene");
  Frames(5);
  // A failed additive load does not count as ended, yet its callbacks are dropped; kept, they
  // would fire at the end of some later, unrelated load.
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(loader->OnEndLoadEventAddictive.Count(), 0) << "nothing left over for the next additive load";
  loader->LoadLevel("Target", "LoadScreen");
  EXPECT_EQ(FramesUntil("Target", 60) > 0, true);
  EXPECT_EQ(Scene(), "Target");
}

}  // namespace
