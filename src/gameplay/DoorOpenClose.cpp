/*
 * Sets an absolute heading on start, so opening an open door changes nothing.
 */
#include "gameplay/DoorOpenClose.h"

#include "platform/engine/Transform.h"

void DoorOpenClose::Start() { OpenTheDoor(); }

void DoorOpenClose::OpenTheDoor() { transform()->SetEulerAngles({0, 90, 0}); }

void DoorOpenClose::CloseTheDoor() { transform()->Rotate({0, 0, 0}); }
