# The help viewer: a topic's codes laid out in pages, and the viewer window. What it shows comes
# through the content interface of helpfile/ (kalmo_helpcontent, a header without code).
target_link_libraries(kalmo_toolkit PUBLIC kalmo_helpcontent)
target_sources(kalmo_toolkit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/help_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_viewer.cpp
)

# The window in which a job writes console text (kalset's help compiler).
target_sources(kalmo_toolkit PRIVATE ${CMAKE_CURRENT_LIST_DIR}/console_window.cpp)
