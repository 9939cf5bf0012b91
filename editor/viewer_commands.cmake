# The editor's viewer and archive commands (included by editor/CMakeLists.txt into
# kalmo_editor): the screen-file, hex and files.bbs viewers of inspect/ on the current line, the
# archive viewer with the extraction of members, and the FILE_ID.DIZ import.
target_sources(kalmo_editor PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/viewer_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/archive_commands.cpp
)
target_link_libraries(kalmo_editor PUBLIC kalmo_viewers kalmo_extraction)
