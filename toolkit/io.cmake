# The terminal side of the toolkit: glyphs and code pages, the key decoder, the renderer and
# the backend.

# The display code pages' tables come from glibc's iconv at build time, not from hand.
add_executable(make_code_page_tables ${CMAKE_CURRENT_LIST_DIR}/make_code_page_tables.cpp)
set_target_properties(make_code_page_tables PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/code_page_tables.inc
  COMMAND make_code_page_tables ${CMAKE_CURRENT_BINARY_DIR}/code_page_tables.inc
  DEPENDS make_code_page_tables
  COMMENT "Code page tables from iconv"
  VERBATIM)
target_include_directories(kalmo_toolkit PRIVATE ${CMAKE_CURRENT_BINARY_DIR})

target_sources(kalmo_toolkit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/code_page.cpp
  ${CMAKE_CURRENT_BINARY_DIR}/code_page_tables.inc
  ${CMAKE_CURRENT_LIST_DIR}/cp437_glyphs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_decoder_tables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_rows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/terminal_output.cpp
  ${CMAKE_CURRENT_LIST_DIR}/terminal_signals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/terminal_backend.cpp
)
