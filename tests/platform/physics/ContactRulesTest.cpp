// Who hears about which pair, step by step: every pair kind of the usual
// rules (static, kinematic, dynamic; solid or trigger), held overlapping for
// four steps and then ended by disabling one collider.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::RigidbodyConstraints;
using engine::Vector3;

// Runs a table of collider pairs through one fixed course and checks what both sides hear. Each
// case builds two overlapping boxes with a probe on either side, steps four times, disables one
// collider and steps three times more. A pair that counts must give Enter at step 1, Stay at 2 to
// 4 and Exit at 5; any other pair must stay silent. The step numbers hold because the fixture's
// world starts afresh for each case.
enum class Expect { Nothing, Collision, Trigger };

struct Side {
  Kind kind;
  bool trigger;
};

struct PairCase {
  const char* name;
  Side a;
  Side b;
  Expect expect;
};

// Two solids report a collision only if at least one is dynamic. Once either side is a trigger,
// the pair reports trigger messages provided at least one side has a body, even a kinematic one.
// The names become test names, so they must be unique and hold only letters, digits and
// underscores.
const PairCase kPairs[] = {
    {"static_solid__dynamic_solid", {Kind::Static, false}, {Kind::Dynamic, false}, Expect::Collision},
    {"static_solid__kinematic_solid", {Kind::Static, false}, {Kind::Kinematic, false}, Expect::Nothing},
    {"static_solid__static_solid", {Kind::Static, false}, {Kind::Static, false}, Expect::Nothing},
    {"kinematic_solid__kinematic_solid", {Kind::Kinematic, false}, {Kind::Kinematic, false}, Expect::Nothing},
    {"kinematic_solid__dynamic_solid", {Kind::Kinematic, false}, {Kind::Dynamic, false}, Expect::Collision},
    {"dynamic_solid__dynamic_solid", {Kind::Dynamic, false}, {Kind::Dynamic, false}, Expect::Collision},
    {"static_trigger__dynamic_solid", {Kind::Static, true}, {Kind::Dynamic, false}, Expect::Trigger},
    {"static_trigger__kinematic_solid", {Kind::Static, true}, {Kind::Kinematic, false}, Expect::Trigger},
    {"static_trigger__static_solid", {Kind::Static, true}, {Kind::Static, false}, Expect::Nothing},
    {"static_trigger__static_trigger", {Kind::Static, true}, {Kind::Static, true}, Expect::Nothing},
    {"static_trigger__kinematic_trigger", {Kind::Static, true}, {Kind::Kinematic, true}, Expect::Trigger},
    {"static_trigger__dynamic_trigger", {Kind::Static, true}, {Kind::Dynamic, true}, Expect::Trigger},
    {"dynamic_trigger__static_solid", {Kind::Dynamic, true}, {Kind::Static, false}, Expect::Trigger},
    {"kinematic_trigger__static_solid", {Kind::Kinematic, true}, {Kind::Static, false}, Expect::Trigger},
    {"kinematic_solid__dynamic_trigger", {Kind::Kinematic, false}, {Kind::Dynamic, true}, Expect::Trigger},
    {"dynamic_trigger__dynamic_trigger", {Kind::Dynamic, true}, {Kind::Dynamic, true}, Expect::Trigger},
};

class ContactRulesTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {
 protected:
  // Dynamic bodies are pinned so the overlap lasts: they still count as
  // dynamic for the rules.
  engine::GameObject* Make(const char* name, const Side& side, float x) {
    auto* object = Box(name, {x, 0, 0}, {1, 1, 1}, side.kind, side.trigger);
    // A static object has no body, so the lookup gives null and there is nothing to pin.
    if (auto* body = Body(object)) {
      body->useGravity = false;
      if (side.kind == Kind::Dynamic) body->constraints = RigidbodyConstraints::FreezeAll;
    }
    return object;
  }
};

TEST_P(ContactRulesTest, EnterOnceStayEveryLaterStepExitWhenDisabled) {
  const PairCase& pair = GetParam();
  auto* a = Make("A", pair.a, 0.0f);
  // Boxes 1 m wide with centres 0.5 m apart overlap by half from the first step.
  auto* b = Make("B", pair.b, 0.5f);
  ContactProbe* heardByA = Probe(a);
  ContactProbe* heardByB = Probe(b);

  Steps(4);
  b->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  // The Exit is due in the first of these steps; the other two show that nothing follows it.
  Steps(3);

  const std::string prefix = pair.expect == Expect::Collision ? "Collision" : "Trigger";
  for (ContactProbe* probe : {heardByA, heardByB}) {
    if (pair.expect == Expect::Nothing) {
      // The streamed text is evaluated only when the check fails, so heard[0] is not read from an
      // empty list.
      EXPECT_TRUE(probe->heard.empty()) << probe->gameObject()->name() << " heard " << probe->heard[0].what;
      continue;
    }
    SCOPED_TRACE(probe->gameObject()->name());
    // One Enter, three Stays and one Exit. The total also rules out messages of the other family,
    // which the checks by prefix would miss.
    EXPECT_EQ(probe->heard.size(), 5u);
    EXPECT_EQ(probe->Steps(prefix + "Enter"), std::vector<uint64_t>({1}));
    EXPECT_EQ(probe->Steps(prefix + "Stay"), std::vector<uint64_t>({2, 3, 4}));
    EXPECT_EQ(probe->Steps(prefix + "Exit"), std::vector<uint64_t>({5}));
    for (const auto& heard : probe->heard) EXPECT_EQ(heard.other, probe->gameObject() == a ? "B" : "A");
  }
  EXPECT_EQ(world.stats().touchingPairs, 0);
}

INSTANTIATE_TEST_SUITE_P(PairKinds, ContactRulesTest, ::testing::ValuesIn(kPairs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
