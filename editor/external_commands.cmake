# The editor's commands that reach outside the document: the DOS shell and the external program
# slots, and hurl, move and copy between areas (included by editor/CMakeLists.txt into
# kalmo_editor).
target_sources(kalmo_editor PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/external_programs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hurl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hurl_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transfer_file.cpp
)
target_link_libraries(kalmo_editor PUBLIC kalmo_external)
