# The compiler settings that all targets share, and the functions that declare one.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The built assets lie where an installed program finds them too: ../share/quibbel from its own folder.
set(QUIBBEL_ASSET_DIR ${PROJECT_BINARY_DIR}/share/quibbel)

add_compile_options(-Wall -Wextra -Wshadow -Wno-missing-field-initializers -Werror -pthread)
add_link_options(-pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp" -fdebug-compilation-dir=.)
endif()
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  cmake_path(RELATIVE_PATH PROJECT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_BINARY_DIR}
             OUTPUT_VARIABLE relative_source_dir)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_CURRENT_LIST_DIR}/cached_compile.sh ${PROJECT_SOURCE_DIR} ${relative_source_dir})
endif()

# quibbel_precompiled_header(NAME HEADERS...) makes a header that targets share through PCH NAME.
function(quibbel_precompiled_header name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
  # The compiled header holds its own path, so ccache is told to compare this instead.
  file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT "${ARGN}")
endfunction()

set(QUIBBEL_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h>)
quibbel_precompiled_header(standard_pch ${QUIBBEL_STANDARD_HEADERS})

# Gives a target every source below the FOLDERS (by default the current one) whose path does not
# match EXCEPT, the libraries in LINKS and a precompiled header.
function(_quibbel_fill_target name)
  cmake_parse_arguments(ARG "" "EXCEPT;PCH" "FOLDERS;LINKS" ${ARGN})
  if(NOT ARG_FOLDERS)
    set(ARG_FOLDERS .)
  endif()
  if(NOT ARG_PCH)
    set(ARG_PCH standard_pch)
  endif()
  list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_FOLDERS})
  if(ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
  endif()
  target_sources(${name} PRIVATE ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} fmt)
  target_precompile_headers(${name} REUSE_FROM ${ARG_PCH})
endfunction()

function(quibbel_library name)
  add_library(${name} STATIC)
  _quibbel_fill_target(${name} ${ARGN})
endfunction()

function(quibbel_program name)
  add_executable(${name})
  _quibbel_fill_target(${name} ${ARGN})
  if(NOT name MATCHES "server|fuzz")
    add_dependencies(${name} assets)
  endif()
endfunction()
