# The WebAssembly build's programs.
#  - node (the web-node preset): crust-courier for Node, headless only.
#  - browser (the web preset): the page (cmake/WebPage.cmake), and beside it
#    the same Node runner as crust-courier-node, from the same libraries.
# The Node runner reads and writes the machine's files directly
# (NODERAWFS), as the scenario suite runs it.

# emcc's JavaScript passes need Debian's node-acorn, which a Node.js from
# elsewhere (nodesource's) does not look for in /usr/share/nodejs.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# The game's C++ catches exceptions (a bad command line, a failed run).
set(web_link_options -fexceptions -sALLOW_MEMORY_GROWTH=1 -sFETCH=1)

# crust_node_runner(TARGET OUTPUT_NAME)
function(crust_node_runner target output)
  add_executable(${target} src/app/main.cpp)
  target_link_libraries(${target} PRIVATE app crust_warnings)
  target_compile_definitions(${target} PRIVATE CRUST_NO_WINDOW)
  # Node's fetch cannot read a local path: the module compiles synchronously.
  target_link_options(${target} PRIVATE ${web_link_options} -sEXIT_RUNTIME=1 -sNODERAWFS=1
                      -sWASM_ASYNC_COMPILATION=0 --pre-js ${CMAKE_SOURCE_DIR}/cmake/web/node-env.js)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${output} SUFFIX ".js"
                        LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/web/node-env.js)
endfunction()

if(CRUST_WEB_TARGET STREQUAL "node")
  crust_node_runner(crust-courier crust-courier)
elseif(CRUST_WEB_TARGET STREQUAL "browser")
  include(${CMAKE_SOURCE_DIR}/cmake/WebPage.cmake)
  crust_node_runner(crust-courier-node crust-courier-node)
else()
  message(FATAL_ERROR "CRUST_WEB_TARGET must be node or browser, not ${CRUST_WEB_TARGET}")
endif()
