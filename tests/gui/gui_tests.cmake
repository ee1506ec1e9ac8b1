# The settings window, driven as a person would under a virtual display.
find_program(QX_XVFB Xvfb)
find_program(QX_XDOTOOL xdotool)
if(QX_XVFB AND QX_XDOTOOL)
  add_test(NAME gui.settings_window
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/gui-test.sh $<TARGET_FILE:qx>
      ${CMAKE_BINARY_DIR}/gui-test-work)
  set_tests_properties(gui.settings_window PROPERTIES TIMEOUT 120)
endif()
