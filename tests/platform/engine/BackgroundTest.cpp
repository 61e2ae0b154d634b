// The app in the background (the player sent it away, or a full-screen ad
// covers it): no game frame runs, the real clock and the background hooks
// go on, and the first frame back takes the time away, clamped.
#include <gtest/gtest.h>

#include <string>

#include "Probe.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Probe;

namespace {

// Steps of sequences and delayed calls, noted by label.
class Timed : public Component {
 public:
  Journal* journal = nullptr;

  // The loop never ends by itself. Each resumption adds one to steps, so the counter tells how
  // many frames the sequence was given.
  Routine EveryFrame() {
    for (;;) {
      ++steps;
      co_await NextFrame{};
    }
  }
  // Needs journal to be set before the wait ends, which the fixture does in SetUp.
  Routine RealtimeThenNote(double seconds) {
    co_await WaitForSecondsRealtime{seconds};
    journal->Add("realtime-wait-over");
  }
  int steps = 0;
};

// Which of the engine's hook calls arrive, by name.
class HookJournal : public FrameHook {
 public:
  // Only a reference is kept, so the journal must outlive the hook.
  explicit HookJournal(Journal& journal) : journal_(journal) {}
  void FixedStep(double) override { journal_.Add("FixedStep"); }
  void AfterUpdate() override { journal_.Add("AfterUpdate"); }
  void Render() override { journal_.Add("Render"); }
  void BackgroundUpdate() override { journal_.Add("BackgroundUpdate"); }
  void BackgroundRender() override { journal_.Add("BackgroundRender"); }

 private:
  Journal& journal_;
};

class BackgroundTest : public ::testing::Test {
 protected:
  // One frame runs first and its journal entries are thrown away, so the tests start after the
  // components' first-frame messages.
  void SetUp() override {
    object = GameObject::Create("game");
    probe = object->AddComponent<Probe>("A", &journal);
    timed = object->AddComponent<Timed>();
    timed->journal = &journal;
    engine.Frame();
    journal.Take();
  }
  // A frame without an argument advances the real clock by 1/60 s, so 60 of them make one second.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame();
  }

  Journal journal;  // outlives the engine, whose teardown still reports
  Engine engine;
  GameObject* object = nullptr;
  Probe* probe = nullptr;
  Timed* timed = nullptr;
};

TEST_F(BackgroundTest, NoGameFrameRunsWhileTheAppIsAway) {
  timed->StartCoroutine(timed->EveryFrame());
  int invoked = 0;
  // The delay is shorter than the clamped step of the first frame back, so the call is due in that
  // very frame and not before it.
  timed->Invoke(
      "tick", [&invoked] { ++invoked; }, 0.1);
  const int updates = probe->updates, fixed = probe->fixedUpdates, late = probe->lateUpdates;
  const int steps = timed->steps;
  const double gameTime = engine.time().time, realTime = engine.time().unscaledTime;
  const uint64_t frames = engine.time().frameCount;
  // Time not yet used up by fixed steps carries over into the return frame and is needed to
  // predict how many steps it takes.
  const double leftover = engine.time().fixedAccumulator;

  Application::SetPaused(true);
  Frames(60);
  EXPECT_EQ(probe->updates, updates);
  EXPECT_EQ(probe->fixedUpdates, fixed);
  EXPECT_EQ(probe->lateUpdates, late);
  EXPECT_EQ(timed->steps, steps);
  EXPECT_EQ(invoked, 0);
  EXPECT_EQ(engine.time().time, gameTime);
  EXPECT_EQ(engine.time().frameCount, frames);
  // Only the real clock moved: 60 frames of 1/60 s add one second, while game time and the frame
  // count stood still.
  EXPECT_NEAR(engine.time().unscaledTime, realTime + 1.0, 1e-9);

  Application::SetPaused(false);
  engine.Frame();
  EXPECT_EQ(probe->updates, updates + 1);
  // The clamped 0.3333 s, in steps of 0.02 s.
  const int fixedSteps = static_cast<int>((leftover + TimeState::kMaxDelta + 1e-9) / engine.time().fixedDeltaTime);
  // With a leftover of 0.0167 s, for example, 0.35 s divided by 0.02 s gives 17 whole steps. The
  // added 1e-9 keeps a quotient that rounding left just under a whole number from losing a step.
  EXPECT_EQ(probe->fixedUpdates, fixed + fixedSteps);
  // The sequence resumes once, however many frames passed while the app was away.
  EXPECT_EQ(timed->steps, steps + 1);
  EXPECT_EQ(invoked, 1);
}

