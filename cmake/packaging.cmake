# What `cmake --install` and `cpack` add beside the programs: a desktop entry, its icon, and a Debian package.
include(GNUInstallDirs)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/ruvekland.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/ruvekland.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ruvekland)
set(CPACK_PACKAGE_VENDOR "The Ruvekland developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A puzzle-platformer about a dreaming dog")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ruvekland)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Ruvekland developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the programs link come from dpkg-shlibdeps; the fonts are read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fonts-droid-fallback")
include(CPack)
