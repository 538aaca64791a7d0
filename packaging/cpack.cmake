# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a build folder makes dexmoor_<version>_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dexmoor)
set(CPACK_PACKAGE_VENDOR "The Dexmoor developers")
set(CPACK_PACKAGE_CONTACT "The Dexmoor developers <developers@dexmoor.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small address book of six contact lists")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# Stripped of debug symbols and of the compiler's notes (the install removes .comment).
set(CPACK_STRIP_FILES ON)
# Installs with DESTDIR, so that the install sees the prefix /usr, as the desktop entry needs.
set(CPACK_SET_DESTDIR ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://dexmoor.org/)
# CPack puts the summary first and indents the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Dexmoor keeps up to six separate lists of up to 500 contacts each, with\n"
    "names, numbers, addresses, products and an internet address. A slot can\n"
    "carry a password that hides its contacts inside the program.")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})
# The libraries the program and its sync library link come from dpkg-shlibdeps; what it loads
# without linking is named here: Qt's platform plugins (the X window), Qt's own translations
# of its buttons and dialogs, the font of the window, the password library, loaded at the
# first password (book/password_verifier.cpp names it), and the X library, loaded for the check
# of the display (app/command_line.cpp).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation2, libsodium23, libxcb1")

include(CPack)
