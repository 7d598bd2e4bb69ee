# The system libraries, grouped by who may use them. tools/packages.txt installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(hueloom_external name)
  cmake_parse_arguments(ARG "" "" "PACKAGES;LIBRARIES" ${ARGN})
  pkg_check_modules(EXT_${name} REQUIRED QUIET ${ARG_PACKAGES})
  add_library(ext::${name} INTERFACE IMPORTED)
  target_include_directories(ext::${name} INTERFACE ${EXT_${name}_INCLUDE_DIRS})
  target_link_libraries(ext::${name} INTERFACE ${EXT_${name}_LIBRARIES} ${ARG_LIBRARIES})
endfunction()

hueloom_external(base PACKAGES fmt libcrypto zlib minizip libpng libjpeg sqlite3
  LIBRARIES libboost_json.a Threads::Threads ${CMAKE_DL_LIBS})
hueloom_external(engine PACKAGES sdl2 SDL2_mixer glesv2 egl freetype2 harfbuzz libcurl imgui stb)
hueloom_external(video PACKAGES libavcodec libavformat libavutil libswscale libswresample)
hueloom_external(bake PACKAGES librsvg-2.0 cairo pugixml geos)
hueloom_external(http_server PACKAGES cpp-httplib libssl libcrypto)
# These change the layout of the library's classes, so they must match how it was built.
target_compile_options(ext::http_server INTERFACE ${EXT_http_server_CFLAGS_OTHER})
add_link_options(-Wl,--as-needed)
