/*
 * Exercises reading, writing and calling C++ members by name. BindTestTypes registers a few
 * components and a plain class with the process-wide registry; the fixture runs it before each
 * test and then builds the objects the tests share. Values go in as text, numbers or references
 * and are converted to the member's type, and what comes back is compared by value or by
 * description. Two tables cover accepted and refused writes, and single tests cover operations,
 * statics, inheritance, lookup across an object's components, and dead references. Error texts are
 * compared whole in most places, so rewording one breaks tests here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflection.h"

using namespace engine;

namespace {

// The numbers are spelled out because tests use them: 3 must become Driving, while 7 names no
// member and must be refused.
enum class Mode { Free = 1, Mission = 2, Driving = 3 };

// A small hierarchy: Courier derives from Carrier; Trainee derives from
// Courier but is never registered; Sign is an unrelated widget-like sibling.
class Carrier : public Component {
 public:
  // Bound by name on Carrier only. Getting "courier" from a call on a Courier shows that the call
  // goes through the virtual function.
  virtual std::string Greeting() const { return "carrier"; }
  void Hit() { ++hits; }
  int lives = 3;
  int hits = 0;
};

class Courier : public Carrier {
 public:
  std::string Greeting() const override { return "courier"; }
  // Each overload leaves its own text in the journal, so a test can see which one ran, and that a
  // refused call ran none.
  void StartTimer() { journal += "StartTimer() "; }
  void StartTimer(int seconds) { journal += "StartTimer(" + std::to_string(seconds) + ") "; }
  void StartTimer(int seconds, bool loud) {
    journal += "StartTimer(" + std::to_string(seconds) + (loud ? ", loud) " : ", quiet) ");
  }
  int Add(int a, int b) const { return a + b; }
  Mode CurrentMode() const { return mode; }
  bool IsLoaded() const { return count > 0; }
  Courier* Partner() const { return partner.get(); }
  void Rename(std::string_view text) { label = text; }
  void SetMode(Mode m) { mode = m; }
  void Explode() { throw std::runtime_error("boom"); }
  // Stops at the wait and sets `delivered` only when resumed in a later frame, which separates
  // starting the routine from finishing it.
  Routine Deliver() {
    co_await NextFrame{};
    delivered = true;
  }

  bool flag = false;
  int count = 0;
  float speed = 0;
  double distance = 0;
  std::string label;
  Mode mode = Mode::Free;
  Vector2 offset{0, 0};
  Vector3 target{0, 0, 0};
  Color tint;
  Ref<GameObject> home;
  Ref<Courier> partner;
  // Raw pointers are bound beside the Ref members above to show that both kinds accept an object
  // or component and read back alike.
  GameObject* rawObject = nullptr;
  Carrier* rawCarrier = nullptr;
  std::vector<int> scores;
  std::vector<Ref<GameObject>> stops;
  std::string journal;
  bool delivered = false;

  static int deliveries;
};
int Courier::deliveries = 0;

class Trainee : public Courier {};

class Sign : public Component {
 public:
  std::string text;
};

// A plain class with class-wide state only.
struct Depot {
  // Static state outlives a test, and the fixture does not reset it, so a test must set what it
  // relies on first.
  static int parcels;
  static std::string city;
  static void Ship(int n) { parcels -= n; }
  static int Count() { return parcels; }
};
int Depot::parcels = 0;
std::string Depot::city;

// Runs before each test and once more inside one, always against the same registry, so binding a
// class again must replace its members and not add to them.
void BindTestTypes() {
  BindEngineTypes();
  auto& registry = Registry::Instance();
  registry.Enum<Mode>("Mode", {{"Free", Mode::Free}, {"Mission", Mode::Mission}, {"Driving", Mode::Driving}});
  // Derived before base on purpose: bases resolve whenever they are bound.
  registry.Class<Courier, Carrier>("Courier", [](ClassBinder<Courier>& b) {
    b.Field("flag", &Courier::flag);
    b.Field("count", &Courier::count);
    b.Field("speed", &Courier::speed);
    b.Field("distance", &Courier::distance);
    b.Field("label", &Courier::label);
    b.Field("mode", &Courier::mode);
    b.Field("offset", &Courier::offset);
    b.Field("target", &Courier::target);
    b.Field("tint", &Courier::tint);
    b.Field("home", &Courier::home);
    b.Field("partner", &Courier::partner);
    b.Field("rawObject", &Courier::rawObject);
    b.Field("rawCarrier", &Courier::rawCarrier);
    b.Field("scores", &Courier::scores);
    b.Field("stops", &Courier::stops);
    // Read-only concerns writes by name; Courier's own methods still append to it.
    b.Field("journal", &Courier::journal, Access::ReadOnly);
    b.Field("delivered", &Courier::delivered);
    // Has no storage of its own but works on `count`: writing 10 sets it to 5 and reads back as
    // 10. An odd value is refused before `count` is touched, and the failure text is put after the
    // member's name, as "Courier.doubled must be even".
    b.Property(
        "doubled", [](Courier& self) { return self.count * 2; },
        [](Courier& self, int value) -> Result<void> {
          if (value % 2) return Failure{"must be even"};
          self.count = value / 2;
          return {};
        });
    // One binding serves two uses: the name can be read like a field and called like an operation
    // without arguments.
    b.Getter("IsLoaded", &Courier::IsLoaded);
    // Overload picks which StartTimer is meant, since the bare address would be ambiguous. The
    // three share one name and are told apart by their number of arguments.
    b.Op("StartTimer", Overload<>(&Courier::StartTimer));
    b.Op("StartTimer", Overload<int>(&Courier::StartTimer));
    b.Op("StartTimer", Overload<int, bool>(&Courier::StartTimer));
    b.Op("Add", &Courier::Add);
    b.Op("CurrentMode", &Courier::CurrentMode);
    b.Op("Partner", &Courier::Partner);
    b.Op("Rename", &Courier::Rename);
    b.Op("SetMode", &Courier::SetMode);
    b.Op("Explode", &Courier::Explode);
    b.Op("Deliver", &Courier::Deliver);
    // A lambda can stand in for a method. The assignment's value is returned, so Double with 21
    // stores 42 and hands back 42.
    b.Op("Double", [](Courier& self, int n) { return self.count = 2 * n; });
    b.StaticField("deliveries", &Courier::deliveries);
  });
  // Courier gets these members through its base, although it was registered first.
  registry.Class<Carrier>("Carrier", [](ClassBinder<Carrier>& b) {
    b.Field("lives", &Carrier::lives, Access::ReadOnly);
    b.Field("hits", &Carrier::hits);
    b.Op("Greeting", &Carrier::Greeting);
    b.Op("Hit", &Carrier::Hit);
  });
  registry.Class<Sign>("Sign", [](ClassBinder<Sign>& b) { b.Field("text", &Sign::text); });
  registry.Class<Depot>("Depot", [](ClassBinder<Depot>& b) {
    b.StaticField("parcels", &Depot::parcels);
    b.StaticField("city", &Depot::city);
    b.StaticOp("Ship", &Depot::Ship);
    b.StaticOp("Count", &Depot::Count);
  });
}

class ReflectionTest : public ::testing::Test {
 public:
  // Public because the tables' input functions are not members of the fixture, yet need objects
  // that exist only once a test is running.
  Value HomeObject() { return Value(home); }
  Value OtherCourier() { return Value(other); }
  Value TheSign() { return Value(sign); }

 protected:
  // Binding comes first, then the objects. Courier and Sign sit on the same object "A", which the
  // sibling lookups need, while `other` is alone on "B" and serves as a second instance.
  ReflectionTest() {
    BindTestTypes();
    home = GameObject::Create("Home");
    object = GameObject::Create("A");
    courier = object->AddComponent<Courier>();
    sign = object->AddComponent<Sign>();
    other = GameObject::Create("B")->AddComponent<Courier>();
  }

  // Follows a dotted path one name at a time, so "transform.position.y" takes three reads, each on
  // the result of the last. A failed read marks the test as failed and yields an empty Value; an
  // empty path gives back the target itself.
  Value Get(const Value& target, std::string_view path) {
    Value current = target;
    while (!path.empty()) {
      const auto dot = path.find('.');
      auto read = GetMember(current, path.substr(0, dot));
      EXPECT_TRUE(read.ok()) << read.error();
      if (!read) return Value();
      current = read.value();
      // Without a further dot the path becomes empty, which ends the loop after the last name.
      path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return current;
  }

  Engine engine;
  GameObject* home = nullptr;
  GameObject* object = nullptr;
  Courier* courier = nullptr;
  Sign* sign = nullptr;
  Courier* other = nullptr;
};

// The input is a function, not a Value, because the table is built before any fixture and its
// objects exist.
struct FieldCase {
  const char* member;
  std::function<Value(ReflectionTest&)> input;
  const char* described;  // the member read back
};

class FieldTable : public ReflectionTest, public ::testing::WithParamInterface<FieldCase> {};

Value Text(const char* text) { return Value(std::string(text)); }

// Comparing descriptions checks the kind as well as the content: strings come back in quotes and
// enum values with their type's name.
TEST_P(FieldTable, WrittenValueReadsBack) {
  const FieldCase& c = GetParam();
  auto written = SetMember(Value(courier), c.member, c.input(*this));
  ASSERT_TRUE(written.ok()) << written.error();
  auto read = GetMember(Value(courier), c.member);
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read.value().Describe(), c.described);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, FieldTable,
    ::testing::Values(FieldCase{"flag", [](ReflectionTest&) { return Text("true"); }, "true"},
                      FieldCase{"count", [](ReflectionTest&) { return Text("-42"); }, "-42"},
                      FieldCase{"count", [](ReflectionTest&) { return Value(7.0); }, "7"},
                      FieldCase{"speed", [](ReflectionTest&) { return Text("0.1"); }, "0.1"},
                      FieldCase{"speed", [](ReflectionTest&) { return Value(4); }, "4"},
                      FieldCase{"distance", [](ReflectionTest&) { return Text("1e-5"); }, "1e-05"},
                      FieldCase{"label", [](ReflectionTest&) { return Text("two words"); }, "\"two words\""},
                      FieldCase{"label", [](ReflectionTest&) { return Value(0.5); }, "\"0.5\""},
                      FieldCase{"mode", [](ReflectionTest&) { return Text("Mission"); }, "Mode.Mission"},
                      FieldCase{"mode", [](ReflectionTest&) { return Text("Mode.Driving"); }, "Mode.Driving"},
                      FieldCase{"mode", [](ReflectionTest&) { return Value(3); }, "Mode.Driving"},
                      FieldCase{"offset", [](ReflectionTest&) { return Text("(1.5,2)"); }, "(1.5, 2)"},
                      FieldCase{"target", [](ReflectionTest&) { return Value(Vector3(1, 2, 3)); }, "(1, 2, 3)"},
                      FieldCase{"tint", [](ReflectionTest&) { return Text("0.5,0.25,0"); }, "RGBA(0.5, 0.25, 0, 1)"},
                      FieldCase{"home", [](ReflectionTest& t) { return t.HomeObject(); }, "object \"Home\""},
                      FieldCase{"home", [](ReflectionTest&) { return Text("none"); }, "none"},
                      FieldCase{"partner", [](ReflectionTest& t) { return t.OtherCourier(); }, "Courier on \"B\""},
                      FieldCase{"rawObject", [](ReflectionTest& t) { return t.HomeObject(); }, "object \"Home\""},
                      FieldCase{"rawCarrier", [](ReflectionTest& t) { return t.OtherCourier(); }, "Courier on \"B\""},
                      FieldCase{"scores",
                                [](ReflectionTest&) {
                                  // The elements are converted one by one into the vector of ints.
                                  return Value(std::vector<Value>{1, 2, 3});
                                },
                                "[1, 2, 3]"},
                      FieldCase{"doubled", [](ReflectionTest&) { return Text("10"); }, "10"},
                      FieldCase{"hits", [](ReflectionTest&) { return Text("5"); }, "5"}),
    [](const auto& info) { return std::string(info.param.member) + "_" + std::to_string(info.index); });

struct ErrorCase {
  const char* member;
  std::function<Value(ReflectionTest&)> input;
  const char* error;
};

class WriteErrorTable : public ReflectionTest, public ::testing::WithParamInterface<ErrorCase> {};

// The earlier value is compared only if it could be read, because the case "nothing" names a
// member that does not exist anywhere.
TEST_P(WriteErrorTable, RefusedWithReasonAndFieldUnchanged) {
  const ErrorCase& c = GetParam();
  auto before = GetMember(Value(courier), c.member);
  auto written = SetMember(Value(courier), c.member, c.input(*this));
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error(), c.error);
  if (before) {
    EXPECT_EQ(GetMember(Value(courier), c.member).value().Describe(), before.value().Describe());
  }
}

// Near misses that must not be bent to fit: "yes" is no bool, true is no float, and 7 is no Mode.
// The message names the class that was asked, so the inherited `lives` is reported as
// Courier.lives; `active` is found on the object and reported as GameObject.active.
INSTANTIATE_TEST_SUITE_P(
    Refusals, WriteErrorTable,
    ::testing::Values(
        ErrorCase{"count", [](ReflectionTest&) { return Text("0.5"); }, "Courier.count expects an int, got \"0.5\""},
        ErrorCase{"count", [](ReflectionTest&) { return Text("9999999999"); },
                  "Courier.count expects an int, \"9999999999\" is out of range"},
        ErrorCase{"flag", [](ReflectionTest&) { return Text("yes"); }, "Courier.flag expects a bool, got \"yes\""},
        ErrorCase{"speed", [](ReflectionTest&) { return Value(true); }, "Courier.speed expects a float, got true"},
        ErrorCase{"mode", [](ReflectionTest&) { return Text("Sideways"); },
                  "Courier.mode expects a Mode (Free, Mission, Driving), got \"Sideways\""},
        ErrorCase{"mode", [](ReflectionTest&) { return Value(7); },
                  "Courier.mode expects a Mode (Free, Mission, Driving), got 7"},
        ErrorCase{"doubled", [](ReflectionTest&) { return Value(3); }, "Courier.doubled must be even"},
        ErrorCase{"target", [](ReflectionTest&) { return Text("1,2,x"); },
                  "Courier.target expects a Vector3, got \"1,2,x\""},
        ErrorCase{"partner", [](ReflectionTest& t) { return t.HomeObject(); },
                  "Courier.partner expects a Courier, got object \"Home\""},
        ErrorCase{"rawCarrier", [](ReflectionTest& t) { return t.TheSign(); },
                  "Courier.rawCarrier expects a Carrier, got Sign on \"A\""},
        ErrorCase{"home", [](ReflectionTest&) { return Value(3); }, "Courier.home expects a GameObject, got 3"},
        ErrorCase{"lives", [](ReflectionTest&) { return Value(1); }, "Courier.lives is read-only"},
        ErrorCase{"journal", [](ReflectionTest&) { return Text("x"); }, "Courier.journal is read-only"},
        ErrorCase{"active", [](ReflectionTest&) { return Value(false); }, "GameObject.active is read-only"},
        ErrorCase{"nothing", [](ReflectionTest&) { return Value(1); },
                  "Courier has no member \"nothing\", nor has its object \"A\" or any component on it"}),
    [](const auto& info) { return std::string(info.param.member) + "_" + std::to_string(info.index); });

TEST_F(ReflectionTest, OperationsAreChosenByArgumentCount) {
  const Value target(courier);
  // The number of arguments picks the overload, and only then are the texts converted to its
  // parameter types.
  ASSERT_TRUE(InvokeOperation(target, "StartTimer", {}).ok());
  ASSERT_TRUE(InvokeOperation(target, "StartTimer", {Text("4")}).ok());
  ASSERT_TRUE(InvokeOperation(target, "StartTimer", {Text("5"), Text("true")}).ok());
  EXPECT_EQ(courier->journal, "StartTimer() StartTimer(4) StartTimer(5, loud) ");

  auto tooMany = InvokeOperation(target, "StartTimer", {1, 2, 3});
  ASSERT_FALSE(tooMany.ok());
  EXPECT_EQ(tooMany.error(), "Courier.StartTimer takes 0, 1 or 2 arguments, got 3");
  // Two arguments select the overload with `loud`, whose second parameter cannot take the text
  // "loud". The journal check below shows that the operation did not run with only its first
  // argument converted.
  auto wrongType = InvokeOperation(target, "StartTimer", {Text("4"), Text("loud")});
  ASSERT_FALSE(wrongType.ok());
  EXPECT_EQ(wrongType.error(), "Courier.StartTimer: argument 2 expects a bool, got \"loud\"");
  EXPECT_EQ(courier->journal, "StartTimer() StartTimer(4) StartTimer(5, loud) ");
  EXPECT_EQ(InvokeOperation(target, "Add", {1}).error(), "Courier.Add takes 2 arguments, got 1");
  EXPECT_EQ(InvokeOperation(target, "Fly", {}).error(), "Courier has no operation \"Fly\"");
}

TEST_F(ReflectionTest, OperationsReturnValuesAndTakeEveryParameterKind) {
  const Value target(courier);
  courier->partner = other;
  // Text and numbers may be mixed in one call: "2" and 3 add up to 5.
  EXPECT_EQ(InvokeOperation(target, "Add", {Text("2"), 3}).value().AsInt(), 5);
  EXPECT_EQ(InvokeOperation(target, "Greeting", {}).value().AsString(), "courier");  // virtual, bound on the base
  EXPECT_EQ(InvokeOperation(target, "Partner", {}).value().AsComponent(), other);
  ASSERT_TRUE(InvokeOperation(target, "SetMode", {Text("Driving")}).ok());
  EXPECT_EQ(InvokeOperation(target, "CurrentMode", {}).value().Describe(), "Mode.Driving");
  ASSERT_TRUE(InvokeOperation(target, "Rename", {Text("Speedy")}).ok());
  EXPECT_EQ(courier->label, "Speedy");
  EXPECT_EQ(InvokeOperation(target, "Double", {21}).value().AsInt(), 42);
  EXPECT_EQ(InvokeOperation(target, "Rename", {}).error(), "Courier.Rename takes 1 argument, got 0");
  // Works on an object as well as a component; a new object carries the tag "Untagged".
  EXPECT_EQ(InvokeOperation(Value(home), "CompareTag", {Text("Untagged")}).value().AsBool(), true);
}

TEST_F(ReflectionTest, AGetterReadsAsAPropertyAndCallsAsAnOperation) {
  const Value target(courier);
  courier->count = 0;
  EXPECT_FALSE(GetMember(target, "IsLoaded").value().AsBool());
  courier->count = 2;
  EXPECT_TRUE(GetMember(target, "IsLoaded").value().AsBool());
  EXPECT_TRUE(InvokeOperation(target, "IsLoaded", {}).value().AsBool());
  EXPECT_EQ(SetMember(target, "IsLoaded", false).error(), "Courier.IsLoaded is read-only");
}

// An exception from bound code must not reach the caller; it comes back as an error holding the
// operation's name and the exception's text.
TEST_F(ReflectionTest, FailuresInsideBoundCodeComeBackAsText) {
  auto thrown = InvokeOperation(Value(courier), "Explode", {});
  ASSERT_FALSE(thrown.ok());
  EXPECT_EQ(thrown.error(), "Courier.Explode: threw an exception: boom");
  // An empty target is refused with its own message, while a plain number is a valid target that
  // simply has no such member.
  EXPECT_EQ(InvokeOperation(Value(), "Hit", {}).error(), "cannot call \"Hit\" on none");
  EXPECT_EQ(GetMember(Value(), "name").error(), "cannot read \"name\" of none");
  EXPECT_EQ(GetMember(Value(5), "x").error(), "5 has no member \"x\"");
}

// Takes its arguments as text and returns only whether the call worked; the reason goes to the
// log, which is why a sink is needed to see it.
TEST_F(ReflectionTest, CallOperationConvertsTextAndLogsWhatItCannotDo) {
  auto capture = std::make_shared<CaptureSink>();
  Logger::Instance().AddSink(capture);
  EXPECT_TRUE(CallOperation(courier, "StartTimer", {"12"}));
  EXPECT_FALSE(CallOperation(courier, "StartTimer", {"soon"}));
  EXPECT_FALSE(CallOperation(courier, "Vanish", {}));
  EXPECT_FALSE(CallOperation(nullptr, "Hit", {}));
  // The logger is shared by the whole process, so the sink is taken off again before the results
  // are checked.
  Logger::Instance().RemoveSink(capture);
  EXPECT_EQ(courier->journal, "StartTimer(12) ");
  EXPECT_EQ(capture->CountExactly("Courier.StartTimer: argument 1 expects an int, got \"soon\""), 1);
  EXPECT_EQ(capture->CountExactly("Courier has no operation \"Vanish\""), 1);
  EXPECT_EQ(capture->CountContaining("no target"), 1);
}

TEST_F(ReflectionTest, OperationReturningARoutineRunsAsASequenceOfItsComponent) {
  // The call succeeds as soon as the routine is started. It is still waiting then, and the
  // engine's frames carry it past the wait.
  ASSERT_TRUE(InvokeOperation(Value(courier), "Deliver", {}).ok());
  EXPECT_FALSE(courier->delivered);
  engine.Frame();
  engine.Frame();
  EXPECT_TRUE(courier->delivered);
}

TEST_F(ReflectionTest, EnumMembersAreFoundByNameInTheValuesOwnType) {
  courier->mode = Mode::Mission;
  const Value mode = GetMember(Value(courier), "mode").value();
  ASSERT_EQ(mode.kind(), Value::Kind::Enum);
  // The value carries a pointer to its enum's description, so names can be looked up without
  // knowing the C++ type. It is the same description the registry returns.
  ASSERT_NE(mode.AsEnum().type, nullptr);
  EXPECT_EQ(mode.AsEnum().type->name(), "Mode");
  EXPECT_EQ(mode.AsEnum().type->Find("Mission"), mode.AsInt());
  // An unknown name gives nullopt, not a number that could be taken for a member.
  EXPECT_EQ(mode.AsEnum().type->Find("Missing"), std::nullopt);
  EXPECT_EQ(mode.ToText(), "Mission");
  EXPECT_EQ(Registry::Instance().FindEnum("Mode"), mode.AsEnum().type);
  EXPECT_EQ(Registry::Instance().FindEnum<Mode>()->NameOf(3), "Driving");
}

TEST_F(ReflectionTest, StaticMembersAreReachedByClassNameOrThroughAnInstance) {
  // Set directly, since earlier tests may have changed it. Then 12 is written by name and Ship
  // takes off 5, leaving the 7 expected below.
  Depot::parcels = 10;
  EXPECT_EQ(GetStatic("Depot", "parcels").value().AsInt(), 10);
  ASSERT_TRUE(SetStatic("Depot", "parcels", Text("12")).ok());
  ASSERT_TRUE(InvokeStatic("Depot", "Ship", {Text("5")}).ok());
  EXPECT_EQ(Depot::parcels, 7);
  EXPECT_EQ(InvokeStatic("Depot", "Count", {}).value().AsInt(), 7);
  ASSERT_TRUE(SetStatic("Depot", "city", Text("Holmvik")).ok());
  EXPECT_EQ(Depot::city, "Holmvik");

  Courier::deliveries = 0;
  // Written through the class name and read through a Courier on another object, which shows that
  // both reach the one static variable.
  ASSERT_TRUE(SetStatic("Courier", "deliveries", 3).ok());
  EXPECT_EQ(GetMember(Value(other), "deliveries").value().AsInt(), 3);

  // A member that needs an instance is refused when only a class is named, and the message tells
  // how to reach it. Hit is bound on Carrier, but the message uses the class that was asked for.
  EXPECT_EQ(GetStatic("Courier", "count").error(), "Courier.count is not static; read it on a live Courier");
  EXPECT_EQ(InvokeStatic("Courier", "Hit", {}).error(), "Courier.Hit is not static; call it on a live Courier");
  EXPECT_EQ(GetStatic("Warehouse", "parcels").error(), "unknown class \"Warehouse\"");
  EXPECT_EQ(SetStatic("Depot", "parcels", Text("many")).error(), "Depot.parcels expects an int, got \"many\"");
  EXPECT_EQ(Depot::parcels, 7);
}

TEST_F(ReflectionTest, DerivedClassesInheritMembersAndCountAsInstancesOfTheirBases) {
  // Trainee itself is unknown to the registry, so whatever works on it by name works through
  // Courier and Carrier.
  auto* trainee = GameObject::Create("T")->AddComponent<Trainee>();
  ASSERT_TRUE(InvokeOperation(Value(courier), "Hit", {}).ok());
  EXPECT_EQ(GetMember(Value(courier), "hits").value().AsInt(), 1);
  EXPECT_EQ(GetMember(Value(courier), "lives").value().AsInt(), 3);

  // An unregistered subclass is read as its nearest registered base.
  ASSERT_NE(Registry::Instance().ClassOf(trainee), nullptr);
  EXPECT_EQ(Registry::Instance().ClassOf(trainee)->name(), "Courier");
  // TypeName stays empty for an unregistered class, although ClassOf finds its nearest registered
  // base; the two cannot replace each other.
  EXPECT_EQ(trainee->TypeName(), "");
  EXPECT_EQ(courier->TypeName(), "Courier");
  EXPECT_EQ(GetMember(Value(trainee), "lives").value().AsInt(), 3);
  EXPECT_EQ(InvokeOperation(Value(trainee), "Greeting", {}).value().AsString(), "courier");

  EXPECT_TRUE(IsInstanceOf(trainee, "Carrier"));
  EXPECT_TRUE(IsInstanceOf(courier, "Component"));
  EXPECT_FALSE(IsInstanceOf(sign, "Carrier"));
  EXPECT_FALSE(IsInstanceOf(courier, "Nothing"));
  // Asking for a base also finds instances of derived classes, registered or not, here in the
  // order they were created.
  EXPECT_EQ(LiveInstances("Carrier"), (std::vector<Component*>{courier, other, trainee}));
  EXPECT_EQ(LiveInstances("Sign"), (std::vector<Component*>{sign}));
}

// A name the component lacks is looked for on its object and then on the object's other
// components. Writes take the same way as reads.
TEST_F(ReflectionTest, AccessorsAComponentLacksApplyToItsObjectAndSiblings) {
  sign->text = "Pizza";
  courier->home = home;
  home->SetTag("Base");
  // Makes the object's child count 1, so `child` reads as an array in which index 0 is valid and 1
  // is just past the end.
  GameObject::Create("Child", object);

  EXPECT_EQ(Get(Value(courier), "name").AsString(), "A");         // component -> object
  EXPECT_EQ(Get(Value(courier), "text").AsString(), "Pizza");     // component -> sibling
  EXPECT_EQ(Get(Value(object), "text").AsString(), "Pizza");      // object -> component
  EXPECT_EQ(Get(Value(courier), "home.tag").AsString(), "Base");  // reference, then its object
  EXPECT_EQ(Get(Value(sign), "childCount").AsInt(), 1);
  EXPECT_EQ(Get(Value(object), "child").AsArray().size(), 1u);
  EXPECT_EQ(GetElement(Get(Value(object), "child"), 0).value().AsObject()->name(), "Child");
  EXPECT_EQ(GetElement(Get(Value(object), "child"), 1).error(), "index 1 is out of range (length 1)");
  EXPECT_EQ(Get(Value(sign), "text.length").AsInt(), 5);
  EXPECT_EQ(Get(Value(sign), "gameObject").AsObject(), object);

  // The object has no position of its own, so the write lands on its transform. Reading y and z
  // back through the courier shows that both routes meet there.
  ASSERT_TRUE(SetMember(Value(object), "position", Text("1,2,3")).ok());  // object -> transform
  EXPECT_FLOAT_EQ(static_cast<float>(Get(Value(courier), "transform.position.y").AsDouble()), 2.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(Get(Value(courier), "position.z").AsDouble()), 3.0f);

  // Switching the object off through the sign also makes `active` read false through the courier,
  // because both sit on that object. `enabled` belongs to the component that is written to.
  ASSERT_TRUE(SetMember(Value(sign), "activeSelf", false).ok());  // component -> object, written
  EXPECT_FALSE(object->activeSelf());
  EXPECT_FALSE(Get(Value(courier), "active").AsBool());
  ASSERT_TRUE(SetMember(Value(courier), "enabled", false).ok());
  EXPECT_FALSE(courier->enabled());
  EXPECT_EQ(GetMember(Value(object), "nothing").error(),
            "object \"A\" has no member \"nothing\", nor has any component on it");
}

TEST_F(ReflectionTest, ArraysAndReferencesReadAsNoneOnceTheirTargetIsGone) {
  courier->stops = {Ref<GameObject>(home), Ref<GameObject>(object)};
  courier->home = home;
  courier->scores = {4, 5};
  EXPECT_EQ(Get(Value(courier), "stops.length").AsInt(), 2);
  EXPECT_EQ(GetElement(Get(Value(courier), "scores"), 1).value().AsInt(), 5);

  // Read while the target is alive and kept across its destruction: a Value must follow the object
  // and become none, not hold on to a dead pointer.
  const Value held = Get(Value(courier), "home");
  Destroy(home);
  // The frame lets the destruction take effect before the references are read.
  engine.Frame();
  EXPECT_TRUE(held.IsNone());
  EXPECT_TRUE(Get(Value(courier), "home").IsNone());
  // The array keeps its slot for the destroyed object, and only the element reads as none, so the
  // positions of the others do not shift.
  EXPECT_TRUE(GetElement(Get(Value(courier), "stops"), 0).value().IsNone());
  EXPECT_EQ(GetMember(Get(Value(courier), "home"), "name").error(), "cannot read \"name\" of none");
}

TEST_F(ReflectionTest, BindingAgainReplacesInsteadOfDuplicating) {
  // The pointer is kept across the second binding and used afterwards, so the registry must refill
  // the same ClassInfo and not put a new one in its place.
  const ClassInfo* info = Registry::Instance().FindClass("Courier");
  const size_t members = info->members().size();
  const size_t operations = info->operations().size();
  BindTestTypes();
  EXPECT_EQ(info->members().size(), members);
  EXPECT_EQ(info->operations().size(), operations);
  EXPECT_EQ(info->base(), Registry::Instance().FindClass<Carrier>());
  // Finding the overload by its count of 2 shows that the three StartTimer entries were replaced
  // one for one and not merged.
  EXPECT_EQ(info->FindOperation("StartTimer", 2)->Signature(), "StartTimer(int, bool)");
}

}  // namespace
