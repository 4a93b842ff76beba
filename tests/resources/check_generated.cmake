# Generates a header from RC_FILE and checks that it holds the entries of EXPECTED verbatim.
execute_process(COMMAND ${CMAKE_COMMAND} -DRC_FILE=${RC_FILE} -DIDS_HEADER=${IDS_HEADER}
                        -DOUT_FILE=${OUT_FILE} -DARRAY_NAME=kTexts -P ${GENERATOR}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "generator failed:\n${err}")
endif()
file(READ ${OUT_FILE} header)
file(READ ${EXPECTED} expected)
string(FIND "${header}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "generated header lacks the expected entries:\n${header}")
endif()
