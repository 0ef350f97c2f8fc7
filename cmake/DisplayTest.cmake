# A test that runs on a private virtual display (scripts/x-session), so that
# it depends on no display or bus of the machine and can run beside others.
#
#   tirelon_display_test(NAME <name>
#                        SESSION <x-session options...>
#                        COMMAND <command> [<argument>...]
#                        [TIMEOUT <seconds>]
#                        [ENVIRONMENT <VAR=value>...]
#                        [FIXTURES_REQUIRED <fixture>...])
#
# SESSION takes x-session's own options (--wm [NAME], --screen WxH, --dpi N,
# --bus, --a11y) and may be empty; COMMAND is run inside the session, and
# takes generator expressions as add_test does. The other keywords set the
# test properties of the same names. With TIRELON_DISPLAY_FREE_TESTS_ONLY it
# registers nothing.
function(tirelon_display_test)
  if(TIRELON_DISPLAY_FREE_TESTS_ONLY)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 0 DISPLAY_TEST "" "NAME;TIMEOUT" "SESSION;COMMAND;ENVIRONMENT;FIXTURES_REQUIRED")
  if(NOT DISPLAY_TEST_NAME OR NOT DISPLAY_TEST_COMMAND)
    message(FATAL_ERROR "tirelon_display_test needs NAME and COMMAND")
  endif()
  if(DISPLAY_TEST_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tirelon_display_test(${DISPLAY_TEST_NAME}): unknown arguments ${DISPLAY_TEST_UNPARSED_ARGUMENTS}")
  endif()
  add_test(NAME ${DISPLAY_TEST_NAME}
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/x-session ${DISPLAY_TEST_SESSION} -- ${DISPLAY_TEST_COMMAND})
  if(DISPLAY_TEST_TIMEOUT)
    set_property(TEST ${DISPLAY_TEST_NAME} PROPERTY TIMEOUT ${DISPLAY_TEST_TIMEOUT})
  endif()
  if(DISPLAY_TEST_ENVIRONMENT)
    set_property(TEST ${DISPLAY_TEST_NAME} PROPERTY ENVIRONMENT ${DISPLAY_TEST_ENVIRONMENT})
  endif()
  if(DISPLAY_TEST_FIXTURES_REQUIRED)
    set_property(TEST ${DISPLAY_TEST_NAME} PROPERTY FIXTURES_REQUIRED ${DISPLAY_TEST_FIXTURES_REQUIRED})
  endif()
endfunction()
