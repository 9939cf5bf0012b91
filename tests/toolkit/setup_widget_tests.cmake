# Tests of the setup program's building blocks: data-entry screens, the one-row question and
# the text editor.
kalmo_add_test(NAME toolkit_setup_widget_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/widget_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/widget_entry_screen_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/widget_text_editor_test.cpp
  LIBS kalmo_toolkit)
