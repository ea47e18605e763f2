# Installing the game: `cmake --install build --prefix P`, and `make package` (a .deb).
include(GNUInstallDirs)

set(TN_DATA ${CMAKE_SOURCE_DIR}/data)

# The game's web pages, given when it is built. The rating prompt's "Like" opens the
# homepage (and the AppStream file names it); the room menu's privacy pop-up opens the
# privacy page. Without them the game thanks the player and opens nothing.
set(TN_HOMEPAGE "" CACHE STRING "The game's web page (none when empty)")
set(TN_PRIVACY_URL "" CACHE STRING "The game's privacy-policy page (none when empty)")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/ads/AdsSettings.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             TN_HOMEPAGE="${TN_HOMEPAGE}" TN_PRIVACY_URL="${TN_PRIVACY_URL}")

# The package's maintainer, in the changelog and the .deb: Debian's DEBFULLNAME and
# DEBEMAIL when they are set, else the project's own address.
set(tn_maintainer "The Tile Nest developers <tilenest@users.noreply.github.com>")
if(DEFINED ENV{DEBEMAIL} AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
  if(DEFINED ENV{DEBFULLNAME} AND NOT "$ENV{DEBFULLNAME}" STREQUAL "")
    set(tn_maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
  else()
    set(tn_maintainer "$ENV{DEBEMAIL}")
  endif()
endif()
set(TN_MAINTAINER "${tn_maintainer}" CACHE STRING "Maintainer of the .deb: Name <address>")

if(TN_HOMEPAGE)
  set(TN_METAINFO_URL "  <url type=\"homepage\">${TN_HOMEPAGE}</url>\n")
else()
  set(TN_METAINFO_URL "")
endif()
configure_file(${TN_DATA}/tilenest.metainfo.xml.in ${CMAKE_BINARY_DIR}/data/io.github.tilenest.TileNest.metainfo.xml
               @ONLY)
configure_file(${TN_DATA}/changelog.in ${CMAKE_BINARY_DIR}/data/changelog @ONLY)

if(TARGET tilenest)
  install(TARGETS tilenest RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The compilers' version notes (.comment) are of no use in an installed program;
  # Debian's packaging tools drop them too.
  find_program(TN_OBJCOPY objcopy)
  if(TN_OBJCOPY)
    install(CODE "execute_process(COMMAND \"${TN_OBJCOPY}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tilenest\")")
  endif()
endif()
# The sound catalogue is for the game's developers: the repository keeps it.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tilenest
        PATTERN "CATALOGUE*" EXCLUDE)
# The launcher starts the program by its full path: /usr/games, where the package
# puts it, is not on every PATH. The path is known only at install time (the prefix
# of `cmake --install --prefix` or the package's).
install(CODE "
  set(TN_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tilenest\")
  configure_file(\"${TN_DATA}/tilenest.desktop.in\" \"${CMAKE_BINARY_DIR}/data/tilenest.desktop\" @ONLY)
")
install(FILES ${CMAKE_BINARY_DIR}/data/tilenest.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/data/io.github.tilenest.TileNest.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Level files end in .txt, which lintian takes for documentation; they are the game's
# data (see the override's comment).
install(FILES ${TN_DATA}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tilenest)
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
  add_custom_command(OUTPUT ${log_gz} COMMAND ${TN_GZIP} -n -9 -c ${CMAKE_BINARY_DIR}/data/changelog > ${log_gz}
                     DEPENDS ${CMAKE_BINARY_DIR}/data/changelog VERBATIM)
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
set(CPACK_PACKAGE_CONTACT "${TN_MAINTAINER}")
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
