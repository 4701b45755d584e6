# Installation and the Debian package. The programs go to bin/, their read-only data to
# share/vireno/, where they look for it (../share/vireno relative to themselves).

include(GNUInstallDirs)
set(VIRENO_KATALOG_DANYCH share/vireno)
# Installing and packing need the programs and vireno_pakowanie, not the tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS vireno vireno-calc vireno-calc-grafika RUNTIME DESTINATION bin)
install(FILES ${VIRENO_PLIKI_DANYCH} DESTINATION ${VIRENO_KATALOG_DANYCH})
install(FILES ${pliki_szablonow} DESTINATION ${VIRENO_KATALOG_DANYCH}/szablony)
file(GLOB przyklady CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*.vrn)
install(FILES ${przyklady} DESTINATION ${VIRENO_KATALOG_DANYCH}/examples)

# Desktop integration: the launcher, the project file type and the icon in the sizes desktops
# look for.
set(pakowanie ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${pakowanie}/vireno.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pakowanie}/vireno.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${pakowanie}/ikony/vireno.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(rozmiar 16 24 32 48 64 128 256)
  install(FILES ${pakowanie}/ikony/vireno-${rozmiar}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${rozmiar}x${rozmiar}/apps
    RENAME vireno.png)
endforeach()

# Manual pages and the package's changelog, compressed as Debian wants them (-n: no time stamp,
# so the package is the same from build to build).
set(skompresowane)
foreach(plik vireno.1 vireno-calc.1 vireno-calc-grafika.1 changelog)
  add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/pakowanie/${plik}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/pakowanie
    COMMAND sh -c "gzip -9n < '${pakowanie}/${plik}' > '${CMAKE_CURRENT_BINARY_DIR}/pakowanie/${plik}.gz'"
    DEPENDS ${pakowanie}/${plik} VERBATIM)
  list(APPEND skompresowane ${CMAKE_CURRENT_BINARY_DIR}/pakowanie/${plik}.gz)
endforeach()
# Everything the install rules take from the build folder.
add_custom_target(vireno_pakowanie ALL DEPENDS ${skompresowane})
add_dependencies(vireno_pakowanie vireno vireno-calc vireno-calc-grafika vireno_dane)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/pakowanie/vireno.1.gz
  ${CMAKE_CURRENT_BINARY_DIR}/pakowanie/vireno-calc.1.gz
  ${CMAKE_CURRENT_BINARY_DIR}/pakowanie/vireno-calc-grafika.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/pakowanie/changelog.gz ${pakowanie}/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vireno)

# cpack -G DEB: vireno_<version>_amd64.deb. The libraries come from dpkg-shlibdeps; the fonts
# are added by hand because the drawings need their metrics and no library links them.
set(CPACK_PACKAGE_NAME vireno)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vireno")
set(CPACK_PACKAGE_CONTACT "Vireno <vireno@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bearing capacity of foundation piles after PN-83/B-02482")
set(CPACK_PACKAGE_DESCRIPTION
  "Vireno computes the axial bearing capacity of foundation piles after the
Polish pile standard PN-83/B-02482: base, shaft and negative-friction
capacities, compression and tension capacity of single piles and pile groups,
the replacement-foundation check and the standard's embedment conditions. It
writes text, Word and Excel reports, a printed report and an AutoCAD
soil-profile script. The package holds the desktop program vireno and the
command-line calculator vireno-calc.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
