// The call surface shaped like the phone's Java bridge, against a small
// class of the test's own: lookup by name and signature, results by type,
// failures that name the class and method, and the record of calls.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/native/JavaClass.h"
#include "platform/native/JavaException.h"
#include "platform/native/NativeRegistry.h"
#include "platform/native/PluginSupport.h"

namespace {

using namespace engine::native;

// Registration, the fixture's lookups and Unregister share this name. The failure messages below
// spell it out again as literals, so changing it here means changing them too.
constexpr const char* kCounterClass = "org.example.Counter";

// Inherits the base constructors so that the factory in MakeCounterClass can pass in the class
// object. The total is public because the method lambdas, which are not members, update it
// directly.
class Counter final : public NativeObject {
 public:
  using NativeObject::NativeObject;
  int64_t total = 0;
};

// A class with getInstance(Object), add(int), add(long), total() -> long,
// name() -> String, a field "LIMIT" and a method that returns the wrong type.
std::shared_ptr<const NativeClass> MakeCounterClass() {
  // Held as non-const only while members are added. The return converts it to a pointer to const,
  // so callers get a class they cannot extend.
  auto type = std::make_shared<NativeClass>(kCounterClass);
  AddGetInstance(type,
                 [](std::shared_ptr<const NativeClass> self) { return std::make_shared<Counter>(std::move(self)); });
  // The downcast is unchecked. It holds because the factory above makes a Counter for every object
  // it hands out, so a method added here must not be run on an object of another type.
  auto counter = [](NativeObject* self) -> Counter& { return *static_cast<Counter*>(self); };
  type->AddMethod("add", {{JavaType::Int}, JavaType::Void, [counter](NativeObject* self, const JavaArgs& a) {
                            counter(self).total += IntArg(a, 0);
                            return JavaValue{};
                          }});
  // Same name as the method above, told apart by its argument type alone. The factor of 1000 makes
  // the total reveal which overload ran: 5 as an int adds 5, while 2 as a long adds 2000.
  type->AddMethod("add", {{JavaType::Long}, JavaType::Void, [counter](NativeObject* self, const JavaArgs& a) {
                            counter(self).total += 1000 * LongArg(a, 0);
                            return JavaValue{};
                          }});
  type->AddMethod("total", {{}, JavaType::Long, [counter](NativeObject* self, const JavaArgs&) {
                              return JavaValue(counter(self).total);
                            }});
  type->AddMethod("describe", {{JavaType::String, JavaType::Object},
                               JavaType::String,
                               [](NativeObject*, const JavaArgs& a) { return JavaValue("about " + StringArg(a, 0)); }});
  // Declares an int but returns a String on purpose, so that the check of a result against the
  // type the caller asked for has something to catch.
  type->AddMethod("broken", {{}, JavaType::Int, [](NativeObject*, const JavaArgs&) { return JavaValue("no int"); }});
  // The explicit int32_t makes the stored value a Java int, matching the GetStatic<int32_t> that
  // reads it.
  type->AddStaticField("LIMIT", [] { return JavaValue(int32_t{99}); });
  return type;
}

class NativeBridgeTest : public ::testing::Test {
 protected:
  // The registry is one instance for the whole process. Clearing it before registering, and again
  // in TearDown, keeps classes from leaking between tests, and the exact call counts below rely on
  // a fresh start.
  void SetUp() override {
    NativeRegistry::Instance().Clear();
    NativeRegistry::Instance().Register(MakeCounterClass());
  }
  void TearDown() override { NativeRegistry::Instance().Clear(); }

  // Passes a null object, which still counts as an Object argument when the method is looked up.
  // Each use is itself a recorded call of getInstance, so tests that count those calls must count
  // their uses of this helper.
  JavaObject Instance() const { return counter.CallStatic<JavaObject>("getInstance", JavaObject{}); }

  // Built with the fixture, before SetUp registers the class. This works because the name is
  // looked up at each call and not at construction, which is also why Instance() starts to fail
  // once the class is unregistered.
  JavaClass counter{kCounterClass};
};

// Turns a failure into text so that a table of cases can compare messages. Only JavaException is
// caught; another exception type passes through and fails the test. A call that succeeds gives "no
// exception", which matches none of the expected messages.
std::string FailureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const JavaException& e) {
    return e.what();
  }
  return "no exception";
}

TEST_F(NativeBridgeTest, MethodsAreFoundByNameAndArgumentTypes) {
  const JavaObject object = Instance();
  ASSERT_TRUE(object);
  object.Call("add", 5);           // add(int)
  object.Call("add", int64_t{2});  // add(long)
  // 5 from the int overload plus 1000 * 2 from the long one. Had both calls gone to add(int), the
  // total would be 7.
  EXPECT_EQ(object.Call<int64_t>("total"), 2005);
  EXPECT_EQ(object.Call<std::string>("describe", "pizza", object), "about pizza");
  EXPECT_EQ(counter.GetStatic<int32_t>("LIMIT"), 99);
}

