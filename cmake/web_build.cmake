# The browser build beside the desktop one (COOKING_WEB=ON): emcmake builds it into
# COOKING_WEB_DIR, and CTest runs its tests under node and headless Chromium.
option(COOKING_WEB "Also build the browser version with emscripten and run its tests" OFF)
if(COOKING_WEB AND COOKING_SANITIZE)
  message(STATUS "The browser build is left out of sanitizer builds")
  set(COOKING_WEB OFF)
endif()
if(NOT COOKING_WEB)
  return()
endif()

find_program(COOKING_EMCMAKE emcmake REQUIRED)
find_program(COOKING_NODE node REQUIRED)
set(COOKING_WEB_DIR ${CMAKE_SOURCE_DIR}/build-web CACHE PATH "Where the browser build goes")
# emscripten's tools find their JavaScript modules (acorn) in Debian's node folder.
set(COOKING_EMSCRIPTEN_NODE_PATH /usr/share/nodejs CACHE PATH "NODE_PATH for emscripten's tools")
set(emscripten_env ${CMAKE_COMMAND} -E env NODE_PATH=${COOKING_EMSCRIPTEN_NODE_PATH})

# The installed page's icons, the logo's mark baked by the desktop's baker.
set(COOKING_WEB_ICONS_DIR ${CMAKE_BINARY_DIR}/web-icons)
set(web_icons "")
foreach(size 192 512)
  set(icon ${COOKING_WEB_ICONS_DIR}/icon-${size}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND atlas-baker icon ${COOKING_EMOJI_FONT} "🍳" ${size} ${icon}
    DEPENDS atlas-baker ${COOKING_EMOJI_FONT}
    COMMENT "Baking the page's ${size}-pixel icon" VERBATIM)
  list(APPEND web_icons ${icon})
endforeach()
add_custom_target(web_icons DEPENDS ${web_icons})

include(ExternalProject)
ExternalProject_Add(web
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${COOKING_WEB_DIR}
  DEPENDS baked_art web_icons
  CONFIGURE_COMMAND ${emscripten_env} ${COOKING_EMCMAKE} ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR> -G Ninja
    -DCMAKE_BUILD_TYPE=Release -DCOOKING_WERROR=${COOKING_WERROR} -DCMAKE_UNITY_BUILD=${CMAKE_UNITY_BUILD}
    -DCOOKING_WEB_BAKED_DIR=${COOKING_BAKED_DIR}
    -DCOOKING_WEB_ICONS_DIR=${COOKING_WEB_ICONS_DIR}
  BUILD_COMMAND ${emscripten_env} ${CMAKE_COMMAND} --build <BINARY_DIR>
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  USES_TERMINAL_BUILD ON)

# Each tests/web/*.test.mjs is one test, run by node against the browser build and the desktop's.
file(GLOB web_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/web/*.test.mjs)
foreach(script ${web_tests})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME web_${name} COMMAND ${COOKING_NODE} ${script})
  set_tests_properties(web_${name} PROPERTIES TIMEOUT 300
    ENVIRONMENT "COOKING_WEB_DIR=${COOKING_WEB_DIR};COOKING_DESKTOP_BINARY=$<TARGET_FILE:cooking-runner>")
endforeach()
