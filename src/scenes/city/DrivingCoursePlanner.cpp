/*
 * Plans each driving test as a random walk over the junction grid, then turns the walk into a lane
 * with hurdles, a start pose and a finish box. WalkCourse makes one attempt and reports failure as
 * an empty list, so PlanDrivingTests keeps retrying up to a limit. CourseThrough then works only
 * from the corner positions, which must hold at least two points. Attempts share the caller's
 * random stream, so failed walks also shift whatever is drawn afterwards.
 */
#include "scenes/city/DrivingCoursePlanner.h"

#include <algorithm>
#include <set>
#include <utility>

#include "scenes/city/CustomerSite.h"
#include "scenes/city/LaneGeometry.h"

namespace scenes {

namespace {

constexpr int kCourseAttempts = 2000;
constexpr int kLongestRun = 2;            // stretches between turns
constexpr float kStartInset = 8.0f;       // start pose, metres into the lane
constexpr float kFinishInset = 2.0f;      // finish volume, metres before the lane's end
constexpr float kFinishClearance = 0.2f;  // each side, so it never touches a hurdle
constexpr float kShortestHurdle = 0.3f;

// One grid step per leg, with i along x and j along z. Turning left from north (0, 1) gives (-1,
// 0), which is west.
struct GridStep {
  int di = 0, dj = 1;
  GridStep Turned(bool left) const { return left ? GridStep{-dj, di} : GridStep{dj, -di}; }
};

// Junctions of a walk over open stretches that never comes back to a
// junction, so the lane cannot cross itself; empty when the walk ran into a
// closed stretch, the edge of town or itself.
std::vector<std::pair<int, int>> WalkCourse(const CityGrid& grid, CityRandom& random, int turns) {
  // Starts on an inner junction, away from the outermost lines, so the first step has a neighbour
  // on either side.
  int i = random.Range(1, grid.lines() - 1), j = random.Range(1, grid.lines() - 1);
  GridStep step = std::vector<GridStep>{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}[random.Range(0, 4)];
  std::set<std::pair<int, int>> visited{{i, j}};
  std::vector<std::pair<int, int>> corners{{i, j}};
  // There is one more run than there are turns: two turns give three runs and, with the starting
  // junction, four corners.
  for (int run = 0; run <= turns; ++run) {
    if (run > 0) step = step.Turned(random.Chance(0.5f));
    for (int n = random.Range(1, kLongestRun + 1); n > 0; --n) {
      if (grid.SegmentTowards(i, j, step.di, step.dj) < 0) return {};
      i += step.di, j += step.dj;
      if (!visited.insert({i, j}).second) return {};
    }
    // Only the ends of runs are recorded, not junctions passed straight through, so each inner
    // corner is a real quarter turn.
    corners.push_back({i, j});
  }
  return corners;
}

void LineWithHurdles(const CityConfig& config, const std::vector<engine::Vector3>& line,
                     std::vector<CityBox>& hurdles) {
  for (size_t k = 0; k + 1 < line.size(); ++k) {
    engine::Vector3 a = line[k], b = line[k + 1], along = FlatDirection(a, b);
    float length = glm::length(b - a);
    // A 10 m leg with 2 m hurdles and 1 m gaps gets pieces at 0, 3, 6 and 9, the last cut to 1 m.
    // Length plus gap must be positive or the loop cannot advance.
    for (float s = 0; s < length; s += config.hurdleLength + config.hurdleGap) {
      float piece = std::min(config.hurdleLength, length - s);
      if (piece < kShortestHurdle) break;
      engine::Vector3 middle = a + along * (s + piece * 0.5f);
      engine::Vector3 size = std::abs(along.x) > 0.5f
                                 ? engine::Vector3(piece, config.hurdleHeight, config.hurdleThickness)
                                 : engine::Vector3(config.hurdleThickness, config.hurdleHeight, piece);
      hurdles.push_back(CityBox::OnGround(middle.x, middle.z, size));
    }
  }
}

DrivingTestLayout CourseThrough(const CityConfig& config, std::vector<engine::Vector3> course, float laneWidth) {
  DrivingTestLayout test;
  test.course = std::move(course);
  test.laneWidth = laneWidth;
  const engine::Vector3 first = FlatDirection(test.course[0], test.course[1]);
  const engine::Vector3 last = FlatDirection(test.course[test.course.size() - 2], test.course.back());
  test.start = CityPose::Facing(test.course[0] + first * kStartInset, first);
  // Half the hurdle's thickness is added so its inner face lies on the lane's edge: lane 3 and
  // thickness 0.2 give 1.6, with the face at 1.5.
  float offset = (laneWidth + config.hurdleThickness) * 0.5f;
  LineWithHurdles(config, OffsetPath(test.course, -offset), test.hurdles);
  LineWithHurdles(config, OffsetPath(test.course, offset), test.hurdles);
  // The inset is to the near face of the box, so its centre lies 2 + 3 = 5 m before the end of the
  // course.
  engine::Vector3 centre = test.course.back() - last * (kFinishInset + CustomerSite::kVolumeLength * 0.5f);
  float across = laneWidth - 2 * kFinishClearance;
  engine::Vector3 size = std::abs(last.x) > 0.5f
                             ? engine::Vector3(CustomerSite::kVolumeLength, CustomerSite::kVolumeHeight, across)
                             : engine::Vector3(across, CustomerSite::kVolumeHeight, CustomerSite::kVolumeLength);
  test.finish = CityBox::OnGround(centre.x, centre.z, size);
  test.finishPose = CityPose::Facing(centre, last);
  return test;
}

}  // namespace

void PlanDrivingTests(const CityGrid& grid, CityRandom& random, CityLayout& city) {
  const CityConfig& config = grid.config();
  // Slot 0 and failed courses keep a default layout, so test numbers still index the vector
  // directly.
  city.drivingTests.assign(kDrivingTestSlots, DrivingTestLayout{});
  for (int number = 1; number < kDrivingTestSlots; ++number) {
    int turns = number < static_cast<int>(config.courseTurns.size()) ? config.courseTurns[number] : 0;
    float width =
        number < static_cast<int>(config.courseWidths.size()) ? config.courseWidths[number] : config.laneWidth;
    std::vector<std::pair<int, int>> corners;
    for (int attempt = 0; attempt < kCourseAttempts && corners.empty(); ++attempt)
      corners = WalkCourse(grid, random, turns);
    if (corners.empty()) continue;  // no such course in this town: the slot stays unused
    std::vector<engine::Vector3> course;
    for (auto [i, j] : corners) course.push_back(grid.JunctionPosition(i, j));
    city.drivingTests[number] = CourseThrough(config, std::move(course), width);
  }
}

}  // namespace scenes
