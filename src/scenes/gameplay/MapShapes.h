// What the city map's camera draws, all on the map-only layer: the ground,
// the blocks, the roads from the town's road layout, and the mark over the
// ridden bike's target. The bikes carry their own map markers
// (BikeCameraRig).
#pragma once

#include "platform/engine/GameObject.h"
#include "scenes/city/CityLayout.h"

namespace engine {
class MotorbikeController;
}

namespace scenes {

// Heights the map's shapes float at, stacked so the later ones cover the
// earlier seen from above. The map camera draws nothing else, so they only
// need to clear each other.
inline constexpr float kMapGroundHeight = 36.0f;
inline constexpr float kMapBlockHeight = 36.5f;
inline constexpr float kMapRoadHeight = 37.0f;
inline constexpr float kMapTargetHeight = 42.0f;  // over the bikes' markers

// "Roads" under map: one flat shape per carriageway and per junction square.
engine::GameObject* BuildMapRoads(engine::GameObject* map, const CityLayout& city);
// "Ground" under map: the play area's floor and its blocks.
engine::GameObject* BuildMapGround(engine::GameObject* map, const CityLayout& city);
// "Harbour" under map: the sea beyond the quay, the quay road and its
// streets; none when the city has no waterfront.
engine::GameObject* BuildMapHarbour(engine::GameObject* map, const CityLayout& city);
// "TargetMarker" under map, following `ridden`'s guide target: a pin markSize
// across on the map ("Mark", child 0) and a glowing beacon in the level
// ("Beacon", child 1), tall enough to be seen over the roofs.
engine::GameObject* BuildMapTargetMarker(engine::GameObject* map, engine::MotorbikeController* ridden, float markSize);

}  // namespace scenes
