// A brake lever that tilts on scene events (see TiltLever).
#pragma once

#include "gameplay/TiltLever.h"

class rotatebreak : public TiltLever {};
