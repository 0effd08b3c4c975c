# The Debian package (scripts/package): everything the install rules put under the prefix.
# Its dependencies are the packages of the shared libraries the programs link (found by
# dpkg-shlibdeps), plus what no program links but every one needs at run time: the fonts that
# logo texts are drawn with (IPA Gothic is also the Japanese windows' font), Qt's platform
# plugins (the windows, and the off-screen one vrnl draws texts with) and Qt's own Japanese
# catalogue for its standard buttons and dialogs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vrnl)
set(CPACK_PACKAGE_VENDOR VARNO)
set(CPACK_PACKAGE_CONTACT "VARNO QX Color LOGO developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour logos for two-colour QX receipt printers")
set(CPACK_PACKAGE_DESCRIPTION
  "Prepares colour logos for two-colour receipt printers of the QX family and stores them in the
printer's NV graphics memory under a two-character key: the logo tool vrnltool, the logo editor
vrnledit, the command line vrnl with a virtual printer, and the image-processing library
libvrnlogo with its header and pkg-config file.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libvrnlogo comes with the package: shlibs for it, and ldconfig run when it is installed.
# vrnl's modules (its full program and its commands) have no soname on purpose (only vrnl loads
# them, by their path), so CPack notes that they stay out of the shlibs file.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-liberation2, fonts-ipafont-gothic, fonts-ipafont-mincho, qt6-qpa-plugins, qt6-translations-l10n")
include(CPack)
