#pragma once

namespace engine {
// Materials, shaders and lights under the member names scenes and scenarios use.
void BindMaterialTypes();
}  // namespace engine
