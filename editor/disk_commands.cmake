# The editor's commands against the disk: disk reconciliation, the file commands and their
# information windows, and the search (included by editor/CMakeLists.txt into kalmo_editor).
target_sources(kalmo_editor PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/disk_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search_commands.cpp
)
