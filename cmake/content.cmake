# The `content` target: content/ baked into share/hueloom/{assets,catalogue}.
file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
# This list changes when a source is deleted, which no file's date would show.
file(CONFIGURE OUTPUT content_sources.txt CONTENT "${content_sources}" @ONLY)

set(bake_options --cache ${CMAKE_BINARY_DIR}/bake-cache --code ${PROJECT_SOURCE_DIR}/tools/bake)

add_custom_command(OUTPUT content.stamp
  COMMAND hueloom-bake all ${PROJECT_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/share/hueloom ${bake_options}
  COMMAND ${CMAKE_COMMAND} -E touch content.stamp
  DEPENDS hueloom-bake ${content_sources} ${CMAKE_BINARY_DIR}/content_sources.txt
  COMMENT "Baking content" VERBATIM)
# The desktop icon, in the build folder where it will be installed.
set(icon_sizes 16,24,32,48,64,128,256,512)
add_custom_command(OUTPUT icons.stamp
  COMMAND hueloom-bake icons ${PROJECT_SOURCE_DIR}/content/sprites/brand/logo_mark.svg
    ${CMAKE_BINARY_DIR}/share/icons/hicolor --name hueloom --sizes ${icon_sizes}
  COMMAND ${CMAKE_COMMAND} -E touch icons.stamp
  DEPENDS hueloom-bake ${PROJECT_SOURCE_DIR}/content/sprites/brand/logo_mark.svg
  COMMENT "Drawing the desktop icon" VERBATIM)
add_custom_target(content ALL DEPENDS content.stamp icons.stamp)

add_custom_target(contact-sheet
  COMMAND hueloom-bake sheet ${PROJECT_SOURCE_DIR}/content ${PROJECT_SOURCE_DIR}/docs/pictures.jpg ${bake_options}
  VERBATIM)
