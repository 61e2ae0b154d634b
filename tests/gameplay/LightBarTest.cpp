// The police car's lamps flash in turn: one lit while the other is dimmed.
#include <gtest/gtest.h>

#include "gameplay/LightBar.h"
#include "platform/engine/Engine.h"

namespace {

using engine::Color;
using engine::GameObject;

TEST(LightBarTest, TheRedAndBlueLampsTakeTurns) {
  engine::Engine eng;
  GameObject* car = GameObject::Create("police");
  const Color red{1, 0.2f, 0.2f}, blue{0.2f, 0.4f, 1};
  auto* bar = car->AddComponent<LightBar>();
  bar->redLamp = GameObject::Create("red", car)->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Cube, red);
  bar->blueLamp =
      GameObject::Create("blue", car)->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Cube, blue);
  int redFrames = 0, blueFrames = 0, switches = 0;
  bool wasRed = false;
  for (int frame = 0; frame < 120; ++frame) {
    eng.Frame();
    // A lit lamp has exactly its original colour, while a dimmed one has that colour scaled by
    // kDimmed.
    const bool redLit = bar->redLamp->color == red, blueLit = bar->blueLamp->color == blue;
    EXPECT_NE(redLit, blueLit) << "one lamp at a time, frame " << frame;
    if (!redLit) {
      EXPECT_FLOAT_EQ(bar->redLamp->color.r, red.r * LightBar::kDimmed);
    }
    redFrames += redLit;
    blueFrames += blueLit;
    // The first frame has no predecessor, so the starting value of wasRed must not count as a
    // switch.
    if (frame > 0 && redLit != wasRed) ++switches;
    wasRed = redLit;
  }
  EXPECT_NEAR(redFrames, blueFrames, 14) << "even turns";
  // At 60 frames a second, 120 frames are two seconds. Each flash brings two switches, hence the
  // factor of two taken twice, and the margin of 2 allows for a turn cut off at either end.
  EXPECT_NEAR(switches, 2 * 2 * LightBar::kFlashesPerSecond, 2) << "two seconds of flashing";
}

}  // namespace
