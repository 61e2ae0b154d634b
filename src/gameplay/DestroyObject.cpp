/*
 * Schedules its object's destruction once, on start, with the delay time holds then.
 */
#include "gameplay/DestroyObject.h"

#include "platform/engine/GameObject.h"

void DestroyObject::Start() { engine::Destroy(gameObject(), time); }
