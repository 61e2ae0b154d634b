// The log kept in memory: every line by default, or a bounded tail whose
// counts see only the lines kept; and the counter a long run watches
// instead, which misses none.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace {

// Hands the lines straight to the sink without the logger, so nothing else can get in among them.
void Write(engine::LogSink& sink, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) sink.Write({engine::LogLevel::Info, engine::LogChannel::Engine, line});
}

TEST(CaptureSinkTest, KeepsEveryLineUnlessToldOtherwise) {
  engine::CaptureSink sink;
  std::vector<std::string> lines;
  for (int k = 0; k < 5000; ++k) lines.push_back("line " + std::to_string(k));
  Write(sink, lines);
  EXPECT_EQ(sink.Lines(), lines);
  EXPECT_EQ(sink.dropped(), 0u);
  EXPECT_EQ(sink.CountContaining("line "), 5000);
}

// Five lines go into room for three, so "a" and the first "Level Completed" are dropped. That
// leaves one match to count although two were written. Clear also sets the dropped count back to
// zero.
TEST(CaptureSinkTest, ABoundedSinkKeepsTheLastLinesInOrderAndCountsOnlyThose) {
  engine::CaptureSink sink(3);
  Write(sink, {"a", "Level Completed", "b", "c", "Level Completed"});
  EXPECT_EQ(sink.Lines(), (std::vector<std::string>{"b", "c", "Level Completed"}));
  EXPECT_EQ(sink.dropped(), 2u);
  EXPECT_EQ(sink.CountExactly("Level Completed"), 1);
  sink.Clear();
  EXPECT_TRUE(sink.Lines().empty());
  EXPECT_EQ(sink.dropped(), 0u);
  Write(sink, {"d"});
  EXPECT_EQ(sink.Lines(), (std::vector<std::string>{"d"}));
}

// Zero is a real limit and does not mean unlimited: each line is dropped and counted as such.
TEST(CaptureSinkTest, ASinkKeepingNoLinesHoldsNone) {
  engine::CaptureSink sink(0);
  Write(sink, {"a", "b"});
  EXPECT_TRUE(sink.Lines().empty());
  EXPECT_EQ(sink.dropped(), 2u);
}

TEST(LineCounterTest, CountsOnlyTheLinesThatAreExactlyItsText) {
  engine::LineCounter counter("Level Completed");
  // Only the first and last lines match. Extra text at either end or a different case is enough to
  // be passed over.
  Write(counter, {"Level Completed", "Level Completed!", "the Level Completed", "level completed", "Level Completed"});
  EXPECT_EQ(counter.count(), 2);
}

TEST(LineCounterTest, SeesEveryLineTheLoggerWritesWhileAdded) {
  // The test shares ownership of both sinks with the logger, so they can still be read after they
  // are removed.
  auto counter = std::make_shared<engine::LineCounter>("done");
  auto tail = std::make_shared<engine::CaptureSink>(1);
  auto& logger = engine::Logger::Instance();
  logger.AddSink(counter);
  logger.AddSink(tail);
  for (int k = 0; k < 10; ++k) {
    engine::Debug::Log("done");
    engine::Debug::Log("something else");
  }
  logger.RemoveSink(counter);
  logger.RemoveSink(tail);
  // Written after the removal, so it must not be counted: the total stays at 10.
  engine::Debug::Log("done");
  EXPECT_EQ(counter->count(), 10);
  EXPECT_EQ(tail->CountExactly("done"), 0) << "the tail's one line is the last";
}

}  // namespace
