# The page (`make web`): build/web/index.html, the module and its data.
# The sound clips are the native build's, baked by crust-clips (espeak-ng
# runs natively only); the fonts are the machine's Debian fonts, packaged at
# the paths the renderer reads them from.
set(CRUST_WEB_CLIPS ${CMAKE_SOURCE_DIR}/build/debug/clips CACHE PATH "Baked clips to package (crust-clips' cache)")
set(web_fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/lato/Lato-Bold.ttf
    /usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf)
if(NOT EXISTS ${CRUST_WEB_CLIPS})
  message(FATAL_ERROR "No baked clips in ${CRUST_WEB_CLIPS}: build the native game-clips target first (make web does)")
endif()

# The page's window is its own library, as the desktop's is.
crust_folder_library(browser app/web USES app render)

add_executable(crust-courier src/app/main.cpp)
target_link_libraries(crust-courier PRIVATE browser crust_warnings)
target_compile_definitions(crust-courier PRIVATE CRUST_BROWSER)
set(web_data_options)
foreach(font ${web_fonts})
  list(APPEND web_data_options "SHELL:--preload-file ${font}@${font}")
endforeach()
# The game finds its data beside its executable: /share/crust-courier.
list(APPEND web_data_options "SHELL:--preload-file ${CRUST_WEB_CLIPS}@/share/crust-courier/clips")
target_link_options(crust-courier PRIVATE ${web_link_options} ${web_data_options} -lidbfs.js
                    -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,addRunDependency,removeRunDependency]
                    --pre-js ${CMAKE_SOURCE_DIR}/web/page-storage.js)
set_target_properties(crust-courier PROPERTIES SUFFIX ".js" LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/page-storage.js)

# The page itself, beside the module, copied again whenever it changes.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/index.html
                   COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/index.html
                   DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html VERBATIM)
add_custom_target(web-page ALL DEPENDS ${CMAKE_BINARY_DIR}/index.html)
