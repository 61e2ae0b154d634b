/*
 * Calls the app preferences Java object through the desktop plugin and reads the effects back with
 * the scenario expressions native-calls, native-args and native-int. The fixture installs the
 * plugin before and after each test, and its helper unwraps the answers that the first test
 * compares.
 */
#include <gtest/gtest.h>

#include "app/ScenarioNative.h"
#include "app/ScenarioWords.h"
#include "platform/native/AppPreferencesPlugin.h"
#include "platform/native/DesktopPlugin.h"
#include "platform/native/JavaClass.h"

namespace {

using app::EvaluateNativeExpression;
using app::Token;
using app::Words;

class ScenarioNativeTest : public ::testing::Test {
 protected:
  ScenarioNativeTest() { engine::native::InstallDesktopPlugin(); }
  ~ScenarioNativeTest() override { engine::native::InstallDesktopPlugin(); }

  static engine::Value Evaluate(const char* head, std::initializer_list<const char*> words) {
    auto result = EvaluateNativeExpression(head, Words(words));
    // The outer optional is empty when the head is not a native expression; the inner result fails
    // when the head is known but its words do not fit. Both layers must hold before the value is
    // read.
    EXPECT_TRUE(result.has_value() && *result) << head;
    return result && *result ? result->value() : engine::Value{};
  }
};

TEST_F(ScenarioNativeTest, ExpressionsReadTheCallsAndTheCommittedStore) {
  using namespace engine::native;
  EXPECT_EQ(Evaluate("native-calls", {"putInt"}).AsInt(), 0);
  EXPECT_TRUE(Evaluate("native-args", {"putInt"}).IsNone()) << "no call yet";
  const auto store = JavaClass(kAppPreferencesClass).CallStatic<JavaObject>("getInstance", JavaObject{});
  store.Call("putInt", "coins", 12);
  store.Call("putInt", "coins", 40);
  EXPECT_EQ(Evaluate("native-calls", {"putInt"}).AsInt(), 2);
  // Only the latest call shows, its arguments joined by a bar, so the 12 is gone although it was
  // counted.
  EXPECT_EQ(Evaluate("native-args", {"putInt"}).AsString(), "coins|40");
  EXPECT_EQ(Evaluate("native-int", {"coins"}).AsInt(), 0) << "not committed yet";
  store.Call("apply");
  EXPECT_EQ(Evaluate("native-int", {"coins"}).AsInt(), 40);
  EXPECT_EQ(Evaluate("native-int", {"absent"}).AsInt(), 0);
}

TEST_F(ScenarioNativeTest, EachExpressionTakesOneWordAndOtherWordsAreNotOurs) {
  for (const char* head : {"native-calls", "native-args", "native-int"}) {
    for (const auto& args : {Words({}), Words({"a", "b"})}) {
      const auto result = EvaluateNativeExpression(head, args);
      ASSERT_TRUE(result.has_value()) << head;
      EXPECT_FALSE(*result) << head << " with " << args.size() << " words";
    }
  }
  // An unknown head gives an empty optional, not a failed result.
  EXPECT_FALSE(EvaluateNativeExpression("native", Words({"x"})).has_value());
  EXPECT_FALSE(EvaluateNativeExpression("pref", Words({"x"})).has_value());
}

}  // namespace
