// One entry of the effect editor's list: an effect object, when it fires, how
// it is placed, and how it sorts against other sprites. Plain data; it is an
// Identity only so that reflection can bind and show its fields.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

class EffectData : public engine::Identity {
 public:
  bool m_bFoldoutOpen = true;
  float m_fTimeSec = 0.0f;
  engine::Ref<engine::GameObject> m_goEffect;
  bool m_bTransformFoldout = true;
  engine::Vector3 m_goPos{0, 0, 0};
  engine::Vector3 m_goRotation{0, 0, 0};
  engine::Vector3 m_goScale{1, 1, 1};
  bool m_bSortingFoldout = true;
  int m_SortingLayerID = 0;
  int m_SortingOrder = 0;
};
