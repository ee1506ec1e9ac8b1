# Runs one golden case: copies the case's temp.txt and QX2d.ini into a fresh working directory,
# runs qx once per "run" line of case.txt and compares the files of that run's expected folder
# byte for byte with the files qx left in the working directory.
#
# case.txt: the first line says what the case shows; every further line is
#   run <expected folder> <exit status> [first argument, taken whole up to the line end]
# Runs follow each other in the same directory, so a later run sees what an earlier one saved.
#
# Called as: cmake -DQX=<qx> -DCASE_DIR=<case folder> -DWORK_DIR=<scratch folder>
#   [-DQX_LAUNCHER=<emulator>] -P run_case.cmake

foreach(required QX CASE_DIR WORK_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "run_case.cmake needs -D${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
foreach(input temp.txt QX2d.ini)
  if(EXISTS "${CASE_DIR}/${input}")
    file(COPY "${CASE_DIR}/${input}" DESTINATION "${WORK_DIR}")
  endif()
endforeach()

file(STRINGS "${CASE_DIR}/case.txt" case_lines)
list(POP_FRONT case_lines description)
set(failures "")
set(run_count 0)
foreach(line IN LISTS case_lines)
  string(REGEX REPLACE "\r$" "" line "${line}")
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^run ([^ ]+) ([0-9]+)( (.*))?$")
    message(FATAL_ERROR "case.txt: not a run line: '${line}'")
  endif()
  set(expected_dir "${CMAKE_MATCH_1}")
  set(expected_status "${CMAKE_MATCH_2}")
  set(argument "${CMAKE_MATCH_4}")
  math(EXPR run_count "${run_count} + 1")

  # QX_MESSAGES=stderr: a message box must never wait for a user.
  # QX_LAUNCHER: what starts a program of a cross build here (Wine for qx.exe), if anything.
  set(command "${CMAKE_COMMAND}" -E env QX_MESSAGES=stderr ${QX_LAUNCHER} "${QX}")
  if(NOT argument STREQUAL "")
    list(APPEND command "${argument}")
  endif()
  execute_process(COMMAND ${command}
    WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE messages)
  if(NOT status STREQUAL expected_status)
    string(APPEND failures
      "run ${run_count} ('${argument}'): exit status ${status}, expected ${expected_status}\n"
      "  messages: ${messages}\n")
  endif()

  file(GLOB expected_files RELATIVE "${CASE_DIR}/${expected_dir}" "${CASE_DIR}/${expected_dir}/*")
  if(expected_files STREQUAL "")
    message(FATAL_ERROR "case.txt: folder '${expected_dir}' holds no expected file")
  endif()
  foreach(name IN LISTS expected_files)
    set(actual "${WORK_DIR}/${name}")
    if(NOT EXISTS "${actual}")
      string(APPEND failures "run ${run_count}: qx left no ${name}\n")
      continue()
    endif()
    execute_process(
      COMMAND "${CMAKE_COMMAND}" -E compare_files "${CASE_DIR}/${expected_dir}/${name}" "${actual}"
      RESULT_VARIABLE different)
    if(different)
      # Keep what qx wrote beside the working files, for a diff by hand.
      file(COPY_FILE "${actual}" "${WORK_DIR}/actual-run${run_count}-${name}")
      string(APPEND failures
        "run ${run_count}: ${name} differs from ${expected_dir}/${name} "
        "(qx's bytes: ${WORK_DIR}/actual-run${run_count}-${name})\n")
    endif()
  endforeach()
endforeach()

if(run_count EQUAL 0)
  message(FATAL_ERROR "case.txt has no run line")
endif()
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${description}\n${failures}")
endif()
