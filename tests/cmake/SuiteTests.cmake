# One ctest per GoogleTest suite: `crust_suite_tests(TARGET TIMEOUT seconds)`.
# A process per test case paid the sanitizers' start-up 1,500 times; a
# process per suite pays it once a suite, and a failure still names its
# suite (`ctest -R Suite`) and, in the output, its test.
# The list is read from the executable after each link, as
# gtest_discover_tests does (WriteSuiteTests.cmake).
function(crust_suite_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "")
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target})
  add_custom_command(TARGET ${target} POST_BUILD
                     BYPRODUCTS ${base}_suites.cmake
                     COMMAND ${CMAKE_COMMAND} -D EXECUTABLE=$<TARGET_FILE:${target}>
                             -D OUTPUT=${base}_suites.cmake -D WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}
                             -D TIMEOUT=${arg_TIMEOUT}
                             -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/WriteSuiteTests.cmake
                     VERBATIM)
  # Before the first build there is no list: one test says so.
  file(WRITE ${base}_suites_include.cmake
       "if(EXISTS \"${base}_suites.cmake\")\n"
       "  include(\"${base}_suites.cmake\")\n"
       "else()\n"
       "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_suites_include.cmake)
endfunction()
