/*
 * These tests pin down when coroutines, delayed invokes and fixed steps run relative to frames,
 * time scale and object state. A Sequencer component supplies the routines and stamps each step
 * with the frame number, so a journal such as "done@61" shows both order and timing. The fixture
 * attaches one to a fresh object before any frame has run, at frame 0. Tests then start a routine,
 * step frames of 1/60 s and compare the journal, which Take() empties.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/engine/Log.h"

using namespace engine;
using testing_support::Journal;

namespace {

// Records when each step of its sequences runs, as frame numbers.
class Sequencer : public Component {
 public:
  Journal* journal = nullptr;

  // The label is taken by value because a coroutine keeps its parameters across suspension; a
  // reference to the caller's temporary string would dangle once the wait begins.
  Routine WaitThenNote(double seconds, std::string label) {
    co_await WaitForSeconds{seconds};
    Note(label);
  }
  Routine RealtimeThenNote(double seconds, std::string label) {
    co_await WaitForSecondsRealtime{seconds};
    Note(label);
  }
  // Has no end of its own, so it goes on until something stops it, which makes it the tool for
  // testing the stop rules.
  Routine EveryFrame(std::string label) {
    for (;;) {
      Note(label);
      co_await NextFrame{};
    }
  }
  Routine Nested() {
    Note("outer-begin");
    // Awaiting another routine runs it within this one, and the line after it is reached only when
    // the inner routine has finished.
    co_await WaitThenNote(0.05, "inner");
    Note("outer-end");
  }
  void Note(const std::string& label) {
    journal->Add(label + "@" + std::to_string(Engine::Current().time().frameCount));
  }
};

// The members are public because the lambdas in StopRules reach them through a SequenceTest&,
// which protected access from a derived test class would not permit.
class SequenceTest : public ::testing::Test {
 public:
  void SetUp() override {
    object = GameObject::Create("seq");
    seq = object->AddComponent<Sequencer>();
    seq->journal = &journal;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame();
  }
  Journal journal;  // outlives the engine, whose teardown still reports
  Engine engine;
  GameObject* object = nullptr;
  Sequencer* seq = nullptr;
};

TEST_F(SequenceTest, WaitForSecondsCountsFromTheEndOfTheAskingFrame) {
  engine.Frame();  // frame 1
  seq->StartCoroutine(seq->WaitThenNote(1.0, "done"));
  Frames(61);
  // Asked after frame 1, one second is 60 further frames, which gives frame 61; the frame of
  // asking does not count towards the wait.
  EXPECT_EQ(journal.Take(), "done@61");
}

// One row of the table: the time scale, the frames to run and the whole journal expected. The
// realtime wait of 0.05 s is three frames, so "real@3" is in each row, while at scale 0 the scaled
// wait never ends.
struct ScaleCase {
  double timeScale;
  int frames;
  const char* expected;
};

class TimeScaleTable : public SequenceTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TimeScaleTable, ScaledWaitsFollowTheTimeScaleButRealtimeWaitsDoNot) {
  Time::SetTimeScale(GetParam().timeScale);
  seq->StartCoroutine(seq->WaitThenNote(1e-6, "scaled"));
  seq->StartCoroutine(seq->RealtimeThenNote(0.05, "real"));
  Frames(GetParam().frames);
  EXPECT_EQ(journal.Take(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Contract, TimeScaleTable,
                         ::testing::Values(ScaleCase{1.0, 10, "scaled@1 real@3"},
                                           // 1/60 s at 0.00001 is 1.67e-7 s: six frames for 1e-6 s.
                                           ScaleCase{0.00001, 10, "real@3 scaled@6"}, ScaleCase{0.0, 200, "real@3"}));

TEST_F(SequenceTest, FixedStepsFollowScaledTime) {
  auto* probe = object->AddComponent<testing_support::Probe>("P", &journal);
  struct Case {
    double scale;
    int expectedSteps;
  };
  for (const Case& c : {Case{1.0, 50}, Case{0.5, 25}, Case{0.0, 0}}) {
    Time::SetTimeScale(c.scale);
    engine.Frame();  // the new scale applies from this frame
    // The counter runs on across the cases, so only the difference is compared. Sixty frames are
    // one second, 50 steps at full scale and 25 at half; the tolerance of one allows for a step
    // that falls at the edge of the window.
    const int before = probe->fixedUpdates;
    Frames(60);
    EXPECT_NEAR(probe->fixedUpdates - before, c.expectedSteps, 1) << "time scale " << c.scale;
  }
}

TEST_F(SequenceTest, DeltaTimeIsClampedAndScaledWhileUnscaledIsNot) {
  Time::SetTimeScale(0.5);
  engine.Frame(1.0);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
  // The clamp comes before the scale: one second becomes 0.3333 and then 0.16665. Scaling first
  // would give 0.5, clamped to 0.3333.
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.3333f * 0.5f);
}

TEST_F(SequenceTest, NestedRoutineRunsAtOnceAndTheOuterGoesOnWhenItEnds) {
  seq->StartCoroutine(seq->Nested());
  Frames(4);
  // The first part runs inside StartCoroutine, before any frame, hence @0. The inner wait of 0.05
  // s ends in frame 3, and the outer routine continues in that same frame.
  EXPECT_EQ(journal.Take(), "outer-begin@0 inner@3 outer-end@3");
}

TEST_F(SequenceTest, StopRules) {
  struct Case {
    const char* name;
    std::function<void(SequenceTest&)> interrupt;
    bool keepsRunning;
  };
  const Case cases[] = {
      {"disabling the component", [](SequenceTest& t) { t.seq->SetEnabled(false); }, true},
      {"deactivating the object, even when reactivated",
       [](SequenceTest& t) {
         t.object->SetActive(false);
         t.object->SetActive(true);
       },
       false},
      {"deactivating a parent",
       [](SequenceTest& t) {
         auto* parent = GameObject::Create("parent");
         t.object->SetParent(parent);
         parent->SetActive(false);
         parent->SetActive(true);
       },
       false},
      {"destroying the component", [](SequenceTest& t) { Destroy(t.seq); }, false},
      {"StopAllCoroutines", [](SequenceTest& t) { t.seq->StopAllCoroutines(); }, false},
  };
  for (const auto& c : cases) {
    // Each case gets its own object, since most interruptions leave the previous one unusable or
    // without running routines.
    object = GameObject::Create("seq");
    seq = object->AddComponent<Sequencer>();
    seq->journal = &journal;
    seq->StartCoroutine(seq->EveryFrame("tick"));
    // Drops the tick written while starting, so what is found later comes from after the start.
    journal.Take();
    c.interrupt(*this);
    Frames(2);
    EXPECT_EQ(!journal.Take().empty(), c.keepsRunning) << c.name;
    // The disabled component's routine is still running, and without this its ticks would land in
    // the next case's journal.
    Destroy(object);
    engine.Frame();
  }
}

TEST_F(SequenceTest, StartingOnAnInactiveObjectIsRefusedWithALogLine) {
  auto capture = std::make_shared<CaptureSink>();
  Logger::Instance().AddSink(capture);
  object->SetActive(false);
  // A refused start gives back an empty handle, and the body does not run even to its first wait,
  // as the empty journal shows.
  EXPECT_FALSE(seq->StartCoroutine(seq->EveryFrame("tick")));
  Logger::Instance().RemoveSink(capture);
  EXPECT_EQ(capture->CountContaining("game object 'seq' is inactive"), 1);
  EXPECT_EQ(journal.Take(), "");
}

TEST_F(SequenceTest, StopCoroutineStopsOnlyThatOne) {
  auto first = seq->StartCoroutine(seq->EveryFrame("a"));
  seq->StartCoroutine(seq->EveryFrame("b"));
  journal.Take();
  seq->StopCoroutine(first);
  engine.Frame();
  EXPECT_EQ(journal.Take(), "b@1");
}

TEST_F(SequenceTest, InvokeFiresWhileInactiveAndStopsWithCancelOrDestruction) {
  int fired = 0;
  seq->Invoke(
      "Tick", [&] { ++fired; }, 0.5);
  object->SetActive(false);
  // Thirty frames are the 0.5 s of the delay, so the call is due in the last of them.
  Frames(30);
  EXPECT_EQ(fired, 1) << "invokes keep firing on inactive objects";

  seq->InvokeRepeating(
      "Repeat", [&] { ++fired; }, 0.1, 0.1);
  Frames(12);  // 0.2 s: two calls
  EXPECT_TRUE(seq->IsInvoking("Repeat"));
  seq->CancelInvoke("Repeat");
  Frames(30);
  EXPECT_EQ(fired, 3);

  seq->Invoke(
      "Late", [&] { ++fired; }, 0.1);
  Destroy(object);
  Frames(30);
  // Still the one Tick and two Repeats, with Late cancelled before its 0.1 s were over.
  EXPECT_EQ(fired, 3) << "destruction cancels";
}

TEST_F(SequenceTest, InvokeStandsStillAtTimeScaleZero) {
  int fired = 0;
  Time::SetTimeScale(0);
  seq->Invoke(
      "Tick", [&] { ++fired; }, 0.1);
  Frames(100);
  EXPECT_EQ(fired, 0);
  Time::SetTimeScale(1);
  // The 0.1 s delay needs six frames and one is spare. Had the 100 frames at scale zero counted,
  // the call would have fired before this.
  Frames(7);
  EXPECT_EQ(fired, 1);
}

TEST_F(SequenceTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
  struct Late : Component {
    Journal* journal;
    void LateUpdate() override { journal->Add("late"); }
  };
  object->AddComponent<Late>()->journal = &journal;
  // Brings the first component through its start-up, and the lines of that frame are thrown away.
  engine.Frame();
  journal.Take();
  struct Runner : Component {
    Journal* journal;
    bool started = false;
    Routine AtEnd() {
      co_await EndOfFrame{};
      journal->Add("end");
    }
    void Update() override {
      // Update runs each frame, but the routine must be started only once.
      if (started) return;
      started = true;
      StartCoroutine(AtEnd());
    }
  };
  object->AddComponent<Runner>()->journal = &journal;
  engine.Frame();
  EXPECT_EQ(journal.Take(), "late end");
}

TEST_F(SequenceTest, UntilResumesOnceThePredicateHolds) {
  bool ready = false;
  struct Waiter : Component {
    Journal* journal;
    bool* flag;
    Routine Go() {
      // The predicate reads the flag through the component, so the component and the flag it
      // points to must live as long as the wait.
      co_await Until{[this] { return *flag; }};
      journal->Add("ready");
    }
  };
  auto* waiter = object->AddComponent<Waiter>();
  waiter->journal = &journal;
  waiter->flag = &ready;
  waiter->StartCoroutine(waiter->Go());
  Frames(5);
  EXPECT_EQ(journal.Take(), "");
  ready = true;
  engine.Frame();
  EXPECT_EQ(journal.Take(), "ready");
}

}  // namespace
