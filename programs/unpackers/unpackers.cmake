# kalmo-unpack: the unpacker adapter kalmo's demo settings name. It lands beside the programs,
# in the build directory and in the installed bin directory, so that PATH finds it with them.
configure_file(${CMAKE_CURRENT_LIST_DIR}/kalmo-unpack ${CMAKE_BINARY_DIR}/kalmo-unpack COPYONLY)
install(PROGRAMS ${CMAKE_CURRENT_LIST_DIR}/kalmo-unpack DESTINATION ${CMAKE_INSTALL_BINDIR})
