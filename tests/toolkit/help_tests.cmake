# Tests of the help viewer and the console window, through the headless backend.
kalmo_add_test(NAME toolkit_help_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/widget_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/widget_help_viewer_test.cpp
  LIBS kalmo_toolkit)
