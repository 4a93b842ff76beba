# Runs the help project script on the fixture and compares the [ALIAS] and [MAP] sections it
# wrote with the expected ones; also checks that each context id's page is stored twice, beside
# the topics and under the project folder's absolute path.
execute_process(COMMAND ${CMAKE_COMMAND} -DIDS_HEADERS=${FIXTURE}/ids.h
                        -DRESOURCE_SCRIPTS=${FIXTURE}/menu.rc2 -DFOLDS=${FIXTURE}/folds.def
                        -DTOPICS=${FIXTURE}/topics_ok.txt -DPAGES=${FIXTURE}/pages
                        -DOUT_DIR=${OUT_DIR} -DCHM_NAME=fixture.chm -P ${SCRIPT}
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the script failed: ${errors}")
endif()
file(READ ${OUT_DIR}/project.hhp project)
string(FIND "${project}" "[ALIAS]" start)
string(SUBSTRING "${project}" ${start} -1 sections)
file(READ ${FIXTURE}/project_ok.expected expected)
if(NOT sections STREQUAL expected)
  message(FATAL_ERROR "[ALIAS] and [MAP] differ:\n${sections}\nexpected:\n${expected}")
endif()
string(REGEX REPLACE "^/" "" stored_root "${OUT_DIR}")
foreach(copy ctx_0x10064.html ${stored_root}/ctx_0x10064.html ${stored_root}/second.html)
  if(NOT project MATCHES "\n${copy}\n")
    message(FATAL_ERROR "[FILES] does not list ${copy}")
  endif()
endforeach()
file(READ ${OUT_DIR}/${stored_root}/ctx_0x2012c.html page)
if(NOT page MATCHES "<title>Second page</title>")
  message(FATAL_ERROR "the settings dialog's id does not show the second page: ${page}")
endif()
file(REMOVE_RECURSE ${OUT_DIR})
