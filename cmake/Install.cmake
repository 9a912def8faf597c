# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation: the pupil's program and the teacher's, their manual pages, menu entries and
# AppStream description, their icons in the hicolor theme (the 32 x 32 icon and whole-factor enlargements), the embedded fonts'
# licences. cmake --install build --strip installs the program without its debugging information.
include(GNUInstallDirs)
set(ALGEBRINO_ID fr.algebrino.algebrino)
set(ALGEBRINO_SHEETS_ID fr.algebrino.fiches) # the teacher's program
foreach(size 32 64 128 256)
  install(FILES window/icons/algebrino-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${ALGEBRINO_ID}.png)
  install(FILES worksheet/icons/algebrino-fiches-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${ALGEBRINO_SHEETS_ID}.png)
endforeach()

# The AppStream description, with the project's version and only the addresses it was given.
set(ALGEBRINO_URL_HOMEPAGE "")
if(ALGEBRINO_HOMEPAGE)
  set(ALGEBRINO_URL_HOMEPAGE "\n  <url type=\"homepage\">${ALGEBRINO_HOMEPAGE}</url>")
endif()
set(ALGEBRINO_SCREENSHOTS "")
if(ALGEBRINO_SCREENSHOT)
  string(CONCAT ALGEBRINO_SCREENSHOTS "\n  <screenshots>\n    <screenshot type=\"default\">\n"
                "      <caption>Un exercice à deux produits, avec une case à corriger et le conseil du hibou</caption>\n"
                "      <image>${ALGEBRINO_SCREENSHOT}</image>\n    </screenshot>\n  </screenshots>")
endif()
configure_file(dist/${ALGEBRINO_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${ALGEBRINO_ID}.metainfo.xml @ONLY)
configure_file(dist/algebrino.1.in ${CMAKE_BINARY_DIR}/algebrino.1 @ONLY)
# The teacher's program's page lists the options from the program's own table.
configure_file(dist/algebrino-fiches.1.in ${CMAKE_BINARY_DIR}/algebrino-fiches.1.in @ONLY)
if(NOT CMAKE_CROSSCOMPILING) # the Windows installer has no manual pages
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/algebrino-fiches.1
    COMMAND algebrino-fiches-manual ${CMAKE_BINARY_DIR}/algebrino-fiches.1.in ${CMAKE_BINARY_DIR}/algebrino-fiches.1
    DEPENDS algebrino-fiches-manual ${CMAKE_BINARY_DIR}/algebrino-fiches.1.in
    COMMENT "Writing the manual page algebrino-fiches.1"
    VERBATIM)
  add_custom_target(algebrino_manual ALL DEPENDS ${CMAKE_BINARY_DIR}/algebrino-fiches.1)
  install(FILES ${CMAKE_BINARY_DIR}/algebrino.1 ${CMAKE_BINARY_DIR}/algebrino-fiches.1
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

install(TARGETS algebrino algebrino-fiches RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES dist/${ALGEBRINO_ID}.desktop dist/${ALGEBRINO_SHEETS_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${ALGEBRINO_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
if(ALGEBRINO_EMBED_FONTS)
  install(FILES platform/fonts/ComicNeue-LICENSE.txt platform/fonts/LiberationSerif-LICENSE.txt
          DESTINATION ${CMAKE_INSTALL_DOCDIR}/fonts)
endif()
