# Installing the game like any desktop program (`cmake --install`) and the Debian package built
# from that installation by CPack (`scripts/pacote.sh`).
include(GNUInstallDirs)

# Installing (and packaging) takes what is built and does not first build every test and
# benchmark: scripts/pacote.sh builds only the two programs and the compressed texts.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(TARVELLO_EMBALAGEM ${PROJECT_SOURCE_DIR}/packaging)
set(TARVELLO_GERADOS ${PROJECT_BINARY_DIR}/embalagem)

install(TARGETS tarvello-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARVELLO_TELAS)
  install(TARGETS tarvello RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# Texts that carry the version, then the compressed copies Debian expects for manual pages and
# the changelog (gzip -n: no time stamp inside, so the package is the same from build to build).
configure_file(${TARVELLO_EMBALAGEM}/io.github.tarvello.Tarvello.metainfo.xml ${TARVELLO_GERADOS}/io.github.tarvello.Tarvello.metainfo.xml @ONLY)
set(TARVELLO_COMPACTADOS)
foreach(texto man/tarvello.6 man/tarvello-cli.6 changelog)
  get_filename_component(nome ${texto} NAME)
  configure_file(${TARVELLO_EMBALAGEM}/${texto} ${TARVELLO_GERADOS}/${nome} @ONLY)
  add_custom_command(OUTPUT ${TARVELLO_GERADOS}/${nome}.gz
                     COMMAND gzip -9 -n -c ${TARVELLO_GERADOS}/${nome} > ${TARVELLO_GERADOS}/${nome}.gz
                     DEPENDS ${TARVELLO_GERADOS}/${nome} VERBATIM)
  list(APPEND TARVELLO_COMPACTADOS ${TARVELLO_GERADOS}/${nome}.gz)
endforeach()
add_custom_target(tarvello_documentos ALL DEPENDS ${TARVELLO_COMPACTADOS})

install(FILES ${TARVELLO_GERADOS}/tarvello.6.gz ${TARVELLO_GERADOS}/tarvello-cli.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${TARVELLO_GERADOS}/changelog.gz ${TARVELLO_EMBALAGEM}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvello)

if(TARVELLO_TELAS)
  install(FILES ${TARVELLO_EMBALAGEM}/io.github.tarvello.Tarvello.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${TARVELLO_GERADOS}/io.github.tarvello.Tarvello.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${TARVELLO_EMBALAGEM}/icones/tarvello.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The PNGs are rendered from the SVG (scripts/icones.sh) and kept in the tree, so a build
  # needs no SVG renderer.
  foreach(lado 16 22 24 32 48 64 128 256)
    install(FILES ${TARVELLO_EMBALAGEM}/icones/${lado}/tarvello.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lado}x${lado}/apps)
  endforeach()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvello)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Os desenvolvedores do Tarvello")
set(CPACK_PACKAGE_CONTACT "Os desenvolvedores do Tarvello <tarvello@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "football (soccer) management game in Brazilian Portuguese")
# CPack puts the summary on the first line and indents the rest itself.
set(CPACK_PACKAGE_DESCRIPTION "One to six people share one computer, each the head coach of a club: line-up,
tactics, transfers, auctions, loans, contracts, finances and stadium, with
matches watched minute by minute. National leagues with promotion and
relegation, cups, state championships, continental cups and national-team
tournaments follow one another season after season.
.
The package holds the game (tarvello) and its headless tool (tarvello-cli);
the first start writes a fictional sample world to the player's data folder.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # tarvello_<version>_<arch>.deb
# Not "games": Debian keeps that section for programs in /usr/games, and the game is meant to be
# found in every user's PATH (root's included) as /usr/bin/tarvello.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # dependencies from the binaries (dpkg-shlibdeps)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
