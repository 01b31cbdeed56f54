# The browser build (emcmake): what the engine links instead of the desktop's packages, and
# the game executable as a .js + .wasm pair with its preloaded resources.

# -O2 keeps the build short; exceptions are on, so broken content is reported as on the desktop.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# emscripten's sysroot has no fmt, JSON, glm or stb, and the system include folder cannot go on
# its include path (glibc's headers break the build): a folder of links to just those header
# folders stands in for it.
set(COOKING_WEB_HEADERS ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${COOKING_WEB_HEADERS})
foreach(folder fmt nlohmann glm stb)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "The browser build needs the headers in /usr/include/${folder}: run scripts/install-deps.sh --web")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${COOKING_WEB_HEADERS}/${folder} SYMBOLIC)
endforeach()
target_include_directories(engine_platform SYSTEM INTERFACE ${COOKING_WEB_HEADERS} ${COOKING_WEB_HEADERS}/stb)
target_compile_definitions(engine_platform INTERFACE FMT_HEADER_ONLY)
# Its libc++ 14 has only <experimental/coroutine> (see engine/core/coroutine.h), which clang 14 flags.
target_compile_options(engine_platform INTERFACE -Wno-deprecated-experimental-coroutine)
# The data folder in the browser's storage: IDBFS, mounted and read back by web_storage.js.
set(COOKING_WEB_STORAGE ${CMAKE_SOURCE_DIR}/engine/platform/web_storage.js)
target_link_options(engine_platform INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -lopenal -lidbfs.js
  "SHELL:--pre-js ${COOKING_WEB_STORAGE}")

set(COOKING_RUNTIME_ASSETS /assets)
# The baked atlases come from the desktop build: its baker runs natively.
set(COOKING_WEB_BAKED_DIR "" CACHE PATH "The desktop build's baked folder, preloaded as /baked")
set(COOKING_WEB_ICONS_DIR "" CACHE PATH "The desktop build's baked icons of the installed page")

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
find_program(COOKING_NODE node REQUIRED)

# One .js + .wasm that runs in a page and, with --headless, under node.
function(cooking_web_executable target)
  # SHELL: keeps each option with its value (CMake drops repeated options otherwise).
  set(preload "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets")
  file(GLOB_RECURSE preloaded CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  if(COOKING_WEB_BAKED_DIR)
    list(APPEND preload "SHELL:--preload-file ${COOKING_WEB_BAKED_DIR}@/baked")
    file(GLOB_RECURSE baked CONFIGURE_DEPENDS ${COOKING_WEB_BAKED_DIR}/*)
    list(APPEND preloaded ${baked})
  endif()
  set(setup ${CMAKE_SOURCE_DIR}/app/web/module_setup.js)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web,node -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 ${preload} "SHELL:--extern-pre-js ${setup}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${setup} ${COOKING_WEB_STORAGE} ${preloaded})
  # The page that plays it, written with what the link made (a change to it links again).
  set(page_dir ${CMAKE_SOURCE_DIR}/app/web)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${page_dir}/index.html ${page_dir}/finish_page.mjs
    ${page_dir}/manifest.webmanifest ${page_dir}/service-worker.js)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${COOKING_NODE} ${page_dir}/finish_page.mjs ${page_dir} ${COOKING_WEB_ICONS_DIR} ${CMAKE_BINARY_DIR}
    VERBATIM)
endfunction()
