# qx_room(<name> FOLDER <folder under src> [SOURCES <file>...] [HEADERS <file>...]
#         [USES <library>...])
#
# Makes the library qx_<name> (alias qx::<name>) of one room: STATIC when it has sources,
# INTERFACE when it has headers only. Its headers are reachable only through an include root of
# its own that holds links to the listed headers, so a file sees the headers of its room and of
# the rooms it USES (and theirs), and an include of any other room's header, or of a header
# missing from a list, fails to compile.
function(qx_room name)
  cmake_parse_arguments(PARSE_ARGV 1 room "" "FOLDER" "SOURCES;HEADERS;USES")
  if(NOT room_FOLDER)
    message(FATAL_ERROR "qx_room(${name}): FOLDER is missing")
  endif()
  set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${room_FOLDER})
  set(include_root ${CMAKE_CURRENT_BINARY_DIR}/rooms/${name})
  qx_room_include_root(${include_root} ${room_FOLDER} ${room_HEADERS})

  list(TRANSFORM room_SOURCES PREPEND ${folder}/)
  list(TRANSFORM room_HEADERS PREPEND ${folder}/)
  set_property(GLOBAL APPEND PROPERTY QX_ROOM_FOLDERS ${folder})
  set_property(GLOBAL APPEND PROPERTY QX_LISTED_FILES ${room_SOURCES} ${room_HEADERS})
  if(room_SOURCES)
    add_library(qx_${name} STATIC ${room_SOURCES} ${room_HEADERS})
    target_include_directories(qx_${name} PUBLIC ${include_root})
    target_link_libraries(qx_${name} PUBLIC ${room_USES} PRIVATE qx_warnings)
    if(WIN32)
      target_compile_definitions(qx_${name} PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX)
    endif()
  else()
    add_library(qx_${name} INTERFACE ${room_HEADERS})
    target_include_directories(qx_${name} INTERFACE ${include_root})
    target_link_libraries(qx_${name} INTERFACE ${room_USES})
  endif()
  add_library(qx::${name} ALIAS qx_${name})
endfunction()

# The include root is made anew at every configure, so a header taken off a list is no longer
# reachable through a link left behind.
function(qx_room_include_root include_root folder)
  file(REMOVE_RECURSE ${include_root})
  file(MAKE_DIRECTORY ${include_root}/${folder})
  foreach(header IN LISTS ARGN)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${header})
    if(NOT EXISTS ${source})
      message(FATAL_ERROR "The header ${folder}/${header} of a room's list does not exist")
    endif()
    file(CREATE_LINK ${source} ${include_root}/${folder}/${header} SYMBOLIC)
  endforeach()
endfunction()

# Files of a room's folder that belong to no room library: those of the other operating system,
# or of the program alone.  Listed, so the check that every file of a room is in a list
# (tests/layering) knows them.
function(qx_room_files_elsewhere)
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE files)
  set_property(GLOBAL APPEND PROPERTY QX_LISTED_FILES ${files})
endfunction()
