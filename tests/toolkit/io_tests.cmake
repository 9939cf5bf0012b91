# Tests of the terminal side of the toolkit: code pages, key decoder, renderer, terminal
# backend, and one end-to-end run of a probe program inside tmux.
kalmo_add_test(NAME io_code_page_test SOURCES io_code_page_test.cpp LIBS kalmo_toolkit)
kalmo_add_test(NAME io_key_decoder_test SOURCES io_key_decoder_test.cpp LIBS kalmo_toolkit)
kalmo_add_test(NAME io_terminal_output_test SOURCES io_terminal_output_test.cpp LIBS kalmo_toolkit)
kalmo_add_test(NAME io_terminal_backend_test SOURCES io_terminal_backend_test.cpp LIBS kalmo_toolkit)

add_executable(io_terminal_probe io_terminal_probe.cpp)
target_link_libraries(io_terminal_probe PRIVATE kalmo_toolkit)
set_target_properties(io_terminal_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_test(NAME io_terminal_probe_e2e
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/terminal_probe_test.sh $<TARGET_FILE:io_terminal_probe>)
set_tests_properties(io_terminal_probe_e2e PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
