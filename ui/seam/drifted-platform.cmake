# Compiles DriftedPlatform.cpp with the member MEMBER drifted (none: as the
# seam asks) and checks that it is refused, naming the member or CONCEPT,
# the concept that asks for it, or accepted.
set(command ${COMPILER} -std=c++20 -fsyntax-only ${INCLUDES} ${SOURCE})
if(MEMBER)
  list(APPEND command -DDRIFTED_${MEMBER}=1)
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT MEMBER)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the platform as the seam asks was refused:\n${output}")
  endif()
  return()
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "the platform with ${MEMBER} drifted was accepted")
endif()
# Named in the requirement (GCC) or by the concept named after it (Clang).
if(NOT output MATCHES "${MEMBER}|${CONCEPT}")
  message(FATAL_ERROR "the refusal does not name ${MEMBER}:\n${output}")
endif()
