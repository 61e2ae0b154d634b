// Where the sidewalks' furniture stands: street lamps and trees in the kerb
// strip, bins beside some lamps, benches against the lot, bus stops on the
// avenues by the parks, and trees and benches in the parks. Placed with the
// city's seed, off the carriageways and junctions, clear of the walkers'
// line down the middle of every sidewalk and of every trigger volume and
// waiting customer.
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "scenes/city/CityRandom.h"

namespace scenes {

struct CityLayout;

enum class StreetItemKind { Lamp, Tree, Bench, Bin, BusStop };

struct StreetItem {
  StreetItemKind kind = StreetItemKind::Lamp;
  engine::Vector3 position{0, 0, 0};  // its foot, at street level
  engine::Vector3 facing{0, 0, 1};    // unit, on the ground plane: the way a bench or shelter looks
  // Half its footprint across (towards the street) and along the kerb.
  float halfDepth = 0.2f;
  float halfLength = 0.2f;
  bool operator==(const StreetItem&) const = default;
};

// Walkers keep to the sidewalk's middle line; nothing stands nearer to it.
inline constexpr float kWalkerClearance = 0.5f;
// Nothing stands within this of a trigger volume or a waiting customer.
inline constexpr float kVolumeClearance = 1.0f;

// How far the item's footprint reaches from its foot across a line running
// `along` (on the ground plane, any length).
float ReachAcross(const StreetItem& item, const engine::Vector3& along);

// Distance on the ground plane from point to the segment a..b.
float FlatDistanceToSegment(const engine::Vector3& point, const engine::Vector3& a, const engine::Vector3& b);

void PlanStreetFurniture(CityRandom& random, CityLayout& city);

}  // namespace scenes
