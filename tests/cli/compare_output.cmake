# Runs PROGRAM (through EMULATOR when set) with ARGS (a |-separated list) and checks its exit
# code against EXIT_CODE, its output against the file EXPECTED (when given) and its error
# output against the regular expression ERROR_REGEX (when given).
string(REPLACE "|" ";" arg_list "${ARGS}")
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${arg_list}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc STREQUAL EXIT_CODE)
  message(FATAL_ERROR "exit code ${rc}, expected ${EXIT_CODE}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(EXPECTED)
  file(READ ${EXPECTED} expected)
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "output differs from ${EXPECTED}:\n${out}")
  endif()
endif()
if(ERROR_REGEX AND NOT err MATCHES "${ERROR_REGEX}")
  message(FATAL_ERROR "error output does not match \"${ERROR_REGEX}\":\n${err}")
endif()
