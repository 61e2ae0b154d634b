// A customer at the kerb: the figure waiting on the sidewalk, the parking
// volume over the kerb lane beside it, and the pose the bike is put in for
// the hand-over. The same shape serves pick-ups, drop-offs and the free-ride
// spawn points, so one customer template fits every site.
#pragma once

#include "platform/engine/Math.h"
#include "scenes/city/CityBox.h"
#include "scenes/city/CityPose.h"

namespace scenes {

struct CustomerSite {
  // On the sidewalk, facing along the kerb lane's traffic: with traffic on
  // the right, the road is on the figure's left.
  CityPose figure;
  CityBox volume;
  CityPose handOver;  // street level, centre of the volume, facing like the figure
  int edge = -1;      // the road edge the site stands beside

  // The figure stands this far from the kerb.
  static constexpr float kKerbGap = 1.0f;
  static constexpr float kVolumeLength = 6.0f;  // along the road
  static constexpr float kVolumeHeight = 3.0f;

  static CustomerSite AtFigure(const CityPose& figure, float laneWidth, int edge = -1);
  // The volume's centre and size and the hand-over point in the figure's
  // own frame (x right, z forward): what a customer template carries.
  static engine::Vector3 LocalVolumeCenter(float laneWidth);
  static engine::Vector3 LocalVolumeSize(float laneWidth);
  static engine::Vector3 LocalHandOver(float laneWidth);

  bool operator==(const CustomerSite&) const = default;
};

}  // namespace scenes
