# The third-party libraries of the WebAssembly build, under the same target
# names the native build gets from pkg-config, so the rest of the tree links
# them alike. Compiled ones come from scripts/web-deps.sh's cache (Debian's
# sources built with emscripten); OpenAL is emscripten's own (Web Audio);
# libcurl has no place here: src/platform/browser fetches instead.
set(CRUST_WEB_DEPS ${CMAKE_BINARY_DIR}/../web-deps CACHE PATH "scripts/web-deps.sh's cache")
get_filename_component(CRUST_WEB_DEPS ${CRUST_WEB_DEPS} ABSOLUTE)
set(web_prefix ${CRUST_WEB_DEPS}/prefix)
if(NOT EXISTS ${CRUST_WEB_DEPS}/stamps/sndfile)
  message(FATAL_ERROR "The web libraries are not built: run scripts/web-deps.sh ${CRUST_WEB_DEPS}")
endif()

# crust_web_library(NAME [INCLUDE dir...] [LIBS lib...] [OPTIONS link-option...])
function(crust_web_library name)
  cmake_parse_arguments(PARSE_ARGV 1 dep "" "" "INCLUDE;LIBS;OPTIONS")
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(includes ${web_prefix}/include)
  foreach(dir ${dep_INCLUDE})
    list(APPEND includes ${web_prefix}/include/${dir})
  endforeach()
  set(libs)
  foreach(lib ${dep_LIBS})
    list(APPEND libs ${web_prefix}/lib/lib${lib}.a)
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
                        INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${includes}"
                        INTERFACE_LINK_LIBRARIES "${libs}" INTERFACE_LINK_OPTIONS "${dep_OPTIONS}")
endfunction()

set(CRUST_WEB_TARGET node CACHE STRING "What the WebAssembly build makes: node (the headless runner) or browser (the page)")

crust_web_library(PkgConfig::SQLITE3 LIBS sqlite3)
crust_web_library(PkgConfig::BULLET INCLUDE bullet LIBS BulletDynamics BulletCollision LinearMath)
crust_web_library(PkgConfig::OPENAL OPTIONS -lopenal)
crust_web_library(PkgConfig::SNDFILE LIBS sndfile)
crust_web_library(PkgConfig::VORBISFILE LIBS vorbisfile vorbis ogg)
crust_web_library(PkgConfig::STB INCLUDE stb)
crust_web_library(PkgConfig::CURL)
crust_web_library(tomlplusplus::tomlplusplus)
crust_web_library(CLI11::CLI11)
crust_web_library(nlohmann_json::nlohmann_json)
# The page's window, input and GL: SDL's emscripten backends and WebGL 2.
crust_web_library(PkgConfig::SDL2 INCLUDE SDL2 LIBS SDL2)
crust_web_library(PkgConfig::IMGUI INCLUDE imgui LIBS imgui)
crust_web_library(PkgConfig::EPOXY OPTIONS -sUSE_WEBGL2=1 -sFULL_ES3=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
set_property(TARGET PkgConfig::EPOXY APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}/cmake/web/include)
set_property(TARGET PkgConfig::EPOXY APPEND PROPERTY INTERFACE_SYSTEM_INCLUDE_DIRECTORIES
             ${CMAKE_SOURCE_DIR}/cmake/web/include)
# No worker threads in the browser build (src/platform/engine/WorkerThreads.h).
crust_web_library(Threads::Threads)

# GLM and fast_float are header-only and included everywhere without a target.
include_directories(SYSTEM ${web_prefix}/include)
