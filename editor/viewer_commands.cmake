# The editor's viewer commands (included by editor/CMakeLists.txt into kalmo_editor): the
# screen-file, hex and files.bbs viewers of inspect/ on the current line.
target_sources(kalmo_editor PRIVATE ${CMAKE_CURRENT_LIST_DIR}/viewer_commands.cpp)
target_link_libraries(kalmo_editor PUBLIC kalmo_viewers)
