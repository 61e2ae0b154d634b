/*
 * Derives road positions and widths from line numbers, and looks up road segments in one flat
 * table.
 */
#include "scenes/city/CityGrid.h"

namespace scenes {

// Two slots per junction, east and north, with -1 for no segment. lines() reads config_, so
// config_ must stay declared before segments_.
CityGrid::CityGrid(const CityConfig& config) : config_(config), segments_(lines() * lines() * 2, -1) {}

float CityGrid::Line(int index) const { return (index - config_.blocksPerSide * 0.5f) * config_.blockPitch; }

bool CityGrid::IsAvenue(int line) const {
  return line == 0 || line == lines() - 1 || (config_.avenueEvery > 0 && line % config_.avenueEvery == 0);
}

int CityGrid::Lanes(int line) const { return IsAvenue(line) ? config_.avenueLanes : config_.streetLanes; }

float CityGrid::HalfWidth(int line) const { return Lanes(line) * config_.laneWidth; }

float CityGrid::BuiltExtent() const { return Line(lines() - 1) + HalfWidth(lines() - 1) + config_.sidewalkWidth; }

int CityGrid::SegmentTowards(int i, int j, int di, int dj) const {
  if (!Inside(i, j) || !Inside(i + di, j + dj) || (di != 0) == (dj != 0)) return -1;
  bool alongX = di != 0;
  // A stretch is stored at its west or south end: going west from (3, 2) looks up (2, 2) alongX.
  int fromI = di < 0 ? i - 1 : i, fromJ = dj < 0 ? j - 1 : j;
  return segments_[Key(fromI, fromJ, alongX)];
}

void CityGrid::SetSegment(int i, int j, bool alongX, int index) { segments_[Key(i, j, alongX)] = index; }

}  // namespace scenes
