# Checks the layering of the source folders under ROOT (cmake -DROOT=DIR -P this file):
# every #include "folder/..." of a file must name a folder its layer may reach.
#
#   core                    the ground: includes only core
#   world movement combat characters chips pits saves menus newgame
#                           the rules: core, their own folder, and another rules
#                           folder only through its public header (folder/folder.h)
#   app                     the top: core, the rules' public headers, app
#   assets                  our pictures and sounds: core, assets
#   qt                      the window: core, the rules' public headers, app, assets, qt
#   main.cpp (ROOT itself)  core, app, qt
#
# Prints every include that breaks the layering and fails when there is one.
cmake_minimum_required(VERSION 3.20)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source folder> -P check_layers.cmake")
endif()

get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(rules world movement combat characters chips pits saves menus newgame)
set(known core app assets qt ${rules})

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/*.h ${ROOT}/*.cpp)
set(faults 0)
foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" first "${file}")
  if(first STREQUAL file)
    set(folder "")  # a file of ROOT itself: the program
  else()
    set(folder ${first})
    if(NOT folder IN_LIST known)
      message("${file}: a folder the layering does not know")
      math(EXPR faults "${faults} + 1")
      continue()
    endif()
  endif()
  file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    string(REGEX MATCH "^[^/]+" target "${header}")
    if(target STREQUAL header)
      set(target "")  # an include without a folder
    endif()
    set(allowed FALSE)
    if(target IN_LIST rules AND NOT target STREQUAL folder)
      # Another rules folder, from anywhere that may reach the rules: its public header alone.
      if(header STREQUAL "${target}/${target}.h" AND (folder IN_LIST rules OR folder STREQUAL "app" OR folder STREQUAL "qt"))
        set(allowed TRUE)
      endif()
    elseif(target STREQUAL "core")
      set(allowed TRUE)
    elseif(target STREQUAL folder AND NOT folder STREQUAL "")
      set(allowed TRUE)
    elseif(target STREQUAL "app" AND (folder STREQUAL "qt" OR folder STREQUAL ""))
      set(allowed TRUE)
    elseif(target STREQUAL "assets" AND folder STREQUAL "qt")
      set(allowed TRUE)
    elseif(target STREQUAL "qt" AND folder STREQUAL "")
      set(allowed TRUE)
    endif()
    if(NOT allowed)
      message("${file}: #include \"${header}\" breaks the layering")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "no source files under ${ROOT}")
endif()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) break the layering (${count} files checked)")
endif()
message("layering: ${count} files checked, every include in its place")
