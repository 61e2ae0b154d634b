// scenes/gameplay: the content of the gameplay scene "_GamePlay" around the
// generated city: the bikes, the camera rig, traffic and its routes, the
// customer templates, and the references the level logic wires itself to.
//
// Building blocks for things made of primitive shapes (bikes, cars, people):
// parts placed in their owner's own frame.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"

namespace scenes {

// A child of owner at a local position (and local Euler turn, degrees) that
// draws shape filling size, measured in the child's turned frame. Parts carry
// their scale themselves, so nothing should be parented under one.
engine::GameObject* AddPart(engine::GameObject* owner, const std::string& name, engine::PrimitiveShape shape,
                            const engine::Vector3& localPosition, const engine::Vector3& size, engine::Color color,
                            const engine::Vector3& localEuler = {0, 0, 0});

// An empty child at a local position, for poses and holders.
engine::GameObject* AddPoint(engine::GameObject* owner, const std::string& name, const engine::Vector3& localPosition);

}  // namespace scenes
