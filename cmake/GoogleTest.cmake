# GoogleTest: the system package natively, built from the Debian sources for Windows.
include(GoogleTest)
if(WIN32)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # The Debian sources carry their own warning flags; keep our -Werror off them.
  foreach(target gtest gtest_main)
    target_compile_options(${target} PRIVATE -Wno-error)
  endforeach()
else()
  find_package(GTest REQUIRED)
endif()

# curvio_add_gtest(<target> SOURCES ... LIBS ... [LOCK <name>...] [TIMEOUT <s>] [SERIAL])
# Builds a GoogleTest executable and registers its cases with ctest. On Windows targets the
# cases run through the toolchain's Wine loader inside the session that scripts/wine-session.sh
# provides. LOCK serialises cases that use session-wide names (mutexes, DDE services, clipboard);
# a case that uses several of them names every one. SERIAL runs each case alone: for cases that
# need their window to stay the active one, which any other test's window can take.
function(curvio_add_gtest target)
  cmake_parse_arguments(ARG "SERIAL" "TIMEOUT" "SOURCES;LIBS;LOCK" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest_main)
  # Helpers that test programs of several folders share live at the top of tests/.
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set(props TIMEOUT ${ARG_TIMEOUT})
  if(WIN32)
    # A Wine process killed by a session tear-down can exit with 0: demand gtest's own verdict.
    list(APPEND props PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] 1 test")
    # A case that does not apply to the build (GTEST_SKIP) says so and counts as skipped.
    list(APPEND props SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\] 1 test")
    # The shared prefix is cleared of settings before the tests and checked after them
    # (tests/hygiene).
    list(APPEND props FIXTURES_REQUIRED program_settings)
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ${props})
  if(ARG_LOCK OR ARG_SERIAL)
    # Discovery hands properties on as a flat list, which cannot carry a list of locks; a script
    # that ctest reads after the discovered cases sets them.
    set(extra "")
    if(ARG_LOCK)
      string(APPEND extra " RESOURCE_LOCK \"${ARG_LOCK}\"")
    endif()
    if(ARG_SERIAL)
      string(APPEND extra " RUN_SERIAL TRUE")
    endif()
    set(lock_script ${CMAKE_CURRENT_BINARY_DIR}/${target}_locks.cmake)
    file(WRITE ${lock_script}
         "foreach(name IN LISTS ${target}_TESTS)\n"
         "  set_tests_properties(\"\${name}\" PROPERTIES${extra})\n"
         "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${lock_script})
  endif()
endfunction()
