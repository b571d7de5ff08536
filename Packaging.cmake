# `cpack` in a build folder makes a Debian package of what `cmake --install` installs, below
# /usr. The libraries it needs are found by dpkg-shlibdeps from the program itself.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kickbounce)
set(CPACK_PACKAGE_VENDOR "Kickbounce developers")
set(CPACK_PACKAGE_CONTACT "Kickbounce developers <kickbounce@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics puzzle game: steer a shot ball to the goal")
set(CPACK_PACKAGE_DESCRIPTION
    "A 2D physics puzzle game of 150 levels. The ball, shot once, travels at constant speed;
each tap turns the kickers under the finger a quarter turn, and every kicker the ball meets
sends it on the way its path points. Collect the stars and reach the goal.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The more-games button opens the desktop's browser through it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
