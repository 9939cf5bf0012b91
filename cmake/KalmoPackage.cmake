# The Debian package: exactly what cmake --install puts in place, under /usr. The programs
# need the C and C++ runtime (found by dpkg-shlibdeps) and libarchive (kalmo reads 7z, RAR,
# tar.* ... through it; loaded at run time, so dpkg-shlibdeps cannot see it: named here, the
# version whose soname is loaded and which has every function used); the archivers that the unpacker
# adapters and the sample settings call are recommended, so that a sysop who does not want
# one of them can leave it out. scripts/make-deb builds the package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalmo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The first packaging of this version: 1.96-1, whose changelog is changelog.Debian.gz
# (programs/package/, installed with the copyright file by programs/release.cmake).
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "kalmo developers <kalmo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "file-area manager of a bulletin board system, and its setup")
# The extended description; CPack puts the summary above it and indents it as Debian wants.
set(CPACK_PACKAGE_DESCRIPTION "kalmo edits each file area's files.bbs against its download directory, moves
and copies files with their descriptions between areas, looks into archives,
pictures and ANSI/AVATAR screens, and writes the board's file lists, also
unattended from cron. It reads the area databases of RemoteAccess, QuickBBS,
SuperBBS, Maximus, Tubbs, ProBoard, Lora and Concord and never writes them.

kalset edits kalmo's settings file KALMO.CTL with its key table, chooses
which areas go into the lists and compiles the help file.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libarchive13 (>= 3.6)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "unzip, arj, lhasa, arc, unar")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "nomarch, man-db")
include(CPack)
