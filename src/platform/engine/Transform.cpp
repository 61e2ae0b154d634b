/*
 * Derives world poses from local ones and caches them. Setters turn world values into local ones
 * and call Touch, which takes a new version from the clock shared by all transforms; readers
 * refresh their cache when a version up the parent chain is newer than their stamp. The hierarchy
 * itself lives in the GameObjects.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
  auto* p = gameObject() ? gameObject()->parent() : nullptr;
  return p ? p->transform() : nullptr;
}

uint64_t Transform::ChainVersion() const {
  uint64_t newest = version_;
  for (const Transform* p = parent(); p; p = p->parent()) newest = std::max(newest, p->version_);
  return newest;
}

// World values are composed once and kept until something up the chain moves.
void Transform::RefreshWorldCache() const {
  // Stamp 0 means never computed. With a stamp of 7, moving a parent gives it version 8, so the
  // next read here recomputes.
  if (cacheStamp_ != 0 && ChainVersion() <= cacheStamp_) return;
  const Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                        glm::scale(Matrix4(1.0f), localScale_);
  if (const Transform* p = parent()) {
    worldMatrix_ = p->localToWorldMatrix() * local;
    // Rotation is composed apart from the matrix, whose axes also carry scale.
    worldRotation_ = glm::normalize(p->rotation() * localRotation_);
  } else {
    worldMatrix_ = local;
    worldRotation_ = localRotation_;
  }
  // No version exceeds the clock at this moment, and a later Touch always does.
  cacheStamp_ = clock_;
}

Matrix4 Transform::localToWorldMatrix() const {
  RefreshWorldCache();
  return worldMatrix_;
}

Vector3 Transform::position() const {
  RefreshWorldCache();
  return Vector3(worldMatrix_[3]);
}

void Transform::SetPosition(const Vector3& p) {
  // Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as local x = 2.
  if (auto* par = parent())
    localPosition_ = par->InverseTransformPoint(p);
  else
    localPosition_ = p;
  Touch();
}

Quaternion Transform::rotation() const {
  RefreshWorldCache();
  return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  if (auto* p = parent())
    localRotation_ = glm::normalize(glm::inverse(p->rotation()) * q);
  else
    localRotation_ = glm::normalize(q);
  Touch();
}

Vector3 Transform::lossyScale() const {
  // Multiplies scales axis by axis and ignores rotations between them; walked afresh on each call.
  if (auto* p = parent()) return p->lossyScale() * localScale_;
  return localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(glm::inverse(localToWorldMatrix()) * Vector4(world, 1.0f));
}

void Transform::LookAt(const Vector3& worldPoint) {
  const Vector3 direction = worldPoint - position();
  // A target at our own position gives no direction to normalize, so the rotation stays.
  if (glm::length(direction) < 1e-6f) return;
  // quatLookAtLH points +Z at the target, our forward axis.
  SetRotation(glm::quatLookAtLH(glm::normalize(direction), Vector3(0, 1, 0)));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  gameObject()->SetParent(newParent ? newParent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(int index) const {
  auto* child = gameObject()->GetChild(index);
  return child ? child->transform() : nullptr;
}

Transform* Transform::Find(std::string_view name) const {
  auto* child = gameObject()->FindChild(name);
  return child ? child->transform() : nullptr;
}

}  // namespace engine
