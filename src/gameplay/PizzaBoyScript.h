// Marks the delivery rider's figure, so scene content can find it by type.
#pragma once

#include "platform/engine/Component.h"

class PizzaBoyScript : public engine::Component {};
