/*
 * Answers ray and swept-sphere queries against one box, sphere or capsule with closed formulas.
 * Both entry points carry the ray into the shape's frame, where the shape is centred on the origin
 * and lined up with the axes, solve it there and turn only the normal back; distances need no
 * conversion because a pose only rotates and moves. A swept sphere becomes a ray against the shape
 * grown by the sphere's radius, after a separate check for a start that already touches.
 * Directions must have unit length, as the formulas and distances rely on it. The hit is written
 * only on success.
 */
#include "platform/physics/bullet/RayShapes.h"

#include <algorithm>
#include <cmath>

namespace engine::bullet {

namespace {
// HitBox compares this with one direction component, HitCapsule with a squared length, where it
// means a sideways part of about 3e-5.
constexpr float kParallel = 1e-9f;

// The ray in the shape's own frame.
struct LocalRay {
  Vector3 from;
  Vector3 direction;
};

LocalRay ToLocal(const btTransform& pose, const Vector3& from, const Vector3& direction) {
  const btTransform inverse = pose.inverse();
  // A rotation's transpose is its inverse, and the direction skips the translation that the start
  // point needs.
  return {ToGlm(inverse(ToBt(from))), ToGlm(pose.getBasis().transpose() * ToBt(direction))};
}

Vector3 ToWorldNormal(const btTransform& pose, const Vector3& local) {
  return glm::normalize(ToGlm(pose.getBasis() * ToBt(local)));
}

// Slabs: the latest entry and the earliest exit over the three axes.
bool HitBox(const Vector3& half, const LocalRay& ray, float maxDistance, float& t, Vector3& normal) {
  // With half extents of 1, a start at (-3, 0, 0) and direction +x, the x slab gives entry 2 and
  // exit 4, the other two axes are parallel and inside, and the hit is at 2 with normal -x.
  float enter = -1e30f, exit = 1e30f;
  int enterAxis = -1;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = ray.from[axis], d = ray.direction[axis];
    // Such a ray never crosses this pair of planes, so it either stays between them or misses;
    // dividing by d would blow up.
    if (std::abs(d) < kParallel) {
      if (o < -half[axis] || o > half[axis]) return false;
      continue;
    }
    float t0 = (-half[axis] - o) / d, t1 = (half[axis] - o) / d;
    // A negative direction meets the far plane first, so the pair is put in order of travel.
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      enterAxis = axis;
    }
    exit = std::min(exit, t1);
  }
  // A negative entry means the start is inside or the box lies behind; no entry axis means every
  // direction component was near zero.
  if (enterAxis < 0 || enter > exit || enter < 0 || enter > maxDistance) return false;
  t = enter;
  normal = Vector3(0);
  normal[enterAxis] = ray.direction[enterAxis] > 0 ? -1.0f : 1.0f;
  return true;
}

// The nearer root of |from + t d - centre| = radius, for a start outside.
bool HitSphere(const Vector3& centre, float radius, const LocalRay& ray, float& t) {
  const Vector3 offset = ray.from - centre;
  const float c = glm::dot(offset, offset) - radius * radius;
  if (c <= 0) return false;  // starts inside
  // With a unit direction the quadratic is t*t + 2bt + c = 0. A start 5 away heading straight at a
  // sphere of radius 1 gives c = 24, b = -5, disc = 1 and t = 4.
  const float b = glm::dot(offset, ray.direction);
  const float disc = b * b - c;
  // From outside, b >= 0 means the ray is not getting closer to the centre. The maximum distance
  // is left to the callers.
  if (b >= 0 || disc < 0) return false;
  t = -b - std::sqrt(disc);
  return true;
}

// A capsule along `axis`: the side of the cylinder between the caps, or a cap.
bool HitCapsule(int axis, float radius, float halfLength, const LocalRay& ray, float maxDistance, float& t,
                Vector3& normal) {
  const Vector3 o = ray.from, d = ray.direction;
  auto closestOnAxis = [&](const Vector3& p) {
    Vector3 q(0);
    q[axis] = std::clamp(p[axis], -halfLength, halfLength);
    return q;
  };
  if (glm::length(o - closestOnAxis(o)) <= radius) return false;  // starts inside
  float best = 1e30f;
  Vector3 at(0);
  // The side: the ray's distance from the axis, ignoring the axis component.
  Vector3 oFlat = o, dFlat = d;
  oFlat[axis] = 0;
  dFlat[axis] = 0;
  // The flattened direction is usually shorter than 1, so unlike in HitSphere this factor has to
  // stay in the quadratic.
  const float a = glm::dot(dFlat, dFlat);
  if (a > kParallel) {
    const float b = glm::dot(oFlat, dFlat), c = glm::dot(oFlat, oFlat) - radius * radius;
    const float disc = b * b - a * c;
    if (disc >= 0) {
      const float side = (-b - std::sqrt(disc)) / a;
      // The quadratic describes an endless cylinder; a hit beyond the segment is dropped and left
      // to the caps.
      const float along = o[axis] + side * d[axis];
      if (side >= 0 && along >= -halfLength && along <= halfLength) best = side;
    }
  }
  // Whole spheres will do for the caps: a ray can only reach their buried halves after entering
  // the capsule elsewhere, and the smaller distance wins.
  for (float end : {-halfLength, halfLength}) {
    Vector3 centre(0);
    centre[axis] = end;
    float cap = 0;
    if (HitSphere(centre, radius, ray, cap) && cap < best) best = cap;
  }
  if (best > maxDistance) return false;
  t = best;
  at = o + d * t;
  // Measuring from the nearest axis point gives the right normal on the side and on the caps
  // alike.
  normal = glm::normalize(at - closestOnAxis(at));
  return true;
}
// The point of the shape nearest `from`, in the shape's frame; false for
// another kind of shape.
bool NearestOnShape(const btCollisionShape& shape, const Vector3& from, Vector3& nearest) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      // Bullet stores the half extents with the margin taken off, so it is added back to get the
      // real surface.
      const Vector3 half = ToGlm(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
      nearest = glm::clamp(from, -half, half);
      return true;
    }
    case SPHERE_SHAPE_PROXYTYPE: {
      const float radius = static_cast<const btSphereShape&>(shape).getRadius();
      const float length = glm::length(from);
      // A start inside is its own nearest point, which the caller sees as a gap of zero. For
      // radius 2 and a start at (0, 6, 0), the result is (0, 2, 0).
      nearest = length > radius ? from * (radius / length) : from;
      return true;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      const int axis = capsule.getUpAxis();
      Vector3 onAxis(0);
      onAxis[axis] = std::clamp(from[axis], -capsule.getHalfHeight(), capsule.getHalfHeight());
      const Vector3 out = from - onAxis;
      const float length = glm::length(out);
      nearest = length > capsule.getRadius() ? onAxis + out * (capsule.getRadius() / length) : from;
      return true;
    }
    default: return false;
  }
}

