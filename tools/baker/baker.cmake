# The baker and the baked art: emoji sprite pages for every atlas manifest and glyph atlases
# for the UI's faces, written to ${COOKING_BAKED_DIR} at build time and rebaked only when a
# manifest, a font, the game's texts or the baker change.

pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)

set(COOKING_BAKED_DIR ${CMAKE_BINARY_DIR}/baked)
set(COOKING_EMOJI_FONT /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf)
set(COOKING_TITLE_FONT /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf)
set(COOKING_LABEL_FONT /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf)
# Pixels per em of the distance-field glyphs; they stay crisp well above this size.
set(COOKING_GLYPH_PIXELS 64)

file(GLOB BAKER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/baker/*.cpp)
add_executable(atlas-baker ${BAKER_SOURCES})
target_include_directories(atlas-baker PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(atlas-baker PRIVATE PkgConfig::FREETYPE PkgConfig::HARFBUZZ PNG::PNG fmt::fmt
  nlohmann_json::nlohmann_json glm::glm)
cooking_warnings(atlas-baker)

set(BAKED_FILES "")

file(GLOB ATLAS_MANIFESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/Atlas/*.json)
foreach(manifest ${ATLAS_MANIFESTS})
  get_filename_component(stem ${manifest} NAME_WE)
  set(prefix ${COOKING_BAKED_DIR}/Atlas/${stem})
  add_custom_command(OUTPUT ${prefix}.png ${prefix}.json
    COMMAND atlas-baker sprites ${COOKING_EMOJI_FONT} ${manifest} ${prefix}
    DEPENDS atlas-baker ${manifest} ${COOKING_EMOJI_FONT}
    COMMENT "Baking the sprite page of ${stem}" VERBATIM)
  list(APPEND BAKED_FILES ${prefix}.png ${prefix}.json)
endforeach()

# The characters the game's texts use beyond ASCII. The list is rewritten only when it changes,
# so an edit elsewhere in those files rebakes no glyphs.
file(GLOB_RECURSE TEXT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/game/*.h
  ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/assets/*.json ${CMAKE_SOURCE_DIR}/assets/*.txt
  ${CMAKE_SOURCE_DIR}/assets/MapPattern/*.json)
set(TEXT_CHARACTERS ${COOKING_BAKED_DIR}/Fonts/characters.txt)
add_custom_command(OUTPUT ${TEXT_CHARACTERS}
  COMMAND atlas-baker characters ${TEXT_CHARACTERS} ${TEXT_SOURCES}
  DEPENDS atlas-baker ${TEXT_SOURCES}
  COMMENT "Listing the characters of the game's texts" VERBATIM)

# Extra arguments are the baker's options; the fonts among them are inputs too.
function(cooking_bake_glyphs name font)
  set(prefix ${COOKING_BAKED_DIR}/Fonts/${name})
  set(fonts ${font})
  foreach(option ${ARGN})
    if(option MATCHES "\\.ttf$")
      list(APPEND fonts ${option})
    endif()
  endforeach()
  add_custom_command(OUTPUT ${prefix}.png ${prefix}.json
    COMMAND atlas-baker glyphs ${font} ${COOKING_GLYPH_PIXELS} ${TEXT_CHARACTERS} ${prefix} ${ARGN}
    DEPENDS atlas-baker ${fonts} ${TEXT_CHARACTERS}
    COMMENT "Baking the glyphs of ${name}" VERBATIM)
  set(BAKED_FILES ${BAKED_FILES} ${prefix}.png ${prefix}.json PARENT_SCOPE)
endfunction()
cooking_bake_glyphs(Title ${COOKING_TITLE_FONT} --latin)
cooking_bake_glyphs(Label ${COOKING_LABEL_FONT} --latin)
# Pictures for the emoji inside texts that neither face draws.
cooking_bake_glyphs(Emoji ${COOKING_EMOJI_FONT} --except ${COOKING_TITLE_FONT} --except ${COOKING_LABEL_FONT})

add_custom_target(baked_art ALL DEPENDS ${BAKED_FILES})
