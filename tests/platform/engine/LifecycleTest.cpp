#include <gtest/gtest.h>

#include <functional>

#include "Probe.h"
#include "platform/engine/Log.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Probe;

namespace {

class LifecycleTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the engine, whose teardown still reports
  Engine engine;
};

struct LifecycleCase {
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

Probe* AddProbe(GameObject* object, const char* label, Journal& journal, bool enabled = true) {
  // Disabled before attaching, as a scene stores a disabled component.
  auto* probe = object->AddComponent<Probe>(label, &journal);
  if (!enabled) probe->SetEnabled(false);
  return probe;
}

INSTANTIATE_TEST_SUITE_P(
    Contract, LifecycleTable,
    ::testing::Values(
        LifecycleCase{"AddToActiveObject",
                      [](Journal& j) {
                        AddProbe(GameObject::Create("a"), "A", j);
                        Engine::Current().Frame();
                      },
                      "A.Awake A.OnEnable A.Pause(false) A.Start"},
        LifecycleCase{"DisabledComponentAwakesButNeverStarts",
                      [](Journal& j) {
                        auto* object = GameObject::Create("a");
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
                        j.Take();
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
                        j.Add(std::to_string(object->AllComponents().size()));
                      },
                      "A.OnDisable A.OnDestroy 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, DestroyedObjectReadsAsNoneAfterTheFrame) {
  auto* object = GameObject::Create("a");
  auto* probe = object->AddComponent<Probe>("A", &journal);
  Ref<GameObject> objectRef(object);
  Ref<Probe> probeRef(probe);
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
  for (int i = 0; i < 59; ++i) engine.Frame();
  EXPECT_TRUE(object);
  engine.Frame();
  EXPECT_FALSE(object);
}

TEST_F(LifecycleTest, StartRunsBeforeTheFirstUpdateAndOnlyOnce) {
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
      spawned = true;
      GameObject::Create("late")->AddComponent<Probe>("L", journal, true);
    }
  };
  GameObject::Create("s")->AddComponent<Spawner>()->journal = &journal;
  engine.Frame();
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
  object->AddComponent<Late>("Late", &journal, true);
  object->AddComponent<Probe>("Default", &journal, true);
  object->AddComponent<Early>("Early", &journal, true);
  engine.Frame();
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
    DontDestroyOnLoad(kept);
    GameObject::Create("Gone")->AddComponent<Probe>("G", &journal);
  });
  engine.scenes().Register("Two", [] { GameObject::Create("Fresh"); });
  engine.scenes().LoadScene("One");
  engine.Frame();
  journal.Take();
  engine.scenes().LoadScene("Two");
  engine.Frame();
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
  holder->inner = part;
  holder->outer = outside;
  holder->value = 7;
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
  EXPECT_EQ(root->GetChild(2), nullptr);
  EXPECT_EQ(root->FindChild("B/Deep"), deep);
  EXPECT_EQ(root->FindChild("Missing"), nullptr);
  deep->SetParent(root);
  EXPECT_EQ(root->childCount(), 3);
  EXPECT_EQ(deep->siblingIndex(), 2);
  EXPECT_EQ(b->childCount(), 0);
}

TEST_F(LifecycleTest, SceneStartsComeAfterEveryAwakeOfTheScene) {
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
  engine.scenes().LoadScene("Nowhere");
  engine.Frame();
  Logger::Instance().RemoveSink(capture);
  EXPECT_EQ(capture->CountContaining("'Nowhere'"), 1);
  EXPECT_EQ(engine.scenes().GetActiveScene().name, "Here");
  EXPECT_NE(FindObject("x"), nullptr);
}

}  // namespace