TEST_F(NativeBridgeTest, GetInstanceGivesTheSameObjectWhileItIsHeld) {
  const JavaObject first = Instance();
  first.Call("add", 3);
  // `first` must stay in scope here: the promise covers only an object that someone still holds.
  EXPECT_TRUE(Instance() == first);
  // The 3 was added through `first`, so reading it through a new lookup shows shared state and not
  // just equal handles.
  EXPECT_EQ(Instance().Call<int64_t>("total"), 3);
}

TEST_F(NativeBridgeTest, EveryFailureNamesWhatWasMissing) {
  const JavaObject object = Instance();
  // The types in a "no native method" message come from the arguments the caller passed, not from
  // any declared overload: 1 gives subtract(int) and "five" gives add(String). The lambdas capture
  // `object` by reference, so it has to outlive the table.
  const struct {
    const char* what;
    std::function<void()> call;
    std::string message;
  } cases[] = {
      {"missing class", [] { JavaClass("org.example.Gone").CallStatic<JavaObject>("getInstance", JavaObject{}); },
       "no native class org.example.Gone (asked for org.example.Gone.getInstance)"},
      {"missing static", [this] { counter.CallStatic("reset"); },
       "no static native method org.example.Counter.reset()"},
      {"missing method", [&] { object.Call("subtract", 1); }, "no native method org.example.Counter.subtract(int)"},
      {"wrong argument types", [&] { object.Call("add", "five"); }, "no native method org.example.Counter.add(String)"},
      {"missing field", [this] { counter.GetStatic<int32_t>("MAX"); },
       "no static native field org.example.Counter.MAX"},
      {"null object", [] { JavaObject{}.Call("add", 1); }, "native method add called on a null object"},
      {"result asked as another type", [&] { object.Call<std::string>("total"); },
       "native method total returned long, not String"},
      {"plug-in returns another type than it declares", [&] { object.Call<int>("broken"); },
       "native method broken returned String, not int"},
  };
  for (const auto& c : cases) EXPECT_EQ(FailureOf(c.call), c.message) << c.what;
}

TEST_F(NativeBridgeTest, CallsAreRecordedByMethodNameWithTheirArguments) {
  const JavaObject object = Instance();
  object.Call("add", 7);
  object.Call("add", int64_t{-3});
  object.Call<std::string>("describe", "a|b", JavaObject{});
  object.Call<std::string>("describe", "x", object);
  auto& registry = NativeRegistry::Instance();
  EXPECT_EQ(registry.Calls("getInstance"), 1);
  // Both overloads count under the one name, and the last arguments are those of the later call,
  // the long -3.
  EXPECT_EQ(registry.Calls("add"), 2);
  EXPECT_EQ(registry.LastArguments("add"), "-3");
  EXPECT_EQ(registry.Calls("describe"), 2);
  // The later call replaces the arguments of the earlier one, whose text held the separator
  // itself.
  EXPECT_EQ(registry.LastArguments("describe"), "x|object");
  EXPECT_EQ(registry.LastArguments("getInstance"), "null");
  EXPECT_EQ(registry.Calls("total"), 0);
  // A method never called gives nullopt, which stays distinct from the empty text of a call
  // without arguments.
  EXPECT_EQ(registry.LastArguments("total"), std::nullopt);
}

TEST_F(NativeBridgeTest, CallsThatFindNoMethodAreNotRecorded) {
  const JavaObject object = Instance();
  EXPECT_THROW(object.Call("add", "five"), JavaException);
  EXPECT_THROW(JavaClass("org.example.Gone").CallStatic("getInstance", object), JavaException);
  EXPECT_EQ(NativeRegistry::Instance().Calls("add"), 0);
  // The one call is the Instance() at the top. Counts go by method name without the class, so a
  // recorded call on the missing class would have made this 2.
  EXPECT_EQ(NativeRegistry::Instance().Calls("getInstance"), 1);
}

TEST_F(NativeBridgeTest, AnUnregisteredClassFailsFromThenOn) {
  const JavaObject object = Instance();
  NativeRegistry::Instance().Unregister(kCounterClass);
  EXPECT_THROW(Instance(), JavaException);
  object.Call("add", 1);  // an object already handed out keeps its class
  EXPECT_EQ(object.Call<int64_t>("total"), 1);
}

TEST(JavaValueTest, ArgumentsAreShownAsTheScenarioLanguageShowsThem) {
  auto object = std::make_shared<NativeObject>(std::make_shared<const NativeClass>("org.example.Thing"));
  const JavaArgs args{JavaObject(object), std::string("Splash"), int32_t{-2},
                      int64_t{2400},      JavaObject{},          std::string()};
  // Six arguments give five separators. The trailing one belongs to the empty string, which shows
  // as nothing, while a null object shows as "null".
  EXPECT_EQ(FormatArguments(args), "object|Splash|-2|2400|null|");
  EXPECT_EQ(FormatArguments({}), "");
  // The fifth argument is null yet still typed Object, since the type comes from the kind of value
  // and not from what it points to.
  EXPECT_EQ(Signature(TypesOf(args)), "(Object, String, int, long, Object, String)");
}

}  // namespace
