#include "gameplay/SpeedLines.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/MotorbikeController.h"

namespace {
constexpr float kNearest = 0.6f;   // metres ahead of the lens a line is let go
constexpr float kFarthest = 4.0f;  // and where it starts again
constexpr float kRush = 30.0f;     // m/s the lines come at the lens at full strength
constexpr float kLength = 1.2f;    // metres at full strength
// Round the sides and the top of the view (degrees, 0 to the right, 90 up):
// none under the middle, where the bike is.
constexpr std::array<float, SpeedLines::kLines> kAngles = {-40, -15, 10, 35, 60, 90, 120, 145, 170, 195};
}  // namespace

float SpeedLines::Strength(float speedShare) {
  if (!(speedShare > kFromShare)) return 0;
  return std::clamp((speedShare - kFromShare) / (1.0f - kFromShare), 0.0f, 1.0f);
}

// Lines hold their place across the view as they come at the lens, so on
// screen they streak outwards from the middle; they start on an ellipse
// three quarters of the way to the edge of the view two metres ahead.
void SpeedLines::Build() {
  if (!lines_.empty()) return;
  lines_.resize(kLines);
  for (int i = 0; i < kLines; ++i) {
    Line& line = lines_[static_cast<size_t>(i)];
    const float angle = glm::radians(kAngles[static_cast<size_t>(i)]);
    line.across = {1.55f * std::cos(angle), 0.87f * std::sin(angle)};
    line.along = kNearest + (kFarthest - kNearest) * static_cast<float>((i * 7) % kLines) / kLines;
    engine::GameObject* object = engine::GameObject::Create("SpeedLine", gameObject());
    object->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Cube, color);
    object->SetActive(false);
    line.object = object;
  }
}

int SpeedLines::shown() const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [](const Line& line) { return line.object && line.object->activeSelf(); }));
}

void SpeedLines::Place(Line& line, float strength) const {
  engine::Transform* at = line.object->transform();
  at->SetLocalPosition({line.across.x, line.across.y, line.along});
  at->SetLocalScale({kThickness, kThickness, kLength * strength});
}

void SpeedLines::LateUpdate() {
  const engine::MotorbikeController* ridden = bike.get();
  const float share = ridden && ridden->topSpeed > 0 ? std::abs(ridden->ForwardSpeed()) / ridden->topSpeed : 0.0f;
  const float strength = Strength(share);
  const float seconds = engine::Time::deltaTime();
  for (size_t i = 0; i < lines_.size(); ++i) {
    Line& line = lines_[i];
    if (!line.object) continue;
    // More of them the faster: the first few at once, all at top speed.
    const bool wanted = strength > 0 && static_cast<float>(i) < kLines * (0.4f + 0.6f * strength);
    if (line.object->activeSelf() != wanted) line.object->SetActive(wanted);
    if (!wanted) continue;
    line.along -= kRush * strength * seconds;
    if (line.along < kNearest) line.along += kFarthest - kNearest;
    Place(line, strength);
  }
}
