# The WebAssembly build's programs. `web-node` (CRUST_WEB_TARGET=node):
# crust-courier for Node, headless only, reading and writing the machine's
# files directly (NODERAWFS), as the scenario suite runs it.
set(CRUST_WEB_TARGET node CACHE STRING "What the WebAssembly build makes: node")

# emcc's JavaScript passes need Debian's node-acorn, which a Node.js from
# elsewhere (nodesource's) does not look for in /usr/share/nodejs.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# The game's C++ catches exceptions (a bad command line, a failed run).
set(web_link_options -fexceptions -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sFETCH=1)

if(CRUST_WEB_TARGET STREQUAL "node")
  add_executable(crust-courier src/app/main.cpp)
  target_link_libraries(crust-courier PRIVATE app crust_warnings)
  target_compile_definitions(crust-courier PRIVATE CRUST_NO_WINDOW)
  # Node's fetch cannot read a local path: the module compiles synchronously.
  target_link_options(crust-courier PRIVATE ${web_link_options} -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0
                      --pre-js ${CMAKE_SOURCE_DIR}/cmake/web/node-env.js)
  set_target_properties(crust-courier PROPERTIES SUFFIX ".js"
                        LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/web/node-env.js)
else()
  message(FATAL_ERROR "CRUST_WEB_TARGET must be node, not ${CRUST_WEB_TARGET}")
endif()
