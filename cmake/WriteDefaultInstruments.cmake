# Script mode: writes the instrument definition files shipped beside the program, made of the
# program's own default lists in its resource scripts: one instrument (string
# IDS_DEFAULT_INSTRUMENT) that names no lists, so it uses the default controller and RPN lists
# (IDS_DEFAULT_LIST) made of the lines of the strings 182-217 and 300-304.
#   cmake -DIDS_HEADER=<resource_ids.h> -DRC_FILES=<a;b;...> -DOUT_DIR=<folder> -P this file
# Only entries of one literal on one line are read; the default lists and names are such.
cmake_minimum_required(VERSION 3.25)

file(READ "${IDS_HEADER}" ids_text)
string(REGEX MATCHALL "#define[ \t]+[A-Za-z_][A-Za-z_0-9]*[ \t]+[0-9]+" defines "${ids_text}")
foreach(define IN LISTS defines)
  string(REGEX REPLACE "#define[ \t]+([A-Za-z_0-9]+)[ \t]+([0-9]+)" "\\1;\\2" pair "${define}")
  list(GET pair 0 name)
  list(GET pair 1 value)
  set(id_${name} ${value})
endforeach()

foreach(rc IN LISTS RC_FILES)
  file(STRINGS "${rc}" lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*([A-Za-z_0-9]+)[ \t]+\"([^\"]*)\"[ \t]*$")
      set(key "${CMAKE_MATCH_1}")
      if(DEFINED id_${key})
        set(key ${id_${key}})
      endif()
      set(text_${key} "${CMAKE_MATCH_2}")
    endif()
  endforeach()
endforeach()

function(text_of id out)
  if(NOT DEFINED text_${id})
    message(FATAL_ERROR "WriteDefaultInstruments: no one-line text for string ${id}")
  endif()
  set(${out} "${text_${id}}" PARENT_SCOPE)
endfunction()

function(list_file name first last)
  text_of(${id_IDS_DEFAULT_LIST} list)
  set(content "[${list}]\r\n")
  foreach(id RANGE ${first} ${last})
    text_of(${id} line)
    string(APPEND content "${line}\r\n")
  endforeach()
  text_of(${name} file_name)
  file(WRITE "${OUT_DIR}/${file_name}" "${content}")
endfunction()

file(MAKE_DIRECTORY "${OUT_DIR}")
text_of(${id_IDS_DEFAULT_INSTRUMENT} instrument)
text_of(${id_IDS_INSTRUMENT_FILE} instrument_file)
file(WRITE "${OUT_DIR}/${instrument_file}" "[${instrument}]\r\n")
list_file(${id_IDS_CONTROLLER_NAMES_FILE} ${id_IDS_DEFAULT_CONTROLLER_FIRST}
          ${id_IDS_DEFAULT_CONTROLLER_LAST})
list_file(${id_IDS_RPN_NAMES_FILE} ${id_IDS_DEFAULT_RPN_FIRST} ${id_IDS_DEFAULT_RPN_LAST})
