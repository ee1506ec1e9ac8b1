# Reads the version resource of qx.exe back with the MinGW resource compiler and checks that it
# carries the build's version: file and product version, their texts, product name and
# description, as Explorer's file properties show them.
#
# Called as: cmake -DQX=<qx.exe> -DVERSION=<x.y.z> -DWINDRES=<windres> -P version_resource.cmake

foreach(required QX VERSION WINDRES)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "version_resource.cmake needs -D${required}=...")
  endif()
endforeach()

execute_process(COMMAND "${WINDRES}" --input "${QX}" --output-format rc
  RESULT_VARIABLE status
  OUTPUT_VARIABLE resources
  ERROR_VARIABLE errors)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${WINDRES} could not read ${QX}: ${errors}")
endif()
string(FIND "${resources}" "VERSIONINFO" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${QX} has no version resource")
endif()
string(SUBSTRING "${resources}" ${start} -1 version_info)

string(REPLACE "." ", " numbers "${VERSION}")
set(expected
  " FILEVERSION ${numbers}, 0\n"
  " PRODUCTVERSION ${numbers}, 0\n"
  "VALUE \"FileVersion\", \"${VERSION}\"\n"
  "VALUE \"ProductVersion\", \"${VERSION}\"\n"
  "VALUE \"ProductName\", \"QX\"\n"
  # QX 面積計算コマンド (the area-calculation command)
  "VALUE \"FileDescription\", L\"QX \\x9762\\x7a4d\\x8a08\\x7b97\\x30b3\\x30de\\x30f3\\x30c9\"\n"
  "VALUE \"Translation\", 0x411, 1200\n")
set(failures "")
foreach(line IN LISTS expected)
  string(FIND "${version_info}" "${line}" found)
  if(found EQUAL -1)
    string(APPEND failures "  missing: ${line}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "The version resource of ${QX}:\n${failures}\nas read back:\n${version_info}")
endif()
message(STATUS "The version resource of qx.exe carries ${VERSION}")
