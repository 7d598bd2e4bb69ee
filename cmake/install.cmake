# Installation and the Debian package. The programs find their files from the folder above their own
# (engine/core/install.h), so any prefix works, and games/, where Debian keeps games and their servers, does as
# well as the build folder's bin/.
install(TARGETS hueloom hueloom-server RUNTIME DESTINATION games)
install(TARGETS hueloom-video LIBRARY DESTINATION lib/hueloom)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/hueloom/assets ${CMAKE_BINARY_DIR}/share/hueloom/catalogue
  DESTINATION share/hueloom FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES packaging/hueloom.desktop DESTINATION share/applications)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/icons DESTINATION share
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hueloom)
set(CPACK_PACKAGE_CONTACT "The Hueloom developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Polygon jigsaw game")
set(CPACK_PACKAGE_DESCRIPTION "Drag numbered pieces, cut along the shapes of a picture, onto the board.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is opened at run time, and so escapes the scan of the programs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fonts-wqy-microhei, libegl1, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
