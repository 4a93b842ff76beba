# Runs PROGRAM (through EMULATOR when set) as `count ARGS` and as `cal ARGS`, and checks that the
# count it prints equals the MIDI events the CAL program inserts (one "(insert" line each).
string(REPLACE "|" ";" arg_list "${ARGS}")
execute_process(COMMAND ${EMULATOR} ${PROGRAM} count ${arg_list}
                OUTPUT_VARIABLE count_out RESULT_VARIABLE count_rc)
execute_process(COMMAND ${EMULATOR} ${PROGRAM} cal ${arg_list}
                OUTPUT_VARIABLE cal_out RESULT_VARIABLE cal_rc)
if(NOT count_rc EQUAL 0 OR NOT cal_rc EQUAL 0)
  message(FATAL_ERROR "exit codes: count ${count_rc}, cal ${cal_rc}")
endif()
if(NOT count_out MATCHES "events: ([0-9]+)\nCAL form: event list\n")
  message(FATAL_ERROR "unexpected count output:\n${count_out}")
endif()
set(counted ${CMAKE_MATCH_1})
string(REGEX MATCHALL "\\(insert " inserts "${cal_out}")
list(LENGTH inserts inserted)
if(NOT counted EQUAL inserted)
  message(FATAL_ERROR "count prints ${counted} events, the CAL program inserts ${inserted}")
endif()
