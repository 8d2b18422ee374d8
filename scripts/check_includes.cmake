# Fails when an #include in src/ points up the layering, or when folders
# include each other in a circle. Run from CTest:
#   cmake -DSRC=<checkout>/src -DKNOWN=<list of known exceptions> -P check_includes.cmake
#
# The layers, lowest first; folders on one line are side by side and may
# include each other only one way:
#   platform <- app <- model <- symbols, render
#            <- icons, palette, usersymbols, dialogs, help, simulation, devtools
#            <- mainwindow
# main.cpp sits above everything.
#
# KNOWN names a file of upward includes that are still to be taken out, one
# "src/<file>: <included path>" a line; an upward include listed there is
# reported but does not fail, and a listed one that has gone fails, so the
# list only shrinks.
cmake_minimum_required(VERSION 3.25)

if(NOT SRC)
  message(FATAL_ERROR "SRC not set")
endif()
get_filename_component(SRC "${SRC}" ABSOLUTE)

set(level_platform 0)
set(level_app 1)
set(level_model 2)
set(level_symbols 3)
set(level_render 3)
foreach(f icons palette usersymbols dialogs help simulation devtools)
  set(level_${f} 4)
endforeach()
set(level_mainwindow 5)

set(known "")
if(KNOWN)
  get_filename_component(KNOWN "${KNOWN}" ABSOLUTE)
endif()
if(KNOWN AND EXISTS "${KNOWN}")
  file(STRINGS "${KNOWN}" known_lines)
  foreach(line IN LISTS known_lines)
    string(STRIP "${line}" line)
    if(line AND NOT line MATCHES "^#")
      list(APPEND known "${line}")
    endif()
  endforeach()
endif()

file(GLOB_RECURSE sources RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
list(SORT sources)

set(failures "")
set(seen_known "")
set(folders "")
foreach(rel IN LISTS sources)
  if(NOT rel MATCHES "^([a-z_]+)/")
    continue()  # main.cpp
  endif()
  set(from "${CMAKE_MATCH_1}")
  if(NOT DEFINED level_${from})
    list(APPEND failures "src/${rel}: the folder '${from}' has no layer; add it to scripts/check_includes.cmake and docs/ARCHITECTURE.md")
    continue()
  endif()
  list(APPEND folders "${from}")
  file(STRINGS "${SRC}/${rel}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
  foreach(inc IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" path "${inc}")
    string(REGEX REPLACE "/.*" "" to "${path}")
    if(to STREQUAL from)
      continue()
    endif()
    if(NOT DEFINED level_${to})
      list(APPEND failures "src/${rel}: includes ${path} from a folder without a layer")
      continue()
    endif()
    set(entry "src/${rel}: ${path}")
    if(level_${to} GREATER level_${from})
      if(entry IN_LIST known)
        list(APPEND seen_known "${entry}")
        continue()  # listed: left out of the circle check too
      endif()
      list(APPEND failures "src/${rel} includes ${path}: ${to} is above ${from}")
    endif()
    set(edges_${from} ${edges_${from}} ${to})
  endforeach()
endforeach()

foreach(entry IN LISTS known)
  if(NOT entry IN_LIST seen_known)
    list(APPEND failures "${entry}: listed as a known upward include but gone; take it off ${KNOWN}")
  endif()
endforeach()

# Circles between folders: a folder must not reach itself through its includes.
list(REMOVE_DUPLICATES folders)
foreach(start IN LISTS folders)
  set(reach ${edges_${start}})
  list(REMOVE_DUPLICATES reach)
  set(frontier ${reach})
  while(frontier)
    set(next "")
    foreach(f IN LISTS frontier)
      foreach(g IN LISTS edges_${f})
        if(NOT g IN_LIST reach)
          list(APPEND reach ${g})
          list(APPEND next ${g})
        endif()
      endforeach()
    endforeach()
    set(frontier ${next})
  endwhile()
  if(start IN_LIST reach)
    list(APPEND failures "folder ${start} includes itself through other folders (a circle)")
  endif()
endforeach()

list(LENGTH seen_known known_count)
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Includes that break the layering:\n  ${text}")
endif()
message(STATUS "Includes point down (${known_count} known upward includes still listed)")
