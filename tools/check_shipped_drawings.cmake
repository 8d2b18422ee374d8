# Fails when the drawings in data/ are not what tools/shipped_drawings.cpp
# makes: run the generator into a scratch folder and compare byte for byte.
#   cmake -DGENERATOR=<voltrane_shipped_drawings> -DDATA=<checkout>/data
#         -DWORK=<scratch folder> -P check_shipped_drawings.cmake
cmake_minimum_required(VERSION 3.25)

foreach(v GENERATOR DATA WORK)
  if(NOT ${v})
    message(FATAL_ERROR "${v} not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${GENERATOR}" "${WORK}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${result}")
endif()

file(GLOB made RELATIVE "${WORK}" "${WORK}/*")
file(GLOB shipped RELATIVE "${DATA}" "${DATA}/*.vtd" "${DATA}/*.tpl")
list(SORT made)
list(SORT shipped)
if(NOT made STREQUAL shipped)
  message(FATAL_ERROR "the generator makes [${made}], data/ holds [${shipped}]")
endif()
foreach(f IN LISTS made)
  file(SHA256 "${WORK}/${f}" a)
  file(SHA256 "${DATA}/${f}" b)
  if(NOT a STREQUAL b)
    message(FATAL_ERROR "data/${f} differs from the generator's output: run\n  ${GENERATOR} ${DATA}")
  endif()
endforeach()