// Round a box's edges and corners the grown box reaches further than the
// sphere does; a start there counts as touching.
bool InsideGrownBox(const btCollisionShape& shape, const Vector3& from, float grow) {
  if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  // With half extents of 1 and a growth of 0.5, a start at (1.4, 1.4, 0) is about 0.57 from the
  // edge yet inside the grown box, where HitBox would report no hit.
  const Vector3 half = ToGlm(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()) + Vector3(grow);
  return glm::all(glm::lessThanEqual(glm::abs(from), half));
}

// The ray against the shape grown by `grow` on every side.
bool HitGrown(const btCollisionShape& shape, const LocalRay& ray, float grow, float maxDistance, float& t,
              Vector3& normal) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      const Vector3 half = ToGlm(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
      return HitBox(half + Vector3(grow), ray, maxDistance, t, normal);
    }
    case SPHERE_SHAPE_PROXYTYPE: {
      const float radius = static_cast<const btSphereShape&>(shape).getRadius() + grow;
      if (!HitSphere(Vector3(0), radius, ray, t) || t > maxDistance) return false;
      normal = glm::normalize(ray.from + ray.direction * t);
      return true;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      // Only the radius grows; the segment between the cap centres keeps its length.
      return HitCapsule(capsule.getUpAxis(), capsule.getRadius() + grow, capsule.getHalfHeight(), ray, maxDistance, t,
                        normal);
    }
    default: return false;
  }
}

}  // namespace

bool SphereHitsShape(const btCollisionShape& shape, const btTransform& pose, const Vector3& from,
                     const Vector3& unitDirection, float radius, float maxDistance, ShapeHit& hit) {
  const LocalRay ray = ToLocal(pose, from, unitDirection);
  Vector3 nearest(0);
  // This also turns away unsupported shape kinds.
  if (!NearestOnShape(shape, ray.from, nearest)) return false;
  const Vector3 away = ray.from - nearest;
  const float gap = glm::length(away);
  if (gap < 1e-6f) return false;  // the centre is inside
  // This must come before HitGrown, which treats a start inside the grown shape as a miss.
  if (gap < radius || InsideGrownBox(shape, ray.from, radius)) {
    // The vector points from the surface to the centre, so a negative product means moving deeper.
    if (glm::dot(away, ray.direction) >= 0) return false;  // touching, but leaving or sliding along
    hit.distance = 0;
    hit.normal = ToWorldNormal(pose, away / gap);
    return true;
  }
  float t = 0;
  Vector3 normal(0, 1, 0);
  if (!HitGrown(shape, ray, radius, maxDistance, t, normal)) return false;
  hit.distance = t;
  hit.normal = ToWorldNormal(pose, normal);
  return true;
}

bool RayHitsShape(const btCollisionShape& shape, const btTransform& pose, const Vector3& from,
                  const Vector3& unitDirection, float maxDistance, ShapeHit& hit) {
  const LocalRay ray = ToLocal(pose, from, unitDirection);
  float t = 0;
  Vector3 normal(0, 1, 0);
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      const auto& box = static_cast<const btBoxShape&>(shape);
      if (!HitBox(ToGlm(box.getHalfExtentsWithMargin()), ray, maxDistance, t, normal)) return false;
      break;
    }
    case SPHERE_SHAPE_PROXYTYPE: {
      const float radius = static_cast<const btSphereShape&>(shape).getRadius();
      // HitSphere knows no limit, so the range is checked here.
      if (!HitSphere(Vector3(0), radius, ray, t) || t > maxDistance) return false;
      normal = glm::normalize(ray.from + ray.direction * t);
      break;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      if (!HitCapsule(capsule.getUpAxis(), capsule.getRadius(), capsule.getHalfHeight(), ray, maxDistance, t, normal))
        return false;
      break;
    }
    default: return false;
  }
  hit.distance = t;
  hit.normal = ToWorldNormal(pose, normal);
  return true;
}

}  // namespace engine::bullet
