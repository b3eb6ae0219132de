# Run after the test program is built: lists its tests and writes one CTest
# entry per suite (a process per suite, not per test, so that the suite's
# start-up is paid once), each running `--gtest_filter=Suite.*`. A test that
# skips itself fails its suite: no test of this game may be skipped unseen.
#   -D PROGRAM=… -D OUTPUT=… -D PREFIX=… -D ENVIRONMENT=… -D WORKDIR=…
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ENVIRONMENT} ${PROGRAM} --gtest_list_tests
  WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}):\n${listing}")
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
  # A suite's line starts at the margin and ends with its dot (a comment on
  # the parameters may follow); its tests are indented below it.
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite ${CMAKE_MATCH_1})
    string(APPEND script
      "add_test([=[${PREFIX}${suite}]=] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([=[${PREFIX}${suite}]=] PROPERTIES ENVIRONMENT [==[${ENVIRONMENT}]==]"
      " WORKING_DIRECTORY [==[${WORKDIR}]==] FAIL_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==])\n")
  endif()
endforeach()
file(WRITE ${OUTPUT} "${script}")
