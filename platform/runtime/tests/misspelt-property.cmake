# Checks a copy of FORM, first as it is and then with ShowHint misspelt
# ShowHnit: the first must compile, the second must fail naming Edit1 and
# ShowHnit.
file(MAKE_DIRECTORY ${OUT})
file(READ ${FORM} form)
string(REPLACE "\"ShowHint\"" "\"ShowHnit\"" misspelt "${form}")
if(misspelt STREQUAL form)
  message(FATAL_ERROR "${FORM} has no ShowHint to misspell")
endif()
file(WRITE ${OUT}/Correct.ui "${form}")
file(WRITE ${OUT}/Misspelt.ui "${misspelt}")

function(check name)
  execute_process(COMMAND ${PYTHON} ${GENERATOR} ${OUT}/${name}.ui ${OUT}/${name}.cpp COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${INCLUDE} ${OUT}/${name}.cpp
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(result ${result} PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
endfunction()

check(Correct)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the form as it is was refused:\n${output}")
endif()
check(Misspelt)
if(result EQUAL 0)
  message(FATAL_ERROR "the misspelt property was accepted")
endif()
if(NOT output MATCHES "Edit1 \\(TEdit\\) has no property ShowHnit")
  message(FATAL_ERROR "the refusal does not name Edit1 and ShowHnit:\n${output}")
endif()
message(STATUS "refused as expected:\n${output}")
