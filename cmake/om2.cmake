# Shared build rules: warnings, sanitizers, and one library per folder.

add_library(om2_warnings INTERFACE)
target_compile_options(om2_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter -Wshadow
                       -Wsuggest-override)
if(OM2_WERROR)
  target_compile_options(om2_warnings INTERFACE -Werror)
endif()

# A fuzz build instruments every library for coverage, so the fuzzers see the
# branches of the readers they drive.
if(OM2_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined)
endif()

if(OM2_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# om2_library(NAME DIR [DEPS libs...] [PRIVATE_DEPS libs...] [EXCLUDE subdirs...])
# A static library of every .cpp below DIR except main.cpp files and the
# subfolders named in EXCLUDE. Headers are
# included by their path from the repository root ("data/hero.h"); the platform
# interface is included as "w32.h" or "w32/user.h".
function(om2_library name dir)
  cmake_parse_arguments(A "" "" "DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  foreach(ex ${A_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "/${dir}/${ex}/")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}
                               ${CMAKE_SOURCE_DIR}/platform/include)
    target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS} om2_warnings)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}
                               ${CMAKE_SOURCE_DIR}/platform/include)
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

# om2_tests(NAME DIR LIBS...)
# One GoogleTest executable of every *_test.cpp in tests/DIR, linked with LIBS.
function(om2_tests name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*_test.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock
                        om2_warnings)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                       DISCOVERY_TIMEOUT 60)
endfunction()
