# One test program for each folder of tests/, the scripted driver, and the benchmarks.
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

add_library(hueloom_test_precompiled OBJECT cmake/anchor.cpp)
target_link_libraries(hueloom_test_precompiled PRIVATE hueloom_options)
target_precompile_headers(hueloom_test_precompiled PRIVATE ${HUELOOM_PRECOMPILED} <gmock/gmock.h> <gtest/gtest.h>)

# The driver's commands register themselves, hence an object library.
hueloom_glob(support_sources tests/support)
add_library(hueloom_support OBJECT ${support_sources} cmake/anchor.cpp)
target_include_directories(hueloom_support PUBLIC tests)
target_link_libraries(hueloom_support PUBLIC hueloom_options ext::http_server gmock gtest)
target_precompile_headers(hueloom_support REUSE_FROM hueloom_test_precompiled)

add_library(hueloom_test_main OBJECT tests/support/runner/main.cpp ${HUELOOM_PROGRAM_SOURCES})
target_include_directories(hueloom_test_main PRIVATE tests)
target_link_libraries(hueloom_test_main PRIVATE hueloom_options)

hueloom_program(hueloom-drive tests/support/drive/main.cpp hueloom_support hueloom_game)

file(GLOB test_folders CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*)
list(REMOVE_ITEM test_folders support)
foreach(folder IN LISTS test_folders)
  hueloom_glob(sources tests/${folder})
  if(NOT sources)
    continue()
  endif()
  add_executable(test_${folder} ${sources})
  target_precompile_headers(test_${folder} REUSE_FROM hueloom_test_precompiled)
  target_link_libraries(test_${folder} PRIVATE hueloom_test_main hueloom_support hueloom_game)
  if(folder MATCHES "^(bake|jigsaw)$")
    add_dependencies(test_${folder} content)
  endif()
  if(folder STREQUAL "bake")
    target_link_libraries(test_bake PRIVATE hueloom_bake)
  endif()
  gtest_discover_tests(test_${folder} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    TEST_PREFIX "${folder}." PROPERTIES TIMEOUT 3600)
endforeach()

hueloom_glob(bench_sources bench)
hueloom_program(hueloom-bench bench/main.cpp hueloom_support hueloom_game benchmark::benchmark)
if(TARGET hueloom-bench)
  target_sources(hueloom-bench PRIVATE ${bench_sources})
  target_precompile_headers(hueloom-bench REUSE_FROM hueloom_test_precompiled)
endif()
