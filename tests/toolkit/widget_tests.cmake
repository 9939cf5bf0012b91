# Tests of the widgets, driven through the headless backend with key scripts.
kalmo_add_test(NAME toolkit_widget_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/widget_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/widget_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/widget_layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/widget_menu_bar_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/widget_popup_menu_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/widget_row_menu_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/widget_pick_list_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/widget_typed_jump_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/widget_input_field_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/widget_text_console_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/widget_text_pager_test.cpp
  LIBS kalmo_toolkit)
