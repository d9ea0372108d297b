# The install tree and the packages: `cmake --install` lays out
#   bin/football
#   share/football/            the game's data (team databases, animation) and fonts/
#   share/applications/        the desktop entry
#   share/icons/hicolor/       the icon at the desktop's sizes, drawn by football_icons
#   share/metainfo/            the AppStream description
#   share/doc/football/        README and licence notes
# and `cpack` (scripts/package) makes a Debian package and a .tar.gz of that tree.

set(FOOTBALL_APP_ID "com.example.bootroom_games.football"
    CACHE STRING "Reverse-DNS id of the desktop entry, icon and AppStream file")
set(FOOTBALL_VENDOR "Bootroom Games" CACHE STRING "The studio, as packages and stores show it")
set(FOOTBALL_DEVELOPER_ID "com.example.bootroom_games"
    CACHE STRING "Reverse-DNS id of the studio in the AppStream file")
set(FOOTBALL_PACKAGE_MAINTAINER "Bootroom Games <support@bootroom-games.example.com>"
    CACHE STRING "Maintainer field of the Debian package")
set(FOOTBALL_PROJECT_LICENSE "LicenseRef-proprietary"
    CACHE STRING "SPDX licence expression of the game itself (AppStream project_license)")
set(FOOTBALL_HOMEPAGE_URL "https://bootroom-games.example.com/football"
    CACHE STRING "The game's web page (AppStream homepage)")
set(FOOTBALL_SCREENSHOT_URL "${FOOTBALL_HOMEPAGE_URL}/screenshots"
    CACHE STRING "Where the AppStream screenshots (match.png, friendly.png) are published")
set(FOOTBALL_RELEASE_DATE "2025-01-01" CACHE STRING "Date of this version's release (AppStream)")
set(FOOTBALL_FONT_SOURCE_DIR "/usr/share/fonts/truetype/dejavu"
    CACHE PATH "Where the DejaVu fonts that the install ships are copied from")
set(FOOTBALL_FONT_LICENCE "/usr/share/doc/fonts-dejavu-core/copyright"
    CACHE FILEPATH "The DejaVu fonts' licence, shipped beside them")

set(FOOTBALL_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
configure_file(${CMAKE_SOURCE_DIR}/dist/football.desktop.in
               ${FOOTBALL_DIST_DIR}/${FOOTBALL_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/football.metainfo.xml.in
               ${FOOTBALL_DIST_DIR}/${FOOTBALL_APP_ID}.metainfo.xml @ONLY)

set(FOOTBALL_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${FOOTBALL_ICON_DIR}/drawn
                   COMMAND ${CMAKE_COMMAND} -E rm -rf ${FOOTBALL_ICON_DIR}
                   COMMAND football_icons ${FOOTBALL_ICON_DIR} ${FOOTBALL_APP_ID}
                   COMMAND ${CMAKE_COMMAND} -E touch ${FOOTBALL_ICON_DIR}/drawn
                   DEPENDS football_icons
                   COMMENT "Drawing the application icons")
add_custom_target(football_icon_files ALL DEPENDS ${FOOTBALL_ICON_DIR}/drawn)

install(TARGETS football RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${FOOTBALL_INSTALL_DATA_DIR})
install(FILES ${FOOTBALL_FONT_SOURCE_DIR}/DejaVuSans.ttf ${FOOTBALL_FONT_SOURCE_DIR}/DejaVuSans-Bold.ttf
        DESTINATION ${FOOTBALL_INSTALL_DATA_DIR}/fonts)
install(FILES ${FOOTBALL_DIST_DIR}/${FOOTBALL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${FOOTBALL_DIST_DIR}/${FOOTBALL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${FOOTBALL_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
        FILES_MATCHING PATTERN "*.png")
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/dist/LICENSES.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${FOOTBALL_FONT_LICENCE} DESTINATION ${CMAKE_INSTALL_DOCDIR}
        RENAME fonts-dejavu-copyright)

# Packages. The Debian package installs under /usr; the .tar.gz is the same tree under one
# folder, runnable wherever it is unpacked.
set(CPACK_PACKAGE_NAME football)
set(CPACK_PACKAGE_VENDOR "${FOOTBALL_VENDOR}")
set(CPACK_PACKAGE_CONTACT "${FOOTBALL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Eleven-a-side 3D football against a computer team")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "A single-player 3D football game: friendlies, a 32-team cup and a 20-team league, "
       "penalty shoot-outs and a trophy ceremony, played with the mouse, touch, keyboard or a "
       "game controller.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${FOOTBALL_HOMEPAGE_URL}")
set(CPACK_GENERATOR "DEB;TGZ")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/CPackGenerators.cmake)
include(CPack)
