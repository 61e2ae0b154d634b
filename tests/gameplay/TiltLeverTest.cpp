// The lever and button props tip to 45 degrees in two seconds and come back in one and a half.
#include <gtest/gtest.h>

#include <functional>

#include "gameplay/Roratebtn.h"
#include "gameplay/rotatebreak.h"
#include "platform/engine/Engine.h"

using namespace engine;

namespace {

float Pitch(const GameObject* object) {
  // Angles may be read back as 0 to 360, so a prop slightly short of level could give 359.99.
  // Mapping that to -0.01 keeps comparisons near 0 working.
  float x = object->transform()->localEulerAngles().x;
  return x > 180 ? x - 360 : x;
}

void PlaySeconds(Engine& eng, double seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) eng.Frame();
}

TEST(TiltLeverTest, TipsForwardThenBackOverTheirTimes) {
  // Both props share one lever interface, so the same checks run on each.
  const std::function<TiltLever*(GameObject*)> makers[] = {
      [](GameObject* o) -> TiltLever* { return o->AddComponent<rotatebreak>(); },
      [](GameObject* o) -> TiltLever* { return o->AddComponent<Roratebtn>(); },
  };
  for (const auto& make : makers) {
    // A new engine for each prop, so nothing carries over from the previous round.
    Engine eng;
    auto* prop = GameObject::Create("lever");
    prop->transform()->SetLocalEulerAngles({0, 30, 0});
    TiltLever* tilt = make(prop);
    eng.Frame();

    tilt->RotateTo45();
    PlaySeconds(eng, 1.0);
    EXPECT_GT(Pitch(prop), 1.0f);
    EXPECT_LT(Pitch(prop), 44.0f) << "still on its way after one of two seconds";
    // Brings the total to 2.1 s, just past the two-second tip, so the lever must be at rest.
    PlaySeconds(eng, 1.1);
    EXPECT_NEAR(Pitch(prop), 45, 1e-2f);
    EXPECT_NEAR(prop->transform()->localEulerAngles().y, 30, 1e-2f) << "only x turns";

    tilt->RotateTo0();
    PlaySeconds(eng, 1.0);
    EXPECT_GT(Pitch(prop), 1.0f) << "still on its way after one of one and a half seconds";
    // 1.6 s in total, just past the one and a half the return takes.
    PlaySeconds(eng, 0.6);
    EXPECT_NEAR(Pitch(prop), 0, 1e-2f);
  }
}

}  // namespace