TEST_F(BackgroundTest, OnlyTheBackgroundHooksRunMeanwhile) {
  HookJournal hooks(journal);
  engine.AddHook(&hooks);
  Application::SetCoveredByAd(true);
  // Drops the probe's pause message, leaving only what the next frame writes.
  journal.Take();
  engine.Frame();
  EXPECT_EQ(journal.Take(), "BackgroundUpdate BackgroundRender");
  Application::SetCoveredByAd(false);
  journal.Take();
  // At 0.1 s the frame is longer than a fixed step of 0.02 s, so FixedStep is certain to be
  // called.
  engine.Frame(0.1);
  const std::string frame = journal.Take();
  EXPECT_EQ(frame.find("Background"), std::string::npos) << frame;
  // Searching backwards from position 0 can match only at the start, so this checks that the
  // frame's first entry is FixedStep.
  EXPECT_EQ(frame.rfind("FixedStep", 0), 0u) << frame;
  EXPECT_NE(frame.find("FixedStep AfterUpdate Render"), std::string::npos) << frame;
  // The hook is a local object and the engine outlives it, so it must be taken out before the test
  // returns.
  engine.RemoveHook(&hooks);
}

TEST_F(BackgroundTest, TheFirstFrameBackTakesTheTimeAwayClamped) {
  const double gameTime = engine.time().time;
  Application::SetCoveredByAd(true);
  Frames(120);  // 2 s away
  Application::SetCoveredByAd(false);
  engine.Frame();
  // 120 frames away make 2 s, and the returning frame adds its own 1/60 s. The unscaled delta
  // reports all of it, while only deltaTime and the game clock are clamped.
  EXPECT_NEAR(engine.time().unscaledDeltaTime, 2.0 + 1.0 / 60, 1e-9);
  EXPECT_NEAR(engine.time().deltaTime, TimeState::kMaxDelta, 1e-9);
  EXPECT_NEAR(engine.time().time, gameTime + TimeState::kMaxDelta, 1e-9);
  engine.Frame();
  // The time away is charged once: the second frame back is an ordinary one.
  EXPECT_NEAR(engine.time().unscaledDeltaTime, 1.0 / 60, 1e-9);
}

TEST_F(BackgroundTest, ARealtimeWaitThatEndsAwayEndsInTheFirstFrameBack) {
  timed->StartCoroutine(timed->RealtimeThenNote(0.5));
  Application::SetPaused(true);
  Frames(60);
  // The half-second wait ran out midway through the second spent away, yet only the pause is
  // noted. The sequence resumes in the frame after the return.
  EXPECT_EQ(journal.Take(), "A.Pause(true)");
  Application::SetPaused(false);
  EXPECT_EQ(journal.Take(), "A.Pause(false)");
  engine.Frame();
  EXPECT_EQ(journal.Take(), "realtime-wait-over");
}

// Each reason keeps the app away on its own; only the last one to go
// brings it back, and a change that moves nothing says nothing.
TEST_F(BackgroundTest, PauseNotificationsFollowGoingAwayAndComingBackOnly) {
  object->AddComponent<Probe>("B", &journal);
  journal.Take();
  struct Step {
    const char* what;
    void (*act)();
    const char* expected;
    bool away;
  };
  // The steps share one engine and build on each other, so their order matters. The expected text
  // is empty wherever the app was already away, or already back, before the step.
  const Step steps[] = {
      {"player away", [] { Application::SetPaused(true); }, "A.Pause(true) B.Pause(true)", true},
      {"player away again", [] { Application::SetPaused(true); }, "", true},
      {"ad over it", [] { Application::SetCoveredByAd(true); }, "", true},
      {"player back, ad still up", [] { Application::SetPaused(false); }, "", true},
      {"ad closed", [] { Application::SetCoveredByAd(false); }, "A.Pause(false) B.Pause(false)", false},
      {"ad closed again", [] { Application::SetCoveredByAd(false); }, "", false},
      {"player back when not away", [] { Application::SetPaused(false); }, "", false},
      {"ad opens", [] { Application::SetCoveredByAd(true); }, "A.Pause(true) B.Pause(true)", true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(journal.Take(), step.expected);
    // Checked apart from the messages, because the app must count as paused while only the
    // advertisement covers it.
    EXPECT_EQ(Application::isPaused(), step.away);
  }
}

}  // namespace
