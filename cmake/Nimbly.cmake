# Shared build settings and the helpers every folder uses.

# Compiler cache: used when ccache is installed (scripts/setup-deps installs it; the scripts share
# one cache between working trees and clones, scripts/lib/ccache.sh).
option(NIMBLY_CCACHE "Compile through ccache when it is installed" ON)
if(NIMBLY_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(NIMBLY_CCACHE_PROGRAM ccache)
  if(NIMBLY_CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER ${NIMBLY_CCACHE_PROGRAM})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${NIMBLY_CCACHE_PROGRAM})
  endif()
endif()

# Battles must repeat bit for bit: no contraction of a*b+c into fused operations, no fast-math.
set(NIMBLY_COMMON_FLAGS -Wall -Wextra -ffp-contract=off -fno-fast-math)

if(NIMBLY_SANITIZE)
  set(NIMBLY_SAN_FLAGS -fsanitize=${NIMBLY_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_compile_options(${NIMBLY_SAN_FLAGS})
  add_link_options(${NIMBLY_SAN_FLAGS})
endif()

# The fuzz targets live in the same tree as the suites: every object gets the fuzzer's coverage
# instrumentation, so each library is compiled once for both. Clang 14 cannot assemble coroutines
# built with both coverage and the undefined-behaviour sanitizer's function check ("Cannot
# represent a difference across sections"), so this tree goes without that one check (GCC, which
# has no such check, built the suites before).
if(NIMBLY_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "NIMBLY_FUZZ needs clang: configure with CC=clang CXX=clang++ (scripts/lib/trees.sh does)")
  endif()
  # The libraries of src/ carry the coverage (nimbly_library); the suites and the tools need none.
  set(NIMBLY_FUZZ_COVERAGE -fsanitize=fuzzer-no-link)
  add_compile_options(-fno-sanitize=function)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()

# Static libraries as thin archives: they name their objects instead of holding a second copy of
# them (about 2.5 GB in the sanitizer tree). Both GNU ar and llvm-ar make them with "T".
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()

# Linking with lld: the test programs link the whole client, with sanitizers.
option(NIMBLY_LLD "Link with lld when it is installed" ON)
if(NIMBLY_LLD)
  find_program(NIMBLY_LLD_PROGRAM ld.lld)
  if(NIMBLY_LLD_PROGRAM)
    # The static initialisers (the compilers' .text.startup) kept together, as the GNU linker
    # keeps them, rather than each beside its own file's code: otherwise the start-up runs them
    # across the whole executable and touches nearly every page of its code once.
    add_link_options(-fuse-ld=lld -Wl,-z,keep-text-section-prefix)
  endif()
endif()

# Links run at most NIMBLY_LINK_JOBS at once (Ninja's link pool): a test program's link with the
# sanitizers holds up to 3.5 GB, so eight parallel jobs that all link would not fit in 24 GB, while
# two links beside six compiles (each below 2 GB) do.
set(NIMBLY_LINK_JOBS 2 CACHE STRING "Links run at once (Ninja)")
set_property(GLOBAL APPEND PROPERTY JOB_POOLS nimbly_link=${NIMBLY_LINK_JOBS})
set(CMAKE_JOB_POOL_LINK nimbly_link)

add_compile_options(${NIMBLY_COMMON_FLAGS})
# GCC 12's optimiser reports a false -Wrestrict inside std::string's operator+ (GCC bug 105329)
# wherever the record templates build texts in optimised builds.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# The client's libraries as shared objects (the sanitizer tree, scripts/lib/trees.sh): each test
# program then links only its own objects and loads the client's code from one copy of it, where
# statically every one of the fifty-odd programs held the whole client (about 0.9 GB each with the
# sanitizers and the fuzzer's coverage). The test support libraries stay static: they carry
# GoogleTest, which must exist once in a program.
option(NIMBLY_SHARED_LIBS "Build the client's libraries as shared objects" OFF)
if(NIMBLY_SHARED_LIBS)
  set(NIMBLY_LIBRARY_TYPE SHARED)
else()
  set(NIMBLY_LIBRARY_TYPE STATIC)
endif()

# Unity builds: CMake compiles the sources of every library and program in batches of
# NIMBLY_UNITY_BATCH, each batch one unit that includes them, so that the headers they share are
# parsed once per batch rather than once per source. A source whose file-local names (helpers in an
# anonymous namespace or static, its macros, a namespace it uses at file scope) would meet another
# source of the same target stays a unit of its own: cmake/UnitySkip.cmake lists them, and
# scripts/unity-clashes writes that list.
option(NIMBLY_UNITY "Compile each target's sources in unity batches" OFF)
set(NIMBLY_UNITY_BATCH 8 CACHE STRING "Sources in one unity unit")
if(NIMBLY_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${NIMBLY_UNITY_BATCH})
  # GCC takes a source included by the unit for a header and warns that a routine's frame holds a
  # type of that source's own (a lambda's), as it would in a header that many sources include.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endif()

# nimbly_unity_skip(): marks the sources of cmake/UnitySkip.cmake in every folder's scope (a source
# file's properties belong to the folder whose target lists it). Called once every folder is added.
function(nimbly_unity_dirs dir out)
  set(all ${dir})
  get_property(subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subs)
    nimbly_unity_dirs(${sub} more)
    list(APPEND all ${more})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()
function(nimbly_unity_skip)
  if(NOT NIMBLY_UNITY)
    return()
  endif()
  include(${PROJECT_SOURCE_DIR}/cmake/UnitySkip.cmake)
  list(TRANSFORM NIMBLY_UNITY_SKIP PREPEND ${PROJECT_SOURCE_DIR}/)
  nimbly_unity_dirs(${PROJECT_SOURCE_DIR} dirs)
  foreach(dir IN LISTS dirs)
    set_source_files_properties(${NIMBLY_UNITY_SKIP} DIRECTORY ${dir} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

# nimbly_library(<name> DEPS <libs...> [EXCLUDE <regex>]): a library (NIMBLY_LIBRARY_TYPE) from the
# *.cpp of the calling folder, without the files whose names match EXCLUDE.
function(nimbly_library name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DEPS;PUBLIC_INCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(srcs)
    add_library(${name} ${NIMBLY_LIBRARY_TYPE} ${srcs})
    target_compile_options(${name} PRIVATE ${NIMBLY_FUZZ_COVERAGE})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# The headers every test source parses, precompiled once for all test programs: GoogleTest and
# GoogleMock, about 1.5 CPU-seconds of every test source otherwise. GCC only (the release tree): the
# compiler cache takes GCC's precompiled header as an input and hits it from a clone in another
# folder (scripts/lib/ccache.sh sets the sloppiness it needs), while CMake hands clang's to the
# compiler by absolute paths that the cache cannot make relative, so a clone would miss every
# test source. nimbly_test_pch_target() is called where the test programs' flags are set.
option(NIMBLY_TEST_PCH "Precompile the test programs' common headers (GCC)" ON)
function(nimbly_test_pch_target)
  if(NIMBLY_TEST_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(src ${CMAKE_CURRENT_BINARY_DIR}/nimbly_test_pch.cpp)
    file(CONFIGURE OUTPUT ${src} CONTENT "// The test programs' precompiled headers.\n")
    add_library(nimbly_test_pch OBJECT ${src})
    target_link_libraries(nimbly_test_pch PRIVATE GTest::gmock GTest::gtest)
    target_precompile_headers(nimbly_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
  endif()
endfunction()

# nimbly_test(<name> DEPS <libs...>): one GoogleTest program from the *.cpp of the calling folder,
# its cases registered one by one with ctest so they run in parallel.
function(nimbly_test name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXTRA_SOURCES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs} ${ARG_EXTRA_SOURCES})
  # A source borrowed from another suite's folder was never checked against this folder's names.
  if(ARG_EXTRA_SOURCES)
    set_source_files_properties(${ARG_EXTRA_SOURCES} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} nimbly_test_support GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(TARGET nimbly_test_pch)
    target_precompile_headers(${name} REUSE_FROM nimbly_test_pch)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "NIMBLY_SOURCE_DIR=${PROJECT_SOURCE_DIR};NIMBLY_BINARY_DIR=${PROJECT_BINARY_DIR}")
endfunction()
