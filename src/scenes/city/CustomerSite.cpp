/*
 * Derives a customer's parking volume and hand-over pose from where the figure stands, working in
 * the figure's own frame first and then turning the result into world axes.
 */
#include "scenes/city/CustomerSite.h"

#include <cmath>

namespace scenes {

// The road is on the figure's left, hence the minus: a 3 m lane puts the point 1 + 1.5 = 2.5 m to
// that side.
engine::Vector3 CustomerSite::LocalHandOver(float laneWidth) { return {-(kKerbGap + laneWidth * 0.5f), 0, 0}; }

engine::Vector3 CustomerSite::LocalVolumeCenter(float laneWidth) {
  return LocalHandOver(laneWidth) + engine::Vector3(0, kVolumeHeight * 0.5f, 0);
}

engine::Vector3 CustomerSite::LocalVolumeSize(float laneWidth) { return {laneWidth, kVolumeHeight, kVolumeLength}; }

CustomerSite CustomerSite::AtFigure(const CityPose& figure, float laneWidth, int edge) {
  const engine::Vector3 right = figure.Right(), forward = figure.Forward();
  auto toWorld = [&](const engine::Vector3& local) {
    return figure.position + right * local.x + engine::Vector3(0, local.y, 0) + forward * local.z;
  };
  // Facing east, the 6 m length falls on world x and the lane width on z.
  const engine::Vector3 local = LocalVolumeSize(laneWidth);
  // Quarter-turn headings keep the volume axis-aligned in the world.
  engine::Vector3 worldSize(std::abs(right.x) * local.x + std::abs(forward.x) * local.z, local.y,
                            std::abs(right.z) * local.x + std::abs(forward.z) * local.z);
  CustomerSite site;
  site.figure = figure;
  site.volume = {toWorld(LocalVolumeCenter(laneWidth)), worldSize};
  site.handOver = {toWorld(LocalHandOver(laneWidth)), figure.yawDegrees};
  site.edge = edge;
  return site;
}

}  // namespace scenes
