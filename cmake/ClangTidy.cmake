# The test clang_tidy: .clang-tidy's checks over every source this build
# compiles that is the project's own (tidy-sources.py), so that each build
# checks what it ships: the Linux builds their desktop integration, the
# Windows build platform/win32, its end-to-end driver and its benchmark.
find_program(RUN_CLANG_TIDY run-clang-tidy)
if(NOT RUN_CLANG_TIDY)
  return()
endif()

set(tidy_options)
if(WIN32)
  # Parsed as mingw-w64 compiles it: for its target, with its C++ library,
  # which clang does not find by itself, since it does not read Debian's
  # folder name for the compiler's version (12-posix) as a version.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine
    OUTPUT_VARIABLE target OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND tidy_options -extra-arg-before=--target=${target})
  foreach(folder ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
    # Only the C++ library's folders: clang keeps to its own compiler headers.
    if(folder MATCHES "/c\\+\\+(/|$)")
      list(APPEND tidy_options -extra-arg=-isystem${folder})
    endif()
  endforeach()
endif()

add_test(NAME clang_tidy
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tidy-sources.py ${RUN_CLANG_TIDY}
          ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${tidy_options})
set_tests_properties(clang_tidy PROPERTIES TIMEOUT 1200)
