# `qx --version` in a working folder that holds the host's files: prints "QX <version>" and
# nothing else, exits 0, and leaves the folder as it was (no output, no settings file, no lock).
#
# Called as: cmake -DQX=<qx> -DVERSION=<x.y.z> -DWORK_DIR=<scratch folder> -DINPUT=<temp.txt>
#   [-DQX_LAUNCHER=<emulator>] -P print_version.cmake

foreach(required QX VERSION WORK_DIR INPUT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "print_version.cmake needs -D${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(COPY "${INPUT}" DESTINATION "${WORK_DIR}")
file(GLOB before RELATIVE "${WORK_DIR}" "${WORK_DIR}/*" "${WORK_DIR}/.*")

execute_process(COMMAND "${CMAKE_COMMAND}" -E env QX_MESSAGES=stderr ${QX_LAUNCHER} "${QX}" --version
  WORKING_DIRECTORY "${WORK_DIR}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE messages)

set(failures "")
if(NOT status STREQUAL "0")
  string(APPEND failures "exit status ${status}, expected 0\n")
endif()
# The Windows run-time ends the line with CR LF.
string(REPLACE "\r\n" "\n" output "${output}")
if(NOT output STREQUAL "QX ${VERSION}\n")
  string(APPEND failures "printed '${output}', expected 'QX ${VERSION}' and a line end\n")
endif()
if(messages MATCHES "(^|\n)QX: ")
  string(APPEND failures "showed a message: ${messages}\n")
endif()
file(GLOB after RELATIVE "${WORK_DIR}" "${WORK_DIR}/*" "${WORK_DIR}/.*")
if(NOT before STREQUAL after)
  string(APPEND failures "the folder held '${before}' and afterwards '${after}'\n")
endif()
file(READ "${INPUT}" input_bytes HEX)
file(READ "${WORK_DIR}/temp.txt" kept_bytes HEX)
if(NOT input_bytes STREQUAL kept_bytes)
  string(APPEND failures "temp.txt was changed\n")
endif()

if(failures)
  message(FATAL_ERROR "qx --version:\n${failures}")
endif()
message(STATUS "qx --version printed 'QX ${VERSION}' and touched nothing")
