# What cmake --install puts beside the programs and the adapters:
#   share/man/man1/kalmo.1.gz, kalset.1.gz, kalmo-unpack.1.gz
#                                            the manual pages, compressed as Debian keeps them
#   share/kalmo/KALMO.CTL                    a sample settings file (a board's settings, with
#                                            the unpackers of this system), to copy and adjust
#   share/doc/kalmo/README.md, copyright     the README and the copyright statement (in the
#                                            machine-readable form a Debian package carries,
#                                            made from LICENSE: the MIT licence, "Expat" in
#                                            Debian's words)
#   share/doc/kalmo/changelog.Debian.gz      the package's changelog, compressed
# The sample is made in build/sample/, not beside the programs: a KALMO.CTL in the program
# directory would be the settings of a kalmo started from the build tree.
find_program(KALMO_GZIP gzip REQUIRED)

set(KALMO_MAN_PAGES kalmo kalmo-unpack)
if(TARGET kalset)
  list(APPEND KALMO_MAN_PAGES kalset)
endif()
set(KALMO_MAN_FILES)
foreach(page ${KALMO_MAN_PAGES})
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/man/${page}.1)
  set(compressed ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${KALMO_GZIP} -9 -n -c ${source} > ${compressed}
    DEPENDS ${source}
    COMMENT "Compressing the manual page ${page}(1)")
  list(APPEND KALMO_MAN_FILES ${compressed})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${KALMO_MAN_FILES})
install(FILES ${KALMO_MAN_FILES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(KALMO_SAMPLE_SETTINGS ${CMAKE_BINARY_DIR}/sample/KALMO.CTL)
add_custom_command(OUTPUT ${KALMO_SAMPLE_SETTINGS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/sample
  COMMAND make_board --settings ${KALMO_SAMPLE_SETTINGS}
  DEPENDS make_board
  COMMENT "Writing the sample KALMO.CTL")
add_custom_target(sample_settings ALL DEPENDS ${KALMO_SAMPLE_SETTINGS})
install(FILES ${KALMO_SAMPLE_SETTINGS} DESTINATION ${KALMO_INSTALL_DATADIR})

set(KALMO_CHANGELOG ${CMAKE_BINARY_DIR}/package/changelog.Debian.gz)
add_custom_command(OUTPUT ${KALMO_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package
  COMMAND ${KALMO_GZIP} -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/package/changelog.Debian > ${KALMO_CHANGELOG}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/package/changelog.Debian
  COMMENT "Compressing the package changelog")
add_custom_target(package_changelog ALL DEPENDS ${KALMO_CHANGELOG})

# The copyright file carries LICENSE as the copyright format wants a licence text: every line
# indented by one blank, an empty line written as " .".
file(READ ${CMAKE_SOURCE_DIR}/LICENSE KALMO_LICENSE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" KALMO_COPYRIGHT_LINE "${KALMO_LICENSE}")
set(KALMO_COPYRIGHT "${CMAKE_MATCH_1}")
string(STRIP "${KALMO_LICENSE}" KALMO_LICENSE_TEXT)
string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" KALMO_LICENSE_TEXT "${KALMO_LICENSE_TEXT}")
string(REPLACE "\n" "\n " KALMO_LICENSE_TEXT " ${KALMO_LICENSE_TEXT}")
set(KALMO_COPYRIGHT_FILE ${CMAKE_BINARY_DIR}/package/copyright)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/package/copyright.in ${KALMO_COPYRIGHT_FILE} @ONLY)

install(FILES ${CMAKE_SOURCE_DIR}/README.md ${KALMO_COPYRIGHT_FILE} ${KALMO_CHANGELOG}
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
