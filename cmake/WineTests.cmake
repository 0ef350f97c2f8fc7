# Windows programs are tested under Wine, in a prefix of their own in the
# build folder that is only ever used without a display: a prefix first used
# without one later shows no windows. The Polish locale makes Wine use the
# Central European code page, 1250, as the program's users have it.
find_program(WINE wine REQUIRED)
find_program(WINESERVER wineserver REQUIRED)
set(TIRELON_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
set(TIRELON_WINE_ENVIRONMENT
  WINEPREFIX=${TIRELON_WINE_PREFIX}
  WINEDEBUG=-all
  # no offer to install Mono or Gecko, and nothing in the Linux desktop's menu
  WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d
  LANG=pl_PL.UTF-8
  LOCPATH=${TIRELON_TEST_LOCALES})
set(CMAKE_CROSSCOMPILING_EMULATOR env ${TIRELON_WINE_ENVIRONMENT} ${CMAKE_CURRENT_LIST_DIR}/wine-test-session.sh)

# Test lists are read just before the tests, not after each link: linking
# then runs no Wine, which on a fresh prefix outlasts the discovery's time
# limit.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# The build makes the locale and the prefix, once, so that the test lists are
# read from a prefix that is ready.
set(polish_locale ${TIRELON_TEST_LOCALES}/pl_PL.UTF-8/LC_NUMERIC)
add_custom_command(OUTPUT ${polish_locale}
  COMMAND ${PROJECT_SOURCE_DIR}/calc/tests/make-test-locales.sh ${TIRELON_TEST_LOCALES}
  COMMENT "Compiling the test locales")
add_custom_command(OUTPUT ${TIRELON_WINE_PREFIX}/system.reg
  COMMAND env ${TIRELON_WINE_ENVIRONMENT} ${WINE} cmd /c exit
  # the registry is complete once the server has written it and ended
  COMMAND env ${TIRELON_WINE_ENVIRONMENT} ${WINESERVER} -w
  DEPENDS ${polish_locale}
  COMMENT "Making the Wine prefix for the tests")
add_custom_target(wine_prefix ALL DEPENDS ${TIRELON_WINE_PREFIX}/system.reg)
