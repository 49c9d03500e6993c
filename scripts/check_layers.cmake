# Fails when an include crosses the layers: nothing below the shell includes
# ui/, and the building blocks in widgets/ include nothing but the core and
# each other. Run by CTest as gaugemark_ui_layers:
#   cmake -DSOURCE_DIR=<checkout> -P scripts/check_layers.cmake
set(crossings "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
foreach(source ${sources})
  string(REGEX MATCH "^[^/]+" folder "${source}")
  if(folder MATCHES "^(ui|app|tests|bench|build.*)$" OR NOT source MATCHES "/")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^#include \"[a-z]+/")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include \"([a-z]+)/.*" "\\1" target "${line}")
    if(target STREQUAL "ui" OR (folder STREQUAL "widgets" AND NOT target MATCHES "^(core|widgets)$"))
      list(APPEND crossings "${source}: ${line}")
    endif()
  endforeach()
endforeach()
if(crossings)
  list(JOIN crossings "\n  " text)
  message(FATAL_ERROR "Includes that cross the layers:\n  ${text}")
endif()
message(STATUS "No include crosses the layers")
