# kalmo_add_test(NAME <target> SOURCES <files...> LIBS <libraries...>)
# A GoogleTest executable whose tests CTest runs one by one. Tests run from their own build
# directory; tests/support/temp_dir.h tells them where the sources, the build and the real
# data files are (SourceDir(), BinaryDir(), RealDataDir()).
find_package(GTest REQUIRED)
include(GoogleTest)

# Real BBS data files copied byte for byte from public boards (see tests/realdata/README.md).
set(KALMO_REALDATA_DIR "${CMAKE_SOURCE_DIR}/tests/realdata")

function(kalmo_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} kalmo_testsupport GTest::gtest GTest::gtest_main)
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    PROPERTIES ENVIRONMENT "KALMO_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
