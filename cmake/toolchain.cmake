# Language level, warnings, sanitizers, and the tools that make rebuilding quick.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

option(HUELOOM_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(HUELOOM_FUZZ "Build the fuzzers, with clang, instead of the game" OFF)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  # Mold 1.10 can start the read-only-after-relocation range on a page that no segment maps, when the code
  # ends a few bytes short of a page; the loader then refuses the program. Page-aligned segments avoid it.
  add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

add_library(hueloom_options INTERFACE)
target_include_directories(hueloom_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
# Designated initialisers that leave fields at their defaults are house style.
target_compile_options(hueloom_options INTERFACE
  -Wall -Wextra -Werror -Wno-missing-field-initializers
  # GCC 12 reports these falsely inside std::string and std::optional when optimising.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-maybe-uninitialized -fpch-preprocess>)
if(HUELOOM_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  set(HUELOOM_PROGRAM_SOURCES ${PROJECT_SOURCE_DIR}/cmake/sanitizer_defaults.cpp)
endif()
if(HUELOOM_FUZZ)
  # Clang 14 cannot emit the function check inside a coroutine that also counts coverage.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
