# Runs PROGRAM (through EMULATOR when set) with ARGS (a |-separated list), which must exit with 0
# and write OUTPUT_FILE (its native path; ARGS may name it in the program's own form) with
# exactly the bytes of EXPECTED.
string(REPLACE "|" ";" arg_list "${ARGS}")
file(REMOVE ${OUTPUT_FILE})
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${arg_list}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "exit code ${rc}\nstdout:\n${out}\nstderr:\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT_FILE} ${EXPECTED}
                RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${OUTPUT_FILE} differs from ${EXPECTED}")
endif()
