/*
 * Lists the kerbside places of the town and turns one into either a bike pose or a customer site.
 */
#include "scenes/city/KerbSlot.h"

#include "scenes/city/LaneGeometry.h"

namespace scenes {

CityPose KerbSlot::LanePose(const CityLayout& city) const {
  const RoadEdge& road = city.roads.edges()[edge];
  engine::Vector3 at = city.roads.nodes()[node] + RightOf(direction) * LaneOffset(road, 0);
  return CityPose::Facing(at, direction);
}

CustomerSite KerbSlot::Site(const CityLayout& city) const {
  const RoadEdge& road = city.roads.edges()[edge];
  // AtFigure steps back left by the kerb gap plus half a lane, so the hand-over point lands where
  // LanePose puts a bike.
  engine::Vector3 at = city.roads.nodes()[node] + RightOf(direction) * (road.HalfWidth() + CustomerSite::kKerbGap);
  return CustomerSite::AtFigure(CityPose::Facing(at, direction), road.laneWidth, edge);
}

std::vector<KerbSlot> AllKerbSlots(const CityLayout& city) {
  std::vector<KerbSlot> slots;
  for (int s = 0; s < static_cast<int>(city.segments.size()); ++s) {
    const RoadSegment& segment = city.segments[s];
    engine::Vector3 along = FlatDirection(city.roads.nodes()[segment.from], city.roads.nodes()[segment.to]);
    // The first and last nodes are the junctions. Four nodes yield two places, each used for both
    // directions; a segment of two nodes yields none.
    for (size_t k = 1; k + 1 < segment.nodes.size(); ++k) {
      slots.push_back({s, segment.nodes[k], segment.edges[k], along});
      slots.push_back({s, segment.nodes[k], segment.edges[k], -along});
    }
  }
  return slots;
}

}  // namespace scenes
