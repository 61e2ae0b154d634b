/*
 * Runs small scenes on a real engine and checks which callbacks reach a component, in what order,
 * and what survives when objects are destroyed, copied, reparented or carried across scene loads.
 * Probes write their label and callback name into a shared Journal, and a test compares the joined
 * entries with an expected string. Two tables of cases share this scheme: the first covers the
 * plain order, the second covers callbacks that change the engine or throw while it walks its
 * lists. The remaining tests use a fixture and mostly check object state directly. Time moves only
 * through Frame, by 1/60 s a call, so delays and 0.02 s fixed steps can be counted in frames. A
 * journal has to outlive the engine whose probes write to it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Probe.h"
#include "platform/engine/Log.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Probe;

namespace {

// gtest builds a new fixture object for every test, so the clock, the scenes and the journal start
// afresh, and frame counts in a test can be worked out from zero.
class LifecycleTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the engine, whose teardown still reports
  Engine engine;
};

// One row of a table: act drives the engine that the test body has just built, reaching it through
// Engine::Current(), and expected is the whole journal afterwards, entries separated by single
// spaces. A "|" in it is an entry the case adds itself to mark a point in time.
struct LifecycleCase {
  // Becomes the suffix of the gtest test name, so it may hold only letters, digits and underscores
  // and has to be unique within its table.
  const char* name;
  std::function<void(Journal&)> act;
  const char* expected;
};

class LifecycleTable : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTable, CallbacksArriveInContractOrder) {
  Journal journal;  // outlives the engine, whose teardown still reports
  Engine engine;
  GetParam().act(journal);
  EXPECT_EQ(journal.Take(), GetParam().expected);
}

// On an active object Awake, OnEnable and Pause(false) have already run when this returns. A case
// that needs to set throwIn or a handler for one of those has to deactivate the object first, as
// ThrowFromAwake does.
Probe* AddProbe(GameObject* object, const char* label, Journal& journal, bool enabled = true) {
  // Disabled before attaching, as a scene stores a disabled component.
  auto* probe = object->AddComponent<Probe>(label, &journal);
  if (!enabled) probe->SetEnabled(false);
  return probe;
}

INSTANTIATE_TEST_SUITE_P(Contract, LifecycleTable,
                         ::testing::Values(LifecycleCase{"AddToActiveObject",
                                                         [](Journal& j) {
                                                           AddProbe(GameObject::Create("a"), "A", j);
                                                           // The first three entries come from AddComponent
                                                           // itself; Start waits for the frame.
                                                           Engine::Current().Frame();
                                                         },
                                                         "A.Awake A.OnEnable A.Pause(false) A.Start"},
                                           LifecycleCase{"DisabledComponentAwakesButNeverStarts",
                                                         [](Journal& j) {
                                                           auto* object = GameObject::Create("a");
                                                           // Keeping the object inactive lets the probe be
                                                           // disabled before any callback is due. Activation
                                                           // then brings Awake and Pause(false) but no
                                                           // OnEnable, and the frame brings no Start. Enabling
                                                           // supplies OnEnable at once and Start in the
                                                           // following frame.
                                                           object->SetActive(false);
                                                           auto* probe = AddProbe(object, "A", j);
                                                           probe->SetEnabled(false);
                                                           object->SetActive(true);
                                                           Engine::Current().Frame();
                                                           j.Add("|");
                                                           probe->SetEnabled(true);
                                                           Engine::Current().Frame();
                                                         },
                                                         "A.Awake A.Pause(false) | A.OnEnable A.Start"},
                                           LifecycleCase{"InactiveObjectWaitsForActivation",
                                                         [](Journal& j) {
                                                           auto* object = GameObject::Create("a");
                                                           object->SetActive(false);
                                                           AddProbe(object, "A", j);
                                                           // A whole frame on an inactive object leaves the
                                                           // journal empty, which is why the expected text
                                                           // opens with the bar. No frame follows the
                                                           // activation, so Start is absent.
                                                           Engine::Current().Frame();
                                                           j.Add("|");
                                                           object->SetActive(true);
                                                         },
                                                         "| A.Awake A.OnEnable A.Pause(false)"},
                                           LifecycleCase{"ParentDeactivationReachesChildren",
                                                         [](Journal& j) {
                                                           auto* parent = GameObject::Create("p");
                                                           auto* child = GameObject::Create("c", parent);
                                                           AddProbe(parent, "P", j);
                                                           AddProbe(child, "C", j);
                                                           Engine::Current().Frame();
                                                           // Take returns the entries and empties the journal,
                                                           // so the set-up callbacks drop out of the
                                                           // comparison.
                                                           j.Take();
                                                           // The parent's probe is told before the child's, in
                                                           // both directions. Reactivation repeats neither
                                                           // Awake, Pause(false) nor Start, even though a frame
                                                           // follows.
                                                           parent->SetActive(false);
                                                           j.Add("|");
                                                           parent->SetActive(true);
                                                           Engine::Current().Frame();
                                                         },
                                                         "P.OnDisable C.OnDisable | P.OnEnable C.OnEnable"},
                                           LifecycleCase{"ChildOfInactiveParentStaysAsleep",
                                                         [](Journal& j) {
                                                           auto* parent = GameObject::Create("p");
                                                           parent->SetActive(false);
                                                           auto* child = GameObject::Create("c", parent);
                                                           AddProbe(child, "C", j);
                                                           // Switching the child's own flag off and on has no
                                                           // effect while the parent is inactive. The child
                                                           // wakes only when both flags are on, so the entries
                                                           // come after the bar.
                                                           child->SetActive(false);
                                                           child->SetActive(true);
                                                           j.Add("|");
                                                           parent->SetActive(true);
                                                         },
                                                         "| C.Awake C.OnEnable C.Pause(false)"},
                                           LifecycleCase{"DestroyDisablesAtOnceAndDestroysAtFrameEnd",
                                                         [](Journal& j) {
                                                           auto* object = GameObject::Create("a");
                                                           AddProbe(object, "A", j);
                                                           Engine::Current().Frame();
                                                           j.Take();
                                                           // OnDisable arrives inside this call, before the
                                                           // bar. OnDestroy is held back to the end of the next
                                                           // frame, so code later in the same frame can still
                                                           // use the object.
                                                           Destroy(object);
                                                           j.Add("|");
                                                           Engine::Current().Frame();
                                                         },
                                                         "A.OnDisable | A.OnDestroy"},
                                           LifecycleCase{"NeverActiveComponentGetsNoOnDestroy",
                                                         [](Journal& j) {
                                                           auto* object = GameObject::Create("a");
                                                           object->SetActive(false);
                                                           AddProbe(object, "A", j);
                                                           // The probe was never awake, so it gets neither
                                                           // OnDisable nor OnDestroy. The closing "end" entry
                                                           // shows that the case ran through and that nothing
                                                           // came before it.
                                                           Destroy(object);
                                                           Engine::Current().Frame();
                                                           j.Add("end");
                                                         },
                                                         "end"},
                                           LifecycleCase{"DestroyedComponentOnly",
                                                         [](Journal& j) {
                                                           auto* object = GameObject::Create("a");
                                                           auto* a = AddProbe(object, "A", j);
                                                           AddProbe(object, "B", j);
                                                           Engine::Current().Frame();
                                                           j.Take();
                                                           Destroy(a);
                                                           Engine::Current().Frame();
                                                           // Two components are left once A is gone: B and one
                                                           // that the object has besides the probes added here.
                                                           j.Add(std::to_string(object->AllComponents().size()));
                                                         },
                                                         "A.OnDisable A.OnDestroy 2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Callbacks that change the engine while it walks its lists, and callbacks
// that throw: each walk carries on with the next callback. An error logged
// by the engine shows in the journal as "error", a warning as "warning".
class JournalLogSink : public LogSink {
 public:
  explicit JournalLogSink(Journal* journal) : journal_(journal) {}
  // Other levels are dropped, so ordinary log lines cannot disturb the expected strings. The text
  // is left out as well: a case states only where in the order a failure was reported.
  void Write(const LogRecord& record) override {
    if (record.level == LogLevel::Error) journal_->Add("error");
    if (record.level == LogLevel::Warning) journal_->Add("warning");
  }

 private:
  // Not owned; the journal has to outlive the sink's registration with the logger.
  Journal* journal_;
};

// Keeps a sink registered for the length of a scope. The logger is a process-wide instance, so a
// sink left behind by an early return from a failed ASSERT would go on receiving the lines of
// later tests.
struct SinkScope {
  // Registers the member and not the parameter, which is empty after the move. The destructor
  // needs the same pointer to take the sink out again.
  explicit SinkScope(std::shared_ptr<LogSink> added) : sink(std::move(added)) { Logger::Instance().AddSink(sink); }
  ~SinkScope() { Logger::Instance().RemoveSink(sink); }
  std::shared_ptr<LogSink> sink;
};

// Takes the same case type as LifecycleTable but is a suite of its own, because its test body also
// routes logged errors and warnings into the journal.
class ReentrantTable : public ::testing::TestWithParam<LifecycleCase> {};

// Declaration order matters here: the engine ends with the inner block, while the sink and the
// journal it may still write to are alive. The result is copied out first, so entries from the
// teardown stay out of the comparison.
TEST_P(ReentrantTable, EveryWalkCarriesOn) {
  Journal journal;
  SinkScope logs(std::make_shared<JournalLogSink>(&journal));
  std::string journaled;
  {
    Engine engine;
    GetParam().act(journal);
    journaled = journal.Take();  // before the engine's teardown reports
  }
  EXPECT_EQ(journaled, GetParam().expected);
}

void Frames(int n) {
  for (int i = 0; i < n; ++i) Engine::Current().Frame();
}

// Two probes on two objects, started, with the journal cleared.
std::pair<Probe*, Probe*> StartedPair(Journal& j) {
  // After the one frame both probes have had Start and the clock stands at 1/60 s, so the next
  // frame is the first to contain a fixed step. a is made before b and is therefore visited first,
  // which the expected strings rely on. These probes journal Update only if a case gives them an
  // Update handler, even an empty one, or sets throwIn to "Update".
  auto* a = AddProbe(GameObject::Create("a"), "A", j);
  auto* b = AddProbe(GameObject::Create("b"), "B", j);
  Frames(1);
  j.Take();
  return {a, b};
}

// Runs as far as the first co_await inside StartCoroutine, so "co:1" is journaled by the caller's
// own statement and "co:2" one frame later. The journal is passed as a pointer because the routine
// outlives the call that made it.
Routine Steps(Journal* j, bool throwAtTheEnd) {
  j->Add("co:1");
  co_await NextFrame{};
  j->Add("co:2");
  if (throwAtTheEnd) throw std::runtime_error("the sequence broke");
  co_await NextFrame{};
  j->Add("co:3");
}

// Waits on a condition that throws when it is next asked.
Routine WaitOnABrokenCondition(Journal* j) {
  j->Add("wait");
  // The counter lives inside the lambda, hence mutable. The first question answers false so that
  // the routine really is suspended; the second one throws, at a time when the engine is doing the
  // asking and no caller of StartCoroutine is there to catch it.
  co_await Until{[asked = 0]() mutable -> bool {
    if (asked++ == 0) return false;
    throw std::runtime_error("the condition broke");
  }};
  // Would appear if a condition that throws were taken as fulfilled.
  j->Add("never");
}

// The engine is handed the bare address of a hook, so a hook made as a local has to be removed
// before its scope ends.
struct JournalHook : FrameHook {
  JournalHook(const char* label, Journal& journal) : label(label), journal(journal) {}
  void AfterUpdate() override {
    // Journaled before the extra action, so the label shows even when that action throws or
    // removes the hook.
    journal.Add(label);
    if (onAfterUpdate) onAfterUpdate();
  }
  const char* label;
  Journal& journal;
  std::function<void()> onAfterUpdate;
};

INSTANTIATE_TEST_SUITE_P(
    Reentrant, ReentrantTable,
    ::testing::Values(
        LifecycleCase{"DelayedDestroyWhoseOnDisableDestroysWithDelay",
                      [](Journal& j) {
                        auto [a, b] = StartedPair(j);
                        auto* c = AddProbe(GameObject::Create("c"), "C", j);
                        // Schedules another delayed destroy while the engine is working through
                        // those already due, so the list grows under the walk. C, due in the same
                        // frame, must still get its turn.
                        a->on["OnDisable"] = [b] { Destroy(b->gameObject(), 0.05); };
                        Destroy(a->gameObject(), 0.01);
                        Destroy(c->gameObject(), 0.01);  // walked after the list has grown
                        Frames(1);
                        j.Add("|");
                        // One frame is 0.0167 s, past the 0.01 s of a and c. b's 0.05 s is about
                        // three frames more, so five leave room for rounding.
                        Frames(5);
                      },
                      "C.Awake C.OnEnable C.Pause(false) C.Start A.OnDisable C.OnDisable A.OnDestroy C.OnDestroy | "
                      "B.OnDisable B.OnDestroy"},
        LifecycleCase{"DestroyFromOnDisableDuringUpdate",
                      [](Journal& j) {
                        auto [a, b] = StartedPair(j);
                        a->on["Update"] = [a] { Destroy(a->gameObject()); };
                        a->on["OnDisable"] = [b] { Destroy(b->gameObject()); };
                        // The empty handler exists only to make an update of B visible. It does
                        // not appear, because B is already disabled by the time the walk would
                        // reach it.
                        b->on["Update"] = [] {};
                        Frames(2);
                      },
                      "A.Update A.OnDisable B.OnDisable A.OnDestroy B.OnDestroy"},
        LifecycleCase{"DestroyWithDelayFromOnDestroy",
                      [](Journal& j) {
                        auto [a, b] = StartedPair(j);
                        // Here the new request is made while the frame-end destruction is running.
                        // Two more frames are 0.033 s, short of the 0.05 s delay, so nothing
                        // stands between the bars; three further frames bring the total to 0.083
                        // s.
                        a->on["OnDestroy"] = [b] { Destroy(b->gameObject(), 0.05); };
                        Destroy(a->gameObject());
                        Frames(1);
                        j.Add("|");
                        Frames(2);
                        j.Add("|");
                        Frames(3);
                      },
                      "A.OnDisable A.OnDestroy | | B.OnDisable B.OnDestroy"},
        LifecycleCase{"AddComponentFromUpdate",
                      [](Journal& j) {
                        auto [a, b] = StartedPair(j);
                        a->on["Update"] = [&j, a, added = false]() mutable {
                          // exchange returns the old flag, so L is added only once. It wakes
                          // inside this call, gets Start and LateUpdate in the same frame, and has
                          // its first Update a frame later.
                          if (!std::exchange(added, true)) a->gameObject()->AddComponent<Probe>("L", &j, true);
                        };
                        Frames(1);
                        j.Add("|");
                        Frames(1);
                      },
                      "A.Update L.Awake L.OnEnable L.Pause(false) L.Start L.LateUpdate | "
                      "L.FixedUpdate A.Update L.Update L.LateUpdate"},
        LifecycleCase{"RemoveHooksFromAHook",
                      [](Journal& j) {
                        Engine& engine = Engine::Current();
                        JournalHook h1("H1", j), h2("H2", j), h3("H3", j);
                        // A hook that removes itself must not make the walk skip its neighbour: H2
                        // still runs. H2 then removes H3 before H3's turn, so H3 is not called
                        // even in this frame.
                        h1.onAfterUpdate = [&] { engine.RemoveHook(&h1); };
                        h2.onAfterUpdate = [&] { engine.RemoveHook(&h3); };
                        for (auto* hook : {&h1, &h2, &h3}) engine.AddHook(hook);
                        Frames(1);
                        j.Add("|");
                        Frames(1);
                        // The hooks are locals of this lambda while the engine lives on after it.
                        // Two of them are already out by now, so the case also relies on a
                        // repeated removal having no effect.
                        for (auto* hook : {&h1, &h2, &h3}) engine.RemoveHook(hook);
                      },
                      "H1 H2 | H2"},
        LifecycleCase{"ReparentFromOnDisableWhileTheParentGoesInactive",
                      [](Journal& j) {
                        auto* parent = GameObject::Create("p");
                        auto* first = AddProbe(GameObject::Create("c1", parent), "C1", j);
                        AddProbe(GameObject::Create("c2", parent), "C2", j);
                        Frames(1);
                        j.Take();
                        // The child's own flag is still on, so as a root object it is active again
                        // and gets OnEnable at once, in the middle of the walk over the parent's
                        // children. That walk must still find c2.
                        first->on["OnDisable"] = [first] { first->gameObject()->SetParent(nullptr); };
                        parent->SetActive(false);  // c1 leaves, active again; c2 still follows its parent
                      },
                      "C1.OnDisable C1.OnEnable C2.OnDisable"},
        LifecycleCase{"ThrowFromAHook",
                      [](Journal& j) {
                        Engine& engine = Engine::Current();
                        JournalHook h1("H1", j), h2("H2", j);
                        // The error is logged and H2 runs after it. The same entries appear in the
                        // second frame, so a hook that throws stays registered.
                        h1.onAfterUpdate = [] { throw std::runtime_error("the service broke"); };
                        engine.AddHook(&h1);
                        engine.AddHook(&h2);
                        Frames(2);
                        engine.RemoveHook(&h1);
                        engine.RemoveHook(&h2);
                      },
                      "H1 error H2 H1 error H2"},
        LifecycleCase{"StartCoroutineFromOnDisable",
                      [](Journal& j) {
                        auto [a, b] = StartedPair(j);
                        // Set as a handler, this runs on both disables below. The first finds the
                        // object active and starts a sequence; the second finds it inactive and
                        // yields the warning instead.
                        a->on["OnDisable"] = [a, &j] { a->StartCoroutine(Steps(&j, false)); };
                        a->SetEnabled(false);  // disabling leaves its sequences running
                        Frames(1);
                        j.Add("|");
                        a->SetEnabled(true);
                        a->gameObject()->SetActive(false);  // an inactive object starts none
                        // Two frames would be enough for "co:3", yet it is absent: deactivating
                        // the object ended the sequence that disabling the component had left
                        // running.
                        Frames(2);
                      },
                      "A.OnDisable co:1 co:2 | A.OnEnable A.OnDisable warning"},
        LifecycleCase{"ThrowFromAwake",
                      [](Journal& j) {
                        auto* object = GameObject::Create("a");
                        // Awake would otherwise run inside AddComponent, before throwIn could be
                        // set.
                        object->SetActive(false);
                        AddProbe(object, "A", j)->throwIn = "Awake";
                        AddProbe(object, "B", j);
                        object->SetActive(true);
                        // A failed Awake costs the component nothing further: A still gets
                        // OnEnable, Pause(false) and Start, and B wakes as usual.
                        Frames(1);
                      },
                      "A.Awake error A.OnEnable A.Pause(false) B.Awake B.OnEnable B.Pause(false) A.Start B.Start"},
        LifecycleCase{"ThrowFromStart",
                      [](Journal& j) {
                        auto* a = AddProbe(GameObject::Create("a"), "A", j);
                        AddProbe(GameObject::Create("b"), "B", j);
                        // Setting this after the probe was attached is early enough, since Start
                        // waits for the first frame.
                        a->throwIn = "Start";
                        a->on["Update"] = [] {};
                        j.Take();
                        Frames(1);
                        j.Add("|");
                        // The second frame shows no further A.Start: a Start that threw counts as
                        // done, and updates go on.
                        Frames(1);
                      },
                      "A.Start error B.Start A.Update | A.Update"},
        LifecycleCase{"ThrowFromUpdate",
                      [](Journal& j) {
                        auto [a, b] = StartedPair(j);
                        a->throwIn = "Update";
                        b->on["Update"] = [] {};
                        Frames(1);
                        j.Add("|");
                        // Added between two frames, c joins the walk behind A, which throws again
                        // in the second frame. The error stops neither the older probe B nor the
                        // new one.
                        auto* c = AddProbe(GameObject::Create("c"), "C", j);
                        c->on["Update"] = [] {};
                        Frames(1);
                      },
                      "A.Update error B.Update | C.Awake C.OnEnable C.Pause(false) "
                      "C.Start A.Update error B.Update C.Update"},
        LifecycleCase{"ThrowFromACoroutine",
                      [](Journal& j) {
                        auto [a, b] = StartedPair(j);
                        a->StartCoroutine(Steps(&j, true));
                        b->StartCoroutine(Steps(&j, false));
                        // Both sequences journal "co:1" when started. In the first frame a's
                        // reaches "co:2" and ends with the error, while b's goes on to "co:2" and,
                        // a frame later, "co:3". The third frame has nothing left to run.
                        Frames(3);
                      },
                      "co:1 co:1 co:2 error co:2 co:3"},
        LifecycleCase{"ThrowFromACoroutinesCondition",
                      [](Journal& j) {
                        auto [a, b] = StartedPair(j);
                        b->StartCoroutine(Steps(&j, false));
                        // Started beside a healthy sequence, so the expected string shows that the
                        // error from the condition leaves the other one to reach "co:3".
                        a->StartCoroutine(WaitOnABrokenCondition(&j));
                        Frames(3);
                      },
                      "co:1 wait co:2 error co:3"},
        LifecycleCase{"ThrowFromAnInvoke",
                      [](Journal& j) {
                        auto [a, b] = StartedPair(j);
                        // The first tick is due at 0.01 s, within the first frame here. The next,
                        // 0.03 s on, is too late for the second frame at 0.033 s and falls in the
                        // third at 0.05 s. One tick after the bar therefore proves that a throwing
                        // repeat stays scheduled.
                        a->InvokeRepeating(
                            "Tick",
                            [&j] {
                              j.Add("tick");
                              throw std::runtime_error("the tick broke");
                            },
                            0.01, 0.03);
                        b->Invoke(
                            "Later", [&j] { j.Add("later"); }, 0.01);
                        Frames(1);
                        j.Add("|");
                        Frames(2);
                      },
                      "tick error later | tick error"},
        LifecycleCase{"ThrowFromOnDestroy",
                      [](Journal& j) {
                        auto* object = GameObject::Create("a");
                        AddProbe(object, "A", j)->throwIn = "OnDestroy";
                        AddProbe(object, "B", j);
                        Frames(1);
                        j.Take();
                        Destroy(object);
                        Frames(1);
                        // The lookup comes after the frame end, to show that the object leaves the
                        // engine even though one of its components threw on the way out.
                        j.Add(FindObject("a") ? "kept" : "gone");
                      },
                      "A.OnDisable B.OnDisable A.OnDestroy error B.OnDestroy gone"}),
    [](const auto& info) { return std::string(info.param.name); });

// Callback errors go to the log and do not reach the caller of Frame, so the line has to say where
// they came from. The three checks look for the class, the callback and the object's path from its
// root.
TEST_F(LifecycleTest, AThrowingCallbackIsLoggedOnceWithItsClassObjectAndMessage) {
  auto capture = std::make_shared<CaptureSink>();
  SinkScope logs(capture);
  auto* kid = GameObject::Create("Kid", GameObject::Create("Root"));
  kid->AddComponent<Probe>("A", &journal)->throwIn = "Update";
  engine.Frame();
  // An assertion, because with no matching line the loop below would pass without checking
  // anything.
  ASSERT_EQ(capture->CountContaining("A broke in Update"), 1);
  for (const auto& line : capture->Lines())
    if (line.find("A broke in Update") != std::string::npos) {
      EXPECT_NE(line.find("Probe"), std::string::npos) << line;
      EXPECT_NE(line.find("Update"), std::string::npos) << line;
      EXPECT_NE(line.find("Root/Kid"), std::string::npos) << line;
    }
}

// Each override calls through Base to the empty callback of Component before it counts. If
// reaching that empty callback made the engine drop the component from its walk, the counters
// would stop short of the frame count.
TEST_F(LifecycleTest, AnOverrideThatChainsToTheEmptyBaseKeepsBeingCalled) {
  struct Base : Component {};
  struct Chaining : Base {
    int fixed = 0, updates = 0, late = 0;
    void FixedUpdate() override {
      Base::FixedUpdate();
      ++fixed;
    }
    void Update() override {
      Base::Update();
      ++updates;
    }
    void LateUpdate() override {
      Base::LateUpdate();
      ++late;
    }
  };
  auto* chaining = GameObject::Create("a")->AddComponent<Chaining>();
  for (int i = 0; i < 6; ++i) engine.Frame();  // 0.1 s: five fixed steps
  EXPECT_EQ(chaining->updates, 6);
  EXPECT_EQ(chaining->late, 6);
  EXPECT_EQ(chaining->fixed, 5);
}

TEST_F(LifecycleTest, SetParentMovesTheWholeSubtreeIntoTheNewParentsScene) {
  auto* kept = GameObject::Create("Kept");
  DontDestroyOnLoad(kept);
  // The inner Create runs first, as its result is the parent argument. Nothing is built until the
  // Frame after LoadScene.
  engine.scenes().Register("Level", [] { GameObject::Create("Child", GameObject::Create("Moved")); });
  engine.scenes().LoadScene("Level");
  engine.Frame();
  GameObject* moved = FindObject("Moved");
  GameObject* child = FindObject("Child");
  ASSERT_TRUE(moved && child);
  moved->SetParent(kept);
  EXPECT_EQ(moved->sceneHandle(), kept->sceneHandle());
  // Only moved was reparented by name, so this is the check that descendants follow into the kept
  // scene.
  EXPECT_EQ(child->sceneHandle(), kept->sceneHandle());
  // Taken out of the kept tree, the child stays in its scene and survives the next load.
  child->SetParent(nullptr);
  engine.scenes().Register("Next", [] {});
  engine.scenes().LoadScene("Next");
  engine.Frame();
  // Compares with the old pointer, so it has to be the same object and not a new one of the same
  // name.
  EXPECT_EQ(FindObject("Child"), child);
}

TEST_F(LifecycleTest, AThrowingCopyLeavesInstantiateReadyForTheNextCopy) {
  struct Fragile : Component {
    Fragile() = default;
    // Stands for a component whose copy fails halfway through Instantiate, when the new object
    // already exists. The default constructor has to be declared because this one suppresses it,
    // and AddComponent builds the prefab's component with it.
    Fragile(const Fragile& other) : Component(other) { throw std::runtime_error("no copy today"); }
  };
  auto* prefab = GameObject::Create("Prefab");
  prefab->SetActive(false);
  prefab->AddComponent<Fragile>();
  EXPECT_THROW(Instantiate(prefab), std::runtime_error);
  // A building state left switched on by the exception would affect objects made later; the probe
  // at the end checks that by waking immediately.
  EXPECT_FALSE(engine.IsBuilding());
  engine.Frame();
  for (const auto& object : engine.objects()) EXPECT_NE(object->name(), "Prefab(Clone)") << "the half-made copy went";
  auto* fresh = GameObject::Create("Fresh");
  fresh->AddComponent<Probe>("F", &journal);
  EXPECT_EQ(journal.Take(), "F.Awake F.OnEnable F.Pause(false)") << "objects made afterwards wake at once";
}

// Copied references that pointed inside the prefab have to point inside the copy. The copy
// constructor makes that hard: one reference is gone before copying ends, and others change
// address, so the places to correct cannot simply be those where references were first made.
TEST_F(LifecycleTest, ReferencesMadeAndDroppedWhileCopyingArePointedRight) {
  struct Holder : Component {
    Holder() = default;
    // A temporary copy and an assignment, as a hand-written copy might make.
    Holder(const Holder& other) : Component(other) {
      Ref<GameObject> passing = other.inner;
      inner = passing;
      parts = other.parts;
      parts.reserve(parts.size() + 8);  // the copied references move
    }
    Ref<GameObject> inner;
    std::vector<Ref<GameObject>> parts;
  };
  auto* prefab = GameObject::Create("Prefab");
  auto* part = GameObject::Create("Part", prefab);
  auto* holder = prefab->AddComponent<Holder>();
  // All three references name the prefab's own child, so each has a counterpart in the copy.
  holder->inner = part;
  holder->parts = {part, part};
  auto* copy = Instantiate(prefab);
  auto* copied = copy->GetComponent<Holder>();
  GameObject* copiedPart = copy->FindChild("Part");
  EXPECT_EQ(copied->inner.get(), copiedPart);
  ASSERT_EQ(copied->parts.size(), 2u);
  EXPECT_EQ(copied->parts[0].get(), copiedPart);
  EXPECT_EQ(copied->parts[1].get(), copiedPart);
}

TEST_F(LifecycleTest, DestroyedObjectReadsAsNoneAfterTheFrame) {
  auto* object = GameObject::Create("a");
  auto* probe = object->AddComponent<Probe>("A", &journal);
  Ref<GameObject> objectRef(object);
  Ref<Probe> probeRef(probe);
  // Only the object is destroyed by name; the reference to its component must read as empty as
  // well once the frame has ended.
  Destroy(object);
  EXPECT_TRUE(objectRef) << "still there until the end of the frame";
  engine.Frame();
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(probeRef);
  EXPECT_EQ(FindObject("a"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime) {
  Ref<GameObject> object(GameObject::Create("a"));
  Destroy(object.get(), 1.0);
  // 59 frames are 0.983 s, just short of the delay. The 60th completes the second.
  for (int i = 0; i < 59; ++i) engine.Frame();
  EXPECT_TRUE(object);
  engine.Frame();
  EXPECT_FALSE(object);
}

TEST_F(LifecycleTest, StartRunsBeforeTheFirstUpdateAndOnlyOnce) {
  // The last argument makes the probe journal its fixed, normal and late updates without needing
  // handlers.
  auto* probe = GameObject::Create("a")->AddComponent<Probe>("A", &journal, true);
  journal.Take();
  engine.Frame();
  engine.Frame();
  // Frame 1 has a fixed step (1/60 s < 0.02 s is not enough) only from frame 2.
  EXPECT_EQ(journal.Take(), "A.Start A.Update A.LateUpdate A.FixedUpdate A.Update A.LateUpdate");
  EXPECT_EQ(probe->updates, 2);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdate) {
  struct Spawner : Component {
    Journal* journal = nullptr;
    bool spawned = false;
    void Update() override {
      if (spawned) return;
      // Set before the object is made, so later updates return early and one late object is all
      // there is.
      spawned = true;
      GameObject::Create("late")->AddComponent<Probe>("L", journal, true);
    }
  };
  // The pointer is filled in after attaching, which is early enough because Update first runs
  // inside Frame.
  GameObject::Create("s")->AddComponent<Spawner>()->journal = &journal;
  engine.Frame();
  // L wakes and starts in the middle of the frame but is left out of the Update walk in progress.
  // LateUpdate comes after that walk, so it already includes L.
  EXPECT_EQ(journal.Take(), "L.Awake L.OnEnable L.Pause(false) L.Start L.LateUpdate");
  engine.Frame();
  EXPECT_EQ(journal.Take(), "L.FixedUpdate L.Update L.LateUpdate");
}

TEST_F(LifecycleTest, ExecutionOrderRunsEarlierTypesFirst) {
  struct Late : Probe {
    using Probe::Probe;
    int ExecutionOrder() const override { return 100; }
  };
  struct Early : Probe {
    using Probe::Probe;
    int ExecutionOrder() const override { return -100; }
  };
  auto* object = GameObject::Create("a");
  // Attached in the reverse of the wanted order, so that attachment order cannot produce the
  // expected result by accident. The plain Probe falls between -100 and 100.
  object->AddComponent<Late>("Late", &journal, true);
  object->AddComponent<Probe>("Default", &journal, true);
  object->AddComponent<Early>("Early", &journal, true);
  engine.Frame();
  // The first frame holds the Start calls and no fixed step, so it is discarded. The second
  // contains all three kinds of update, and the order has to hold within each.
  journal.Take();
  engine.Frame();
  EXPECT_EQ(journal.Take(),
            "Early.FixedUpdate Default.FixedUpdate Late.FixedUpdate "
            "Early.Update Default.Update Late.Update "
            "Early.LateUpdate Default.LateUpdate Late.LateUpdate");
}

TEST_F(LifecycleTest, PauseNotificationsReachActiveComponents) {
  auto* active = GameObject::Create("a");
  active->AddComponent<Probe>("A", &journal);
  auto* inactive = GameObject::Create("b");
  inactive->AddComponent<Probe>("B", &journal);
  // B was awake and started out active, so what excludes it from the notifications is its present
  // state, not a missing Awake. They arrive inside SetPaused, with no frame needed.
  inactive->SetActive(false);
  journal.Take();
  Application::SetPaused(true);
  Application::SetPaused(false);
  EXPECT_EQ(journal.Take(), "A.Pause(true) A.Pause(false)");
  EXPECT_FALSE(Application::isPaused());
}

TEST_F(LifecycleTest, DontDestroyOnLoadKeepsTheWholeTreeAcrossSingleLoads) {
  engine.scenes().Register("One", [this] {
    auto* kept = GameObject::Create("Kept");
    GameObject::Create("KeptChild", kept)->AddComponent<Probe>("K", &journal);
    // Called on the root after its child exists, so the child has to be taken along. The K probe
    // sits on the child and would report a disable or destroy if it were left behind.
    DontDestroyOnLoad(kept);
    GameObject::Create("Gone")->AddComponent<Probe>("G", &journal);
  });
  engine.scenes().Register("Two", [] { GameObject::Create("Fresh"); });
  engine.scenes().LoadScene("One");
  engine.Frame();
  journal.Take();
  engine.scenes().LoadScene("Two");
  engine.Frame();
  // K's silence means the kept tree is not switched off and on again during the load.
  EXPECT_EQ(journal.Take(), "G.OnDisable G.OnDestroy");
  EXPECT_NE(FindObject("Kept"), nullptr);
  EXPECT_NE(FindObject("KeptChild"), nullptr);
  EXPECT_EQ(FindObject("Gone"), nullptr);
  EXPECT_EQ(engine.scenes().GetActiveScene().name, "Two");
}

TEST_F(LifecycleTest, InstantiateCopiesTheTreeAndRepointsInnerReferences) {
  struct Holder : Component {
    Ref<GameObject> inner;
    Ref<GameObject> outer;
    int value = 0;
  };
  auto* outside = GameObject::Create("Outside");
  auto* prefab = GameObject::Create("Prefab");
  prefab->SetTag("Customer");
  auto* part = GameObject::Create("Part", prefab);
  auto* holder = prefab->AddComponent<Holder>();
  // inner points into the tree being copied and outer points out of it. The two have to be treated
  // differently: the first moves to the copy's part, the second keeps its target.
  holder->inner = part;
  holder->outer = outside;
  holder->value = 7;
  // Done after the set-up, so the prefab serves as a dormant template and the copy is activated by
  // hand below.
  prefab->SetActive(false);

  auto* copy = Instantiate(prefab, Vector3(1, 2, 3), glm::identity<Quaternion>());
  copy->SetActive(true);
  auto* copied = copy->GetComponent<Holder>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->value, 7);
  EXPECT_EQ(copied->inner.get(), copy->FindChild("Part"));
  EXPECT_EQ(copied->outer.get(), outside) << "references out of the tree are kept";
  EXPECT_EQ(holder->inner.get(), part) << "the original is untouched";
  EXPECT_EQ(copy->tag(), "Customer");
  EXPECT_FLOAT_EQ(copy->transform()->position().y, 2.0f);
}

TEST_F(LifecycleTest, ObjectsFindChildrenByNameAndIndex) {
  auto* root = GameObject::Create("Root");
  auto* a = GameObject::Create("A", root);
  auto* b = GameObject::Create("B", root);
  auto* deep = GameObject::Create("Deep", b);
  EXPECT_EQ(root->GetChild(0), a);
  EXPECT_EQ(root->GetChild(1), b);
  // An index past the end gives null and no error.
  EXPECT_EQ(root->GetChild(2), nullptr);
  EXPECT_EQ(root->FindChild("B/Deep"), deep);
  EXPECT_EQ(root->FindChild("Missing"), nullptr);
  // Moving a child appends it after A and B, hence index 2, and takes it out of B's list in the
  // same step.
  deep->SetParent(root);
  EXPECT_EQ(root->childCount(), 3);
  EXPECT_EQ(deep->siblingIndex(), 2);
  EXPECT_EQ(b->childCount(), 0);
}

TEST_F(LifecycleTest, SceneStartsComeAfterEveryAwakeOfTheScene) {
  // The loaded notice separates the two phases: every object of the scene has been woken before
  // it, and no Start has run yet. A Start can therefore rely on the other objects of its scene
  // being awake.
  engine.scenes().AddSceneLoaded([this](const Scene& s, LoadSceneMode) { journal.Add("loaded:" + s.name); });
  engine.scenes().Register("Level", [this] {
    GameObject::Create("a")->AddComponent<Probe>("A", &journal);
    GameObject::Create("b")->AddComponent<Probe>("B", &journal);
  });
  engine.scenes().LoadScene("Level");
  EXPECT_EQ(journal.Take(), "") << "a load takes effect at the next frame";
  engine.Frame();
  EXPECT_EQ(journal.Take(),
            "A.Awake A.OnEnable A.Pause(false) B.Awake B.OnEnable B.Pause(false) loaded:Level A.Start B.Start");
}

TEST_F(LifecycleTest, UnknownSceneIsLoggedAndTheCurrentOneKeepsRunning) {
  auto capture = std::make_shared<CaptureSink>();
  Logger::Instance().AddSink(capture);
  engine.scenes().Register("Here", [] { GameObject::Create("x"); });
  engine.scenes().LoadScene("Here");
  engine.Frame();
  // The request is accepted here, and the check for one log line comes after the frame. The load
  // must fail before anything of the current scene is torn down, which is why x has to be found at
  // the end.
  engine.scenes().LoadScene("Nowhere");
  engine.Frame();
  Logger::Instance().RemoveSink(capture);
  EXPECT_EQ(capture->CountContaining("'Nowhere'"), 1);
  EXPECT_EQ(engine.scenes().GetActiveScene().name, "Here");
  EXPECT_NE(FindObject("x"), nullptr);
}

}  // namespace
