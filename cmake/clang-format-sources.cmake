# The test clang_format: every C++ file of the source tree against
# .clang-format. The files are found by walking the tree, so that a source
# tarball is checked as a checkout is; build folders inside the tree (those
# holding a CMakeCache.txt) and hidden folders are left out.
#   cmake -DCLANG_FORMAT=<program> -DSOURCE_DIR=<tree> -P clang-format-sources.cmake
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE caches LIST_DIRECTORIES false ${SOURCE_DIR}/*/CMakeCache.txt)
set(build_folders)
foreach(cache ${caches})
  get_filename_component(folder ${cache} DIRECTORY)
  list(APPEND build_folders ${folder})
endforeach()

file(GLOB_RECURSE candidates LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
set(sources)
foreach(source ${candidates})
  if(source MATCHES "(^|/)\\.")
    continue()
  endif()
  set(built FALSE)
  foreach(folder ${build_folders})
    cmake_path(IS_PREFIX folder ${SOURCE_DIR}/${source} NORMALIZE built)
    if(built)
      break()
    endif()
  endforeach()
  if(NOT built)
    list(APPEND sources ${source})
  endif()
endforeach()
if(NOT sources)
  message(FATAL_ERROR "no C++ file found in ${SOURCE_DIR}")
endif()

execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${sources}
  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "clang-format: some files do not follow .clang-format")
endif()
