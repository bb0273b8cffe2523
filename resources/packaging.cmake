# Installs the programs, the desktop entry and the icon, and describes the Debian package that
# `make package` builds with CPack. Included at the end of the top-level CMakeLists.txt, once
# every program target exists.
include(GNUInstallDirs)

if(TARGET pressure-loss-cli)
  install(TARGETS pressure-loss-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/pressure-loss.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/pressure-loss.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/pressure-loss.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pressure-loss)
set(CPACK_PACKAGE_VENDOR "Pressure-Loss Team")
set(CPACK_PACKAGE_CONTACT "Pressure-Loss Team <team@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Pressure-loss calculator for mass flow meters")
set(CPACK_PACKAGE_DESCRIPTION
  "A desktop calculator (pressure-loss) and a command-line calculator (pressure-loss-cli) for the pressure loss across a mass flow meter.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The shared-library dependencies are found by dpkg-shlibdeps; the Chinese captions need the font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
include(CPack)
