# curvio_layer(NAME LINKS ...): the library of one folder of src/ (every .cpp of the folder and
# its sub-folders), linked to the folders below it that it names.
function(curvio_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(curvio_${name} STATIC ${sources})
  target_include_directories(curvio_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(curvio_${name} PUBLIC ${arg_LINKS})
endfunction()
