// The square road grid the city is laid on: where its lines run, how wide
// each is, and which stretches between junctions are open road. Junction
// (i, j) sits where north-south line i crosses east-west line j.
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "scenes/city/CityConfig.h"

namespace scenes {

class CityGrid {
 public:
  explicit CityGrid(const CityConfig& config);

  const CityConfig& config() const { return config_; }
  // Lines per axis; both axes share coordinates and widths.
  int lines() const { return config_.blocksPerSide + 1; }
  float Line(int index) const;
  bool IsAvenue(int line) const;
  int Lanes(int line) const;
  float HalfWidth(int line) const;
  // From the centre to the outer kerb of the ring road's sidewalk.
  float BuiltExtent() const;

  bool Inside(int i, int j) const { return i >= 0 && j >= 0 && i < lines() && j < lines(); }
  // Junctions are the road graph's first nodes, in this numbering.
  int Junction(int i, int j) const { return i + j * lines(); }
  engine::Vector3 JunctionPosition(int i, int j) const { return {Line(i), 0, Line(j)}; }

  // The segment from junction (i, j) one step towards (i + di, j + dj),
  // di or dj being +-1; -1 when that stretch is closed or off the grid.
  int SegmentTowards(int i, int j, int di, int dj) const;
  // Records segment index for the stretch from (i, j) one step east
  // (alongX) or north.
  void SetSegment(int i, int j, bool alongX, int index);

 private:
  int Key(int i, int j, bool alongX) const { return (i + j * lines()) * 2 + (alongX ? 0 : 1); }

  CityConfig config_;
  std::vector<int> segments_;
};

}  // namespace scenes
