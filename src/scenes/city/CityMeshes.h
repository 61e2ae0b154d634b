// Small helpers for turning city data into objects: placing, looking.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "scenes/city/CityBox.h"
#include "scenes/city/CityPose.h"

namespace scenes {

// A new child of parent (a root when none) at a world pose.
engine::GameObject* CreateAt(const std::string& name, engine::GameObject* parent, const CityPose& pose);
engine::GameObject* CreateAt(const std::string& name, engine::GameObject* parent, const engine::Vector3& position);

// A child that draws `shape` filling `size` round world point `center`,
// aligned with parent. The scale sits on this child alone, so colliders on
// the parent keep the sizes they are given.
engine::GameObject* AddMesh(engine::GameObject* parent, const std::string& name, engine::PrimitiveShape shape,
                            const engine::Vector3& center, const engine::Vector3& size, engine::Color color,
                            const std::string& material = {});

// A world box's size in the frame of something turned by yawDegrees (a
// quarter turn swaps x and z).
engine::Vector3 SizeInFrame(const CityBox& box, float yawDegrees);

}  // namespace scenes
