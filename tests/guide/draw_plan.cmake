# Draws the bundled plan's run as the README shows it: runs qx on examples/plan in a fresh
# folder, draws temp.txt and jwc_temp.txt with scripts/draw-run.py, and checks that the PNG is
# made and that the drawing holds every text and circle the run wrote.
#
# Called as: cmake -DQX=<qx> -DPYTHON=<python3> -DDRAW=<draw-run.py> -DEXAMPLE=<examples/plan>
#   -DWORK_DIR=<scratch folder> -P draw_plan.cmake

foreach(required QX PYTHON DRAW EXAMPLE WORK_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "draw_plan.cmake needs -D${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(COPY "${EXAMPLE}/temp.txt" "${EXAMPLE}/QX2d.ini" DESTINATION "${WORK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env QX_MESSAGES=stderr "${QX}"
  WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE status ERROR_VARIABLE messages)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "qx on ${EXAMPLE}: exit status ${status}: ${messages}")
endif()

foreach(format svg png)
  execute_process(COMMAND "${PYTHON}" "${DRAW}" "${WORK_DIR}" "${WORK_DIR}/plan.${format}"
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status STREQUAL "0" OR NOT EXISTS "${WORK_DIR}/plan.${format}")
    message(FATAL_ERROR "draw-run.py made no ${format}: ${errors}")
  endif()
endforeach()

file(READ "${WORK_DIR}/plan.png" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "plan.png is no PNG (it begins ${signature})")
endif()
file(SIZE "${WORK_DIR}/plan.png" size)
if(size LESS 10000)
  message(FATAL_ERROR "plan.png holds only ${size} bytes: too little for the plan and its table")
endif()

# One <text> per text line of the answer, one <circle> per circle line, one <line> per segment
# of the selection and of the answer.
file(STRINGS "${WORK_DIR}/jwc_temp.txt" answer_texts REGEX "^ch ")
file(STRINGS "${WORK_DIR}/jwc_temp.txt" answer_circles REGEX "^ci ")
file(STRINGS "${WORK_DIR}/jwc_temp.txt" answer_lines REGEX "^ *-?[0-9.]+ -?[0-9.]+ -?[0-9.]+ -?[0-9.]+\r?$")
file(STRINGS "${WORK_DIR}/temp.txt" selection_lines REGEX "^ *-?[0-9.]+ -?[0-9.]+ -?[0-9.]+ -?[0-9.]+\r?$")
file(STRINGS "${WORK_DIR}/plan.svg" drawn_texts REGEX "<text ")
file(STRINGS "${WORK_DIR}/plan.svg" drawn_circles REGEX "<circle ")
file(STRINGS "${WORK_DIR}/plan.svg" drawn_lines REGEX "<line ")
set(failures "")
foreach(pair "answer_texts;drawn_texts" "answer_circles;drawn_circles")
  list(GET pair 0 written)
  list(GET pair 1 drawn)
  list(LENGTH ${written} written_count)
  list(LENGTH ${drawn} drawn_count)
  if(written_count EQUAL 0 OR NOT written_count EQUAL drawn_count)
    string(APPEND failures "${written}: ${written_count} in the run, ${drawn}: ${drawn_count}\n")
  endif()
endforeach()
list(LENGTH answer_lines answer_count)
list(LENGTH selection_lines selection_count)
list(LENGTH drawn_lines drawn_count)
math(EXPR segment_count "${answer_count} + ${selection_count}")
if(NOT segment_count EQUAL drawn_count)
  string(APPEND failures "${segment_count} segments in the run, ${drawn_count} drawn\n")
endif()
# The table's texts as the run wrote them (the multiplication sign among them), decoded.
file(READ "${WORK_DIR}/plan.svg" svg)
if(NOT svg MATCHES "×")
  string(APPEND failures "no formula text with its multiplication sign in plan.svg\n")
endif()
if(failures)
  message(FATAL_ERROR "The drawing of the plan's run:\n${failures}")
endif()
message(STATUS "plan.png (${size} bytes) holds the plan's run")
