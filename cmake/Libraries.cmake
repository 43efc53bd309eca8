# The general libraries that Quibbel stands on.

find_package(PkgConfig REQUIRED)

# Wraps pkg-config modules as the target lib::NAME. Only folders and libraries are taken over:
# a module's own macros would not agree with the shared precompiled header.
function(quibbel_find name)
  pkg_check_modules(PC_${name} REQUIRED QUIET ${ARGN})
  add_library(lib::${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(lib::${name} INTERFACE ${PC_${name}_INCLUDE_DIRS})
  target_link_libraries(lib::${name} INTERFACE ${PC_${name}_LINK_LIBRARIES})
endfunction()

quibbel_find(sdl sdl2 SDL2_mixer)
quibbel_find(drawing cairo pangocairo pangoft2 fontconfig gdk-pixbuf-2.0 libpng)
quibbel_find(svg librsvg-2.0)
quibbel_find(curl libcurl)
quibbel_find(openssl openssl)
quibbel_find(zip libzip)
quibbel_find(sqlite sqlite3)
quibbel_find(voice nice libsrtp2 opus)

find_package(Boost 1.81 REQUIRED)
