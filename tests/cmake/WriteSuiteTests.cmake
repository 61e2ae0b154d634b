# cmake -D EXECUTABLE=... -D OUTPUT=... -D WORKING_DIRECTORY=... -D TIMEOUT=...
#       -P WriteSuiteTests.cmake
# Writes OUTPUT: an add_test per suite that EXECUTABLE lists, each running
# that suite alone (--gtest_filter=Suite.*).
execute_process(COMMAND ${EXECUTABLE} --gtest_list_tests
                WORKING_DIRECTORY ${WORKING_DIRECTORY}
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status
                TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${status}):\n${errors}${listing}")
endif()

# A suite's line starts in the first column ("Suite.", "Prefix/Suite.  # TypeParam = ...");
# its tests' lines are indented. Suite names hold no dot.
string(REGEX MATCHALL "(^|\n)[^ \n.]+\\." suite_lines "${listing}")
set(content "")
foreach(line ${suite_lines})
  string(STRIP "${line}" line)
  string(REGEX REPLACE "\\.$" "" suite "${line}")
  string(APPEND content
         "add_test([==[${suite}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
         "set_tests_properties([==[${suite}]==] PROPERTIES TIMEOUT ${TIMEOUT}"
         " WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==])\n")
endforeach()
if(content STREQUAL "")
  message(FATAL_ERROR "${EXECUTABLE} lists no test suite:\n${listing}")
endif()
file(WRITE ${OUTPUT} "${content}")
