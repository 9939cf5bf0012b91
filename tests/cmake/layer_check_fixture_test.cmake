# Configures and builds the layer fixture with one planted fault (or none): without a fault the
# default build passes; with one the layer check fails the build and names what it found. The
# fixture is built with the generator of this build.
set(source "${WORK}/source")
file(REMOVE_RECURSE "${WORK}")
file(COPY "${FIXTURE}/" DESTINATION "${source}")
if(FAULT STREQUAL "orphan")
  file(WRITE "${source}/low/stray.h" "// A header that no library lists.\n#pragma once\n")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -S "${source}" -B "${WORK}/build" -G "${GENERATOR}" -DFAULT=${FAULT}
          -DCMAKE_DIR=${CMAKE_DIR} -DCMAKE_CXX_COMPILER=${CXX}
  RESULT_VARIABLE configured OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "fixture did not configure:\n${output}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --build "${WORK}/build"
  RESULT_VARIABLE built OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("${report}")

set(expected_none)
set(expected_quoted
  "low/reaches_up.cpp includes high/widget.h: folder high/ is above low/ in the layer order"
  "low/reaches_up.cpp \\(low\\) includes high/widget.h of high, which low does not link"
  "folders high/ and low/ include each other")
set(expected_angle
  "low/reaches_up_angle.cpp includes high/widget.h: folder high/ is above low/ in the layer order"
  "folders high/ and low/ include each other")
set(expected_cycle "link cycle: low -> low_extra -> low")
set(expected_uplink
  "low \\(low/\\) links high of high/, which is above it in the layer order"
  "link cycle: low -> high -> low")
set(expected_orphan "low/stray.h belongs to no target")

if(FAULT STREQUAL "none")
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "the build failed on a fixture without a fault")
  endif()
  return()
endif()
if(built EQUAL 0)
  message(FATAL_ERROR "the build passed a fixture with the fault '${FAULT}'")
endif()
foreach(expected IN LISTS expected_${FAULT})
  if(NOT report MATCHES "${expected}")
    message(FATAL_ERROR "the check's report lacks: ${expected}")
  endif()
endforeach()
