# How a folder becomes a target.

# Every source below the given folders, except the programs' entry points.
function(hueloom_glob result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${found} PARENT_SCOPE)
endfunction()

set(HUELOOM_PRECOMPILED
  <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
  <memory> <mutex> <optional> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
  <boost/describe.hpp> <boost/json/value.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
add_library(hueloom_precompiled OBJECT cmake/anchor.cpp)
target_link_libraries(hueloom_precompiled PRIVATE hueloom_options)
target_precompile_headers(hueloom_precompiled PRIVATE ${HUELOOM_PRECOMPILED})

function(hueloom_library name kind)
  add_library(${name} ${kind} ${ARGN} ${PROJECT_SOURCE_DIR}/cmake/anchor.cpp)
  target_link_libraries(${name} PUBLIC hueloom_options)
  target_precompile_headers(${name} REUSE_FROM hueloom_precompiled)
endfunction()

function(hueloom_program name main)
  file(GLOB source CONFIGURE_DEPENDS ${main})
  if(source)
    add_executable(${name} ${source} ${HUELOOM_PROGRAM_SOURCES})
    target_link_libraries(${name} PRIVATE hueloom_options ${ARGN})
  endif()
endfunction()
