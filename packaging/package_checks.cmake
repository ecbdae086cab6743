# SPDX-License-Identifier: MIT
# Read by cpack before it packages: a Debian package of Numora installs into /usr, where its
# settings key lands in /etc/xdg as a conffile.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr")
    message(FATAL_ERROR "This build installs into ${CPACK_PACKAGING_INSTALL_PREFIX}; for the "
                        "Debian package, configure it with -DCMAKE_INSTALL_PREFIX=/usr")
endif()
