# SPDX-License-Identifier: MIT
# cmake -DTOOL=... -DPROGRAM=... -DSTAGE=... -DCONFFILES=... -P write_installed_settings.cmake
# Build step: writes the machine-wide settings key of the program that will be at PROGRAM into
# the folder STAGE, below it where the program will look (numora-install-settings knows where),
# and lists the key's final path in CONFFILES, which the Debian package marks as its conffiles.
file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND "${TOOL}" "${PROGRAM}" "${STAGE}" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE keys RELATIVE "${STAGE}" "${STAGE}/*.key")
list(TRANSFORM keys PREPEND "/")
list(JOIN keys "\n" conffiles)
file(WRITE "${CONFFILES}" "${conffiles}\n")
