# Runs PROGRAM's import-presets (through EMULATOR when set) on the preset files in FIXTURES and
# checks the documents it writes into OUT_DIR against the independently made ones in FIXTURES,
# its refusal to replace a file without --overwrite, its skipping of a read-only file, its
# messages for presets it cannot write and its exit codes. PROGRAM_FIXTURES and PROGRAM_OUT_DIR
# name the same folders in the program's own form. Leaves nothing behind.
set(presets "Slow Swell" "Ramp" "Short Keys")

function(run_import expected_rc)
  execute_process(COMMAND ${EMULATOR} ${PROGRAM} import-presets ${ARGN}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc STREQUAL expected_rc)
    message(FATAL_ERROR "import-presets ${ARGN}: exit code ${rc}, expected ${expected_rc}\n"
                        "stdout:\n${out}\nstderr:\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# The written documents, one line each, in the order of the file.
function(expect_written)
  string(REGEX REPLACE "\r?\n$" "" trimmed "${out}")
  if(trimmed STREQUAL "")
    set(lines "")
  else()
    string(REGEX REPLACE "\r?\n" ";" lines "${trimmed}")
  endif()
  list(LENGTH lines count)
  list(LENGTH ARGN expected_count)
  if(NOT count EQUAL expected_count)
    message(FATAL_ERROR "expected the lines ${ARGN}, got:\n${out}")
  endif()
  foreach(name line IN ZIP_LISTS ARGN lines)
    if(NOT line MATCHES "[/\\\\]${name}\\.cvd$")
      message(FATAL_ERROR "line \"${line}\" does not name ${name}.cvd")
    endif()
  endforeach()
endfunction()

function(expect_error regex)
  if(NOT err MATCHES "${regex}")
    message(FATAL_ERROR "error output does not match \"${regex}\":\n${err}")
  endif()
endfunction()

function(expect_same file expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${file} ${expected}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${file} differs from ${expected}")
  endif()
endfunction()

function(expect_content file text)
  file(READ ${file} content)
  if(NOT content STREQUAL text)
    message(FATAL_ERROR "${file} was changed: ${content}")
  endif()
endfunction()

function(clean_up)
  if(EXISTS ${OUT_DIR})
    file(CHMOD_RECURSE ${OUT_DIR} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    file(REMOVE_RECURSE ${OUT_DIR})
  endif()
endfunction()

clean_up()
file(MAKE_DIRECTORY ${OUT_DIR}/bad)
set(ini ${PROGRAM_FIXTURES}/presets.ini)

# Every preset becomes a document.
run_import(0 ${ini} -o ${PROGRAM_OUT_DIR})
expect_written(${presets})
foreach(name ${presets})
  expect_same("${OUT_DIR}/${name}.cvd" "${FIXTURES}/${name}.cvd")
endforeach()

# An existing file is kept without --overwrite, and the run fails.
file(WRITE ${OUT_DIR}/Ramp.cvd "kept")
run_import(2 ${ini} -o ${PROGRAM_OUT_DIR})
expect_written()
expect_error("preset \"Ramp\" not written: [^\n]*Ramp\\.cvd exists")
expect_content(${OUT_DIR}/Ramp.cvd "kept")

# --overwrite replaces it, but never a read-only file.
file(WRITE "${OUT_DIR}/Short Keys.cvd" "read-only")
file(CHMOD "${OUT_DIR}/Short Keys.cvd" PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
run_import(2 --overwrite ${ini} -o ${PROGRAM_OUT_DIR})
expect_written("Slow Swell" "Ramp")
expect_error("preset \"Short Keys\" not written: [^\n]*Short Keys\\.cvd is read-only")
expect_same(${OUT_DIR}/Ramp.cvd ${FIXTURES}/Ramp.cvd)
expect_content("${OUT_DIR}/Short Keys.cvd" "read-only")

# Presets that cannot be written are named; the others are still written, nothing outside the
# chosen folder.
run_import(2 ${PROGRAM_FIXTURES}/bad_presets.ini -o ${PROGRAM_OUT_DIR}/bad)
expect_written("Good")
expect_same(${OUT_DIR}/bad/Good.cvd ${FIXTURES}/Good.cvd)
expect_error("preset \"\\.\\.\\\\escape\" not written: its name cannot name a file")
expect_error("preset \"GOOD\" not written: its file GOOD\\.cvd is already the one of preset \"Good\"")
expect_error("preset \"CON\" not written: [^\n]*the name of a device")
expect_error("section \\[Preset_Unclosed\\] is not read as a preset")
file(GLOB_RECURSE left RELATIVE ${OUT_DIR} ${OUT_DIR}/*)
list(SORT left)
set(expected_left "Ramp.cvd;Short Keys.cvd;Slow Swell.cvd;bad/Good.cvd")
if(NOT left STREQUAL expected_left)
  message(FATAL_ERROR "the output folder holds ${left}, expected ${expected_left}")
endif()

# A file without presets, a folder given as the preset file and an output folder that does not
# exist are refused.
run_import(2 ${PROGRAM_FIXTURES}/no_presets.ini -o ${PROGRAM_OUT_DIR})
expect_error("no_presets\\.ini: the file holds no preset")
run_import(2 ${ini} -o ${PROGRAM_OUT_DIR}/missing)
expect_error("missing: no such folder")
run_import(2 ${PROGRAM_FIXTURES} -o ${PROGRAM_OUT_DIR})
expect_error("is a folder, not a file")
run_import(1 ${ini})
expect_error("no output folder given")

clean_up()
