# Compiler settings shared by every target.

# Strict warnings everywhere; no fused multiply-add so that sampling gives the same events on
# every build, and SSE2 arithmetic on 32-bit x86 instead of the x87 extended-precision unit.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(i.86|x86)$")
  add_compile_options(-msse2 -mfpmath=sse)
endif()

option(CURVIO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(CURVIO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# Fuzzing (clang only): every target gets libFuzzer's coverage instrumentation; the fuzz
# targets themselves link the libFuzzer driver.
option(CURVIO_FUZZ "Build the libFuzzer targets in fuzz/ (needs clang)" OFF)
if(CURVIO_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

if(WIN32)
  # ANSI Win32 API throughout; Windows 7 as the oldest target.
  add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601 NOMINMAX WIN32_LEAN_AND_MEAN)
endif()
