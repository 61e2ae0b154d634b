// A button prop that tilts on scene events (see TiltLever).
#pragma once

#include "gameplay/TiltLever.h"

class Roratebtn : public TiltLever {};
