# Installing the game: `cmake --install build --prefix P`, and `make package` (a .deb).
include(GNUInstallDirs)

set(TN_DATA ${CMAKE_SOURCE_DIR}/data)

if(TARGET tilenest)
  install(TARGETS tilenest RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tilenest)
install(FILES ${TN_DATA}/tilenest.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TN_DATA}/tilenest.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME io.github.tilenest.TileNest.metainfo.xml)
install(FILES ${CMAKE_SOURCE_DIR}/assets/Sprite/app/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME tilenest.svg)
install(DIRECTORY ${TN_DATA}/icons/hicolor/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# Manual page and changelog go compressed, as Debian keeps them.
find_program(TN_GZIP gzip)
if(TN_GZIP)
  set(man_gz ${CMAKE_BINARY_DIR}/tilenest.6.gz)
  set(log_gz ${CMAKE_BINARY_DIR}/changelog.gz)
  add_custom_command(OUTPUT ${man_gz} COMMAND ${TN_GZIP} -n -9 -c ${TN_DATA}/tilenest.6 > ${man_gz}
                     DEPENDS ${TN_DATA}/tilenest.6 VERBATIM)
  add_custom_command(OUTPUT ${log_gz} COMMAND ${TN_GZIP} -n -9 -c ${TN_DATA}/changelog > ${log_gz}
                     DEPENDS ${TN_DATA}/changelog VERBATIM)
  add_custom_target(tn_docs ALL DEPENDS ${man_gz} ${log_gz})
  install(FILES ${man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${log_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  install(FILES ${TN_DATA}/tilenest.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()
install(FILES ${TN_DATA}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tilenest)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tile Nest developers")
# Set to a real address for a public package (lintian asks for one).
set(TN_PACKAGE_CONTACT "The Tile Nest developers <tilenest@localhost>" CACHE STRING "Maintainer of the .deb")
set(CPACK_PACKAGE_CONTACT "${TN_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "stacked-tile triple-match puzzle with a room makeover")
set(CPACK_PACKAGE_DESCRIPTION "Tap a free tile and it flies into a bar of seven places; three equal
tiles vanish. A thousand levels, boosters, stars, a spin wheel and a star
chest; the coins won pay for furnishing three rooms.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the fonts are read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-color-emoji, fonts-comfortaa")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
