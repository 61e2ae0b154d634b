#include <gtest/gtest.h>

#include <string>

#include "loading/LoadEventList.h"

namespace {

TEST(LoadEventListTest, RaisesInAddedOrderAndRemoveTakesOnlyItsOwnCallback) {
  LoadEventList list;
  std::string calls;
  list.Add([&] { calls += "a"; });
  const int b = list.Add([&] { calls += "b"; });
  list.Add([&] { calls += "c"; });
  list.Remove(b);
  list.Remove(b);  // a second remove of the same token changes nothing
  list.Raise();
  EXPECT_EQ(calls, "ac");
  EXPECT_EQ(list.Count(), 2);
}

// A loading scene's callback may release the scene and so end the load that
// raised it; the raise in progress still reaches every callback once.
TEST(LoadEventListTest, ACallbackThatClearsTheListDoesNotCutTheRaiseShort) {
  LoadEventList list;
  std::string calls;
  list.Add([&] {
    calls += "a";
    list.Clear();
    list.Add([&] { calls += "late"; });
  });
  list.Add([&] { calls += "b"; });
  list.Raise();
  EXPECT_EQ(calls, "ab");
  list.Raise();
  EXPECT_EQ(calls, "ablate");
}

}  // namespace
