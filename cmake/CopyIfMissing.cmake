# Script mode: copies each file of FILES into DEST_DIR unless a file of that name is there, so
# that a file the user changed is never replaced.
#   cmake -DFILES=<a;b;...> -DDEST_DIR=<folder> -P CopyIfMissing.cmake
foreach(file IN LISTS FILES)
  get_filename_component(name "${file}" NAME)
  if(NOT EXISTS "${DEST_DIR}/${name}")
    file(COPY "${file}" DESTINATION "${DEST_DIR}")
  endif()
endforeach()
