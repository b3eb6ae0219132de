# One probe of the walls: it must build (else it proves nothing), then the
# check of the walls, run on its object alone, must fail naming the file given
# as CAUGHT; with no CAUGHT it must pass.
#   cmake -D BUILD=… -D TARGET=… -D WALLS=… -D TABLE=… [-D CAUGHT=core/Story.h] -P probe.cmake
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${TARGET}
  RESULT_VARIABLE built OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "${TARGET} did not build, so it proves nothing about the check:\n${log}")
endif()
execute_process(COMMAND ${WALLS} ${TABLE} --target ${TARGET}
  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("${report}")
if(CAUGHT)
  string(REGEX REPLACE "([.+*?])" "\\\\\\1" pattern "${CAUGHT}")
  # (Ninja's log keeps a path through a link with its ".." taken away: the
  # check can only say that the file recorded is not there.)
  if(NOT status EQUAL 1 OR NOT report MATCHES "reads ${pattern}[ ,]|read [^ ]*${pattern}, which is not there")
    message(FATAL_ERROR "the check of the walls let ${TARGET} read ${CAUGHT} (status ${status})")
  endif()
elseif(NOT status EQUAL 0)
  message(FATAL_ERROR "the check of the walls refused ${TARGET}, which keeps to its layer (status ${status})")
endif()
