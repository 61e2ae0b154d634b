#include "platform/engine/Reflection.h"
#include "scenes/SceneCatalog.h"
#include "state/BindState.h"

namespace scenes {

void BindGameTypes() {
  engine::BindEngineTypes();
  state::BindStateTypes();
}

}  // namespace scenes
