// The real network behind WebService: libcurl on a worker thread natively,
// the browser's fetch in the web build. Both take jobs and hand finished
// transfers back to the main thread under the same limits.
#pragma once

#if defined(__EMSCRIPTEN__)
#include "platform/browser/FetchWeb.h"
namespace engine {
using RealWeb = FetchWeb;
}
#else
#include "platform/web/CurlWeb.h"
namespace engine {
using RealWeb = CurlWeb;
}
#endif
