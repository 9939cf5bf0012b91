# The terminal side of the toolkit: glyphs, the key decoder, the renderer and the backend.
target_sources(kalmo_toolkit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cp437_glyphs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_decoder_tables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_rows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/terminal_output.cpp
  ${CMAKE_CURRENT_LIST_DIR}/terminal_signals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/terminal_backend.cpp
)
