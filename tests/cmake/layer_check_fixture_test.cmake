# Configures the layer fixture (with or without its crossing) and runs the layer check on it:
# without the crossing the check passes; with it the check fails and names both the crossing
# include and the folder circle it makes.
file(REMOVE_RECURSE "${WORK}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S "${FIXTURE}" -B "${WORK}" -DCROSSING=${CROSSING}
          -DCMAKE_DIR=${CMAKE_DIR} -DCMAKE_CXX_COMPILER=${CXX}
  RESULT_VARIABLE configured OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "fixture did not configure:\n${output}")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${WORK}/layer_manifest.cmake -P ${CMAKE_DIR}/CheckLayers.cmake
  RESULT_VARIABLE checked OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("${report}")

if(NOT CROSSING)
  if(NOT checked EQUAL 0)
    message(FATAL_ERROR "the check failed on a fixture without a crossing")
  endif()
  return()
endif()
if(checked EQUAL 0)
  message(FATAL_ERROR "the check passed a fixture whose low layer includes a header of high")
endif()
foreach(expected
    "low/reaches_up.cpp \\(low\\) includes high/widget.h of high, which low does not link"
    "folders high/ and low/ include each other")
  if(NOT report MATCHES "${expected}")
    message(FATAL_ERROR "the check's report lacks: ${expected}")
  endif()
endforeach()
