// Position, rotation and scale of an object, local to its parent. Every
// object has exactly one, made with it.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Transform : public Component {
 public:
  // Local values, relative to the parent (world values for a root).
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Touch();
  }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    Touch();
  }
  Vector3 localEulerAngles() const { return EulerFromQuaternion(localRotation_); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(QuaternionFromEuler(degrees)); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Touch();
  }

  // World values, composed through the parents.
  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return EulerFromQuaternion(rotation()); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(QuaternionFromEuler(degrees)); }
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
  Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
  Vector3 right() const { return rotation() * Vector3(1, 0, 0); }

  Matrix4 localToWorldMatrix() const;
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  void Translate(const Vector3& delta) { SetPosition(position() + delta); }
  void Rotate(const Vector3& eulerDegrees) { SetLocalRotation(localRotation_ * QuaternionFromEuler(eulerDegrees)); }
  void LookAt(const Vector3& worldPoint);

  // Hierarchy, forwarded to the object.
  Transform* parent() const;
  // worldPositionStays keeps the world pose across the move, as usual.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  Transform* Find(std::string_view name) const;

  // A stamp that grows whenever this transform or one above it changes (a
  // local value, or the parent): world values computed at stamp S are still
  // right while ChainVersion() <= S.
  uint64_t ChainVersion() const;
  static uint64_t Clock() { return clock_; }
  // Called when the parent changes.
  void Touch() { version_ = ++clock_; }

 private:
  void RefreshWorldCache() const;

  static inline uint64_t clock_ = 0;  // main thread only, like every transform
  uint64_t version_ = ++clock_;
  mutable uint64_t cacheStamp_ = 0;
  mutable Matrix4 worldMatrix_{1.0f};
  mutable Quaternion worldRotation_ = glm::identity<Quaternion>();

  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_ = glm::identity<Quaternion>();
  Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
