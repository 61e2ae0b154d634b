#include "platform/prefs/PersistedStorage.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#endif

namespace engine::PersistedStorage {

void WrittenDurably() {
#if defined(__EMSCRIPTEN__)
  // The page's storage script writes /save back (one write-back at a time);
  // under Node the files are the machine's own and there is none.
  EM_ASM({
    if (typeof Module !== 'undefined' && Module['persistSave']) Module['persistSave']();
  });
#endif
}

}  // namespace engine::PersistedStorage
