# The widgets: windows, the menu bar, pop-up and one-row menus, pick lists and their typed
# jumps, input fields, the text console window and the text pager.
target_sources(kalmo_toolkit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/toolkit_settings.h
  ${CMAKE_CURRENT_LIST_DIR}/frame_chars.h
  ${CMAKE_CURRENT_LIST_DIR}/hidden_cursor.h
  ${CMAKE_CURRENT_LIST_DIR}/window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_common.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_bar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popup_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/row_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pick_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/typed_jump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_field.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_console.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_pager.cpp
)

# The setup program's building blocks: data-entry screens, the one-row question, the editor.
target_sources(kalmo_toolkit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/entry_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/row_question.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_editor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texture.cpp
)
